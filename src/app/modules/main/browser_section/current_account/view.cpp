/*
 * Publishes the current account to QML as properties with change signals, and holds the values
 * behind them. The module writes the account fields through setData() and fills the token model
 * directly. Account switching and symbol lookup go from QML to the module's interface, while the
 * gas check is answered from the token model.
 */
#include "app/modules/main/browser_section/current_account/view.h"

namespace velkor::browser_section {

const qml::BridgedType<CurrentAccountView>& CurrentAccountView::bridgedType() {
  using B = qml::BridgedType<CurrentAccountView>;
  using T = qml::QMetaType;
  using V = CurrentAccountView;
  // Properties find their getters by the slot's string name, so renaming a slot means changing
  // both entries. Built once, on the first call.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kNameChanged), B::signal(kAddressChanged), B::signal(kPathChanged),
       B::signal(kColorIdChanged), B::signal(kWalletTypeChanged),
       B::signal(kCurrencyBalanceChanged), B::signal(kAssetsChanged), B::signal(kEmojiChanged),
       B::signal(kConnectedAccountDeleted)},
      {B::slot("getName", &V::getName), B::slot("getAddress", &V::getAddress),
       B::slot("getPath", &V::getPath), B::slot("getColorId", &V::getColorId),
       B::slot("getWalletType", &V::getWalletType),
       B::slot("getCurrencyBalance", &V::getCurrencyBalance), B::slot("getAssets", &V::getAssets),
       B::slot("getEmoji", &V::getEmoji),
       B::slot("switchAccountByAddress", &CurrentAccountInterface::switchAccountByAddress,
               {"address"}),
       B::slot("findTokenSymbolByAddress", &CurrentAccountInterface::findTokenSymbolByAddress,
               {"address"}),
       B::slot("hasGas", &V::hasGas, {"chainId", "nativeGasSymbol", "requiredGas"})},
      {B::property("name", T::QVariant, "getName", {}, kNameChanged),
       B::property("address", T::QVariant, "getAddress", {}, kAddressChanged),
       B::property("path", T::QVariant, "getPath", {}, kPathChanged),
       B::property("colorId", T::QVariant, "getColorId", {}, kColorIdChanged),
       B::property("walletType", T::QVariant, "getWalletType", {}, kWalletTypeChanged),
       B::property("currencyBalance", T::QVariant, "getCurrencyBalance", {},
                   kCurrencyBalanceChanged),
       B::property("assets", T::QVariant, "getAssets", {}, kAssetsChanged),
       B::property("emoji", T::QVariant, "getEmoji", {}, kEmojiChanged)}};
  return type;
}

std::shared_ptr<CurrentAccountView> CurrentAccountView::newView(CurrentAccountInterface& delegate) {
  return qml::makeBridged<CurrentAccountView>(delegate);
}

// The token model is created here and kept for the view's whole life, so switching accounts
// changes its rows and not the object QML holds.
CurrentAccountView::CurrentAccountView(CurrentAccountInterface& delegate)
    : delegate_(delegate), assets_(shared_models::WalletTokenModel::newModel()) {}

// The token model is disposed while the view's own QObject part is still there.
void CurrentAccountView::dispose() noexcept {
  assets_->dispose();
  qml::QObject::dispose();
}

qml::QVariant CurrentAccountView::getCurrencyBalance() const {
  // The balance pointer is null until an item has supplied one; QML then gets an empty variant
  // instead of a null dereference.
  return currencyBalance_ != nullptr ? qml::QVariant(*currencyBalance_) : qml::QVariant();
}

void CurrentAccountView::setData(const wallet_section::WalletSectionAccountsItem& item) {
  // Each field is stored before its signal, because a binding may read it back during the
  // emission. Fields further down still hold the previous account's values then: when the name
  // signal fires, the address is the old one.
  name_ = item.name();
  emitSignal(kNameChanged);
  // The module compares this address with a deleted account's to decide whether to switch.
  address_ = item.address();
  emitSignal(kAddressChanged);
  path_ = item.path();
  emitSignal(kPathChanged);
  colorId_ = item.colorId();
  emitSignal(kColorIdChanged);
  walletType_ = item.walletType();
  emitSignal(kWalletTypeChanged);
  currencyBalance_ = item.currencyBalance();
  emitSignal(kCurrencyBalanceChanged);
  emoji_ = item.emoji();
  emitSignal(kEmojiChanged);
}

}  // namespace velkor::browser_section
