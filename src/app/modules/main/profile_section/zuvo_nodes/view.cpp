/*
 * Exposes the page to QML: its list model as a property and saving a node as a slot. The view
 * creates and owns the model, while saving goes to the module through the delegate.
 */
#include "app/modules/main/profile_section/zuvo_nodes/view.h"

namespace velkor::profile_section::zuvo_nodes {

const qml::BridgedType<ZuvoNodesView>& ZuvoNodesView::bridgedType() {
  using B = qml::BridgedType<ZuvoNodesView>;
  using V = ZuvoNodesView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged)},
      {B::slot("getModel", &V::getModel),
       B::slot("saveNewZuvoNode", &ZuvoNodesInterface::saveNewZuvoNode, {"address"})},
      {B::property("model", qml::QMetaType::QVariant, "getModel", {}, kModelChanged)}};
  return type;
}

std::shared_ptr<ZuvoNodesView> ZuvoNodesView::newView(ZuvoNodesInterface& delegate) {
  return qml::makeBridged<ZuvoNodesView>(delegate);
}

ZuvoNodesView::ZuvoNodesView(ZuvoNodesInterface& delegate)
    : delegate_(delegate), model_(ZuvoNodesModel::newModel()), modelVariant_(*model_) {}

void ZuvoNodesView::dispose() noexcept {
  if (disposed_) return;
  // Set first, so a repeated call returns early. The model and its variant go before the view's
  // own QObject part.
  disposed_ = true;
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::profile_section::zuvo_nodes
