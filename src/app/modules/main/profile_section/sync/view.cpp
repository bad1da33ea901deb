#include "app/modules/main/profile_section/sync/view.h"

namespace velkor::profile_section::sync {

const qml::BridgedType<SyncView>& SyncView::bridgedType() {
  using B = qml::BridgedType<SyncView>;
  using V = SyncView;
  using T = qml::QMetaType;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kActiveMailserverChanged),
       B::signal(kUseMailserversChanged)},
      {B::slot("getModel", &V::getModel),
       B::slot("isAutomaticSelection", &SyncInterface::isAutomaticSelection),
       B::slot("getActiveMailserver", &V::getActiveMailserver),
       B::slot("setActiveMailserver", &SyncInterface::setActiveMailserver, {"mailserverID"}),
       B::slot("getMailserverNameForNodeAddress", &SyncInterface::getMailserverNameForNodeAddress,
               {"nodeAddress"}),
       B::slot("saveNewMailserver", &SyncInterface::saveNewMailserver, {"name", "address"}),
       B::slot("enableAutomaticSelection", &SyncInterface::enableAutomaticSelection, {"value"}),
       B::slot("getUseMailservers", &SyncInterface::getUseMailservers),
       B::slot("setUseMailservers", &SyncInterface::setUseMailservers, {"value"})},
      {B::property("model", T::QVariant, "getModel", {}, kModelChanged),
       B::property("automaticSelection", T::Bool, "isAutomaticSelection"),
       B::property("activeMailserver", T::QString, "getActiveMailserver", {},
                   kActiveMailserverChanged),
       B::property("useMailservers", T::Bool, "getUseMailservers", "setUseMailservers",
                   kUseMailserversChanged)}};
  return type;
}

std::shared_ptr<SyncView> SyncView::newView(SyncInterface& delegate) {
  return qml::makeBridged<SyncView>(delegate);
}

SyncView::SyncView(SyncInterface& delegate)
    : delegate_(delegate), model_(SyncModel::newModel()), modelVariant_(*model_) {}

void SyncView::onActiveMailserverSet(const std::string& nodeAddress) {
  if (nodeAddress == activeMailserver_) return;
  activeMailserver_ = nodeAddress;
  emitSignal(kActiveMailserverChanged, {});
}

void SyncView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::profile_section::sync
