/*
 * Registers the view with QML, with its list model as the one property, and creates and disposes
 * that model along with the view.
 */
#include "app/modules/main/wallet_section/buy_sell_crypto/view.h"

namespace velkor::wallet_section {

const qml::BridgedType<BuySellCryptoView>& BuySellCryptoView::bridgedType() {
  using B = qml::BridgedType<BuySellCryptoView>;
  using T = qml::QMetaType;
  // Created on first use and then shared. "getModel" appears both as the slot and as the
  // property's reader, and the two must match.
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kModelChanged)},
                      {B::slot("getModel", &BuySellCryptoView::getModel)},
                      {B::property("model", T::QVariant, "getModel", {}, kModelChanged)}};
  return type;
}

std::shared_ptr<BuySellCryptoView> BuySellCryptoView::newView(BuySellCryptoInterface& delegate) {
  return qml::makeBridged<BuySellCryptoView>(delegate);
}

// The variant is made from `*model_`, which relies on `model_` being declared before it in the
// class.
BuySellCryptoView::BuySellCryptoView(BuySellCryptoInterface& delegate)
    : delegate_(delegate), model_(BuySellCryptoModel::newModel()), modelVariant_(*model_) {}

void BuySellCryptoView::dispose() noexcept {
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::wallet_section
