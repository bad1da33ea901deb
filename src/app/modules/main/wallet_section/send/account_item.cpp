/*
 * Adds assets and a currency balance to the shared wallet account item and offers both to QML.
 * newAccountItem() moves its arguments on to the constructor, which gives the descriptive ones to
 * the base and keeps the two pointers; the getters later wrap what those point to. The type table
 * names the base's meta-object as its parent, so it lists only what this class adds.
 */
#include "app/modules/main/wallet_section/send/account_item.h"

#include <utility>

namespace velkor::wallet_section {

const qml::BridgedType<AccountItem>& AccountItem::bridgedType() {
  using B = qml::BridgedType<AccountItem>;
  // The getter names in the properties must match the slot names letter for letter, since they are
  // linked by text.
  static const B type{
      "AccountItem",
      shared_models::WalletAccountItem::staticMetaObject(),
      {B::signal(kAssetsChanged), B::signal(kCurrencyBalanceChanged)},
      {B::slot("getAssetsAsQVariant", &AccountItem::getAssetsAsQVariant),
       B::slot("getCurrencyBalanceAsQVariant", &AccountItem::getCurrencyBalanceAsQVariant)},
      {B::property("assets", qml::QMetaType::QVariant, "getAssetsAsQVariant", {}, kAssetsChanged),
       B::property("currencyBalance", qml::QMetaType::QVariant, "getCurrencyBalanceAsQVariant", {},
                   kCurrencyBalanceChanged)}};
  return type;
}

std::shared_ptr<AccountItem> AccountItem::newAccountItem(
    std::string name, std::string address, std::string colorId, std::string emoji,
    std::string walletType, shared_models::WalletTokenModelPtr assets,
    shared_models::CurrencyAmountPtr currencyBalance) {
  return qml::makeBridged<AccountItem>(std::move(name), std::move(address), std::move(colorId),
                                       std::move(emoji), std::move(walletType), std::move(assets),
                                       std::move(currencyBalance));
}

// The base takes three more values than the caller gives, and they are fixed here: two empty
// strings and false. Each argument is moved exactly once, either into the base or into a field, so
// none is read after it was emptied.
AccountItem::AccountItem(std::string name, std::string address, std::string colorId,
                         std::string emoji, std::string walletType,
                         shared_models::WalletTokenModelPtr assets,
                         shared_models::CurrencyAmountPtr currencyBalance)
    : Bridged(std::move(name), std::move(address), std::move(colorId), std::move(emoji),
              std::move(walletType), std::string(), std::string(), false),
      assets_(std::move(assets)),
      currencyBalance_(std::move(currencyBalance)) {}

// A null pointer is allowed and becomes an empty QVariant, so an item can be made without assets.
// The balance getter below follows the same rule.
qml::QVariant AccountItem::getAssetsAsQVariant() const {
  return assets_ ? qml::QVariant(*assets_) : qml::QVariant();
}

qml::QVariant AccountItem::getCurrencyBalanceAsQVariant() const {
  return currencyBalance_ ? qml::QVariant(*currencyBalance_) : qml::QVariant();
}

}  // namespace velkor::wallet_section
