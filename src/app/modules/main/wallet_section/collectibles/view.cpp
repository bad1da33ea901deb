/*
 * Exposes the grid's model to QML and passes QML's calls on to the module. The type table binds
 * two slots straight to the module's interface, and setup() links the model's end-of-list signal
 * to one of them, so scrolling leads to a fetch without code in between.
 */
#include "app/modules/main/wallet_section/collectibles/view.h"

namespace velkor::wallet_section {

const qml::BridgedType<CollectiblesView>& CollectiblesView::bridgedType() {
  using B = qml::BridgedType<CollectiblesView>;
  using T = qml::QMetaType;
  using V = CollectiblesView;
  // Built on the first call and shared by all views. Slots given as CollectiblesInterface members
  // run on the object that delegate() returns.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged)},
      {B::slot("getModel", &V::getModel),
       B::slot("fetchMoreOwnedCollectibles", &CollectiblesInterface::fetchOwnedCollectibles),
       B::slot("getHasCollectiblesCache", &CollectiblesInterface::getHasCollectiblesCache)},
      {B::property("model", T::QVariant, "getModel", {}, kModelChanged)}};
  return type;
}

std::shared_ptr<CollectiblesView> CollectiblesView::newView(CollectiblesInterface& delegate) {
  return qml::makeBridged<CollectiblesView>(delegate);
}

CollectiblesView::CollectiblesView(CollectiblesInterface& delegate)
    : delegate_(delegate), model_(CollectiblesModel::newModel()) {}

void CollectiblesView::setup() {
  qml::Bridged<CollectiblesView>::setup();
  // Signal and slot are matched by text, so renaming either one in its type table means changing
  // it here too; the compiler will not notice.
  qml::signalConnect(*model_, "requestFetch()", *this, "fetchMoreOwnedCollectibles()",
                     qml::ConnectionType::Auto);
}

// The model goes first, while the view that its signal is connected to is still intact.
void CollectiblesView::dispose() noexcept {
  model_->dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::wallet_section
