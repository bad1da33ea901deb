/*
 * Exposes the dapp list and its actions to QML. Some slots are bound straight to DappsInterface
 * and run on what delegate() returns; removePermission and disconnectAddress use the view's own
 * methods, which forward and then return an empty string. QML gets the list as a variant around
 * one model, which is refilled rather than replaced.
 */
#include "app/modules/main/browser_section/dapps/view.h"

namespace velkor::browser_section {

const qml::BridgedType<DappsView>& DappsView::bridgedType() {
  using B = qml::BridgedType<DappsView>;
  using V = DappsView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged)},
      {B::slot("getDappsModel", &V::getDappsModel),
       B::slot("loadDapps", &DappsInterface::loadDapps),
       B::slot("hasPermission", &DappsInterface::hasPermission,
               {"hostname", "address", "permission"}),
       B::slot("addPermission", &DappsInterface::addPermission,
               {"hostname", "address", "permission"}),
       B::slot("removePermission", &V::removePermission, {"dapp", "address", "permission"}),
       B::slot("disconnectAddress", &V::disconnectAddress, {"dapp", "address"}),
       B::slot("disconnect", &DappsInterface::disconnect, {"dapp"}),
       B::slot("fetchDapps", &DappsInterface::fetchDapps)},
      {B::property("dapps", qml::QMetaType::QVariant, "getDappsModel", {}, kModelChanged)}};
  return type;
}

std::shared_ptr<DappsView> DappsView::newView(DappsInterface& delegate) {
  return qml::makeBridged<DappsView>(delegate);
}

// DappsModule creates the view from its own initializer list, so the delegate is only stored here;
// its controller does not exist yet.
DappsView::DappsView(DappsInterface& delegate)
    : delegate_(delegate),
      dappsModel_(DappsModel::newDappsModel()),
      dappsModelVariant_(*dappsModel_) {}

void DappsView::dispose() noexcept {
  dappsModel_->dispose();
  dappsModelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::browser_section
