/*
 * Creates account rows, passing the shared fields to WalletAccountItem and keeping the balance,
 * creation time and loading flag itself.
 */
#include "app/modules/main/wallet_section/accounts/wallet_section_accounts_item.h"

#include <utility>

namespace velkor::wallet_section {

// Hands its arguments on in the constructor's own order. Strings come by value and are moved at
// each step, so a temporary is not copied on the way.
std::shared_ptr<WalletSectionAccountsItem> WalletSectionAccountsItem::initItem(
    std::string name, std::string address, std::string path, std::string colorId,
    std::string walletType, shared_models::CurrencyAmountPtr currencyBalance, std::string emoji,
    std::string keyUid, std::int64_t createdAt, bool mondrelAccount, bool assetsLoading) {
  return qml::makeBridged<WalletSectionAccountsItem>(
      std::move(name), std::move(address), std::move(path), std::move(colorId),
      std::move(walletType), std::move(currencyBalance), std::move(emoji), std::move(keyUid),
      createdAt, mondrelAccount, assetsLoading);
}

WalletSectionAccountsItem::WalletSectionAccountsItem(
    std::string name, std::string address, std::string path, std::string colorId,
    std::string walletType, shared_models::CurrencyAmountPtr currencyBalance, std::string emoji,
    std::string keyUid, std::int64_t createdAt, bool mondrelAccount, bool assetsLoading)
    : WalletAccountItem(std::move(name), std::move(address), std::move(colorId), std::move(emoji),
                        std::move(walletType), std::move(path), std::move(keyUid), mondrelAccount),
      currencyBalance_(std::move(currencyBalance)),
      createdAt_(createdAt),
      assetsLoading_(assetsLoading) {}

}  // namespace velkor::wallet_section
