/*
 * Extends the shared account row with a list model of its own, so that one settings row can carry
 * a nested list. initItem moves its arguments into the constructor, which hands the plain account
 * fields to the base and keeps the model.
 */
#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"
#include "app/modules/shared_models/wallet_account_item.h"

namespace velkor::profile_section::wallet_accounts {

// An account row of the wallet settings: the shared account fields plus the
// accounts of the same keypair. QML sees the WalletAccountItem contract.
class WalletSettingsAccountsItem : public shared_models::WalletAccountItem {
 public:
  [[nodiscard]] static std::shared_ptr<WalletSettingsAccountsItem> initItem(
      std::string name, std::string address, std::string path, std::string colorId,
      std::string walletType, std::string emoji, RelatedAccountsModelPtr relatedAccounts,
      std::string keyUid, bool mondrelAccount) {
    return qml::makeBridged<WalletSettingsAccountsItem>(
        std::move(name), std::move(address), std::move(path), std::move(colorId),
        std::move(walletType), std::move(emoji), std::move(relatedAccounts), std::move(keyUid),
        mondrelAccount);
  }

  // The base takes the same texts in a different order: colour, emoji, wallet type, path after the
  // address, against path, colour, wallet type, emoji here. They are all strings, so a swapped
  // pair would compile and simply show the wrong text.
  WalletSettingsAccountsItem(std::string name, std::string address, std::string path,
                             std::string colorId, std::string walletType, std::string emoji,
                             RelatedAccountsModelPtr relatedAccounts, std::string keyUid,
                             bool mondrelAccount)
      : WalletAccountItem(std::move(name), std::move(address), std::move(colorId), std::move(emoji),
                          std::move(walletType), std::move(path), std::move(keyUid),
                          mondrelAccount),
        relatedAccounts_(std::move(relatedAccounts)) {}

  // May be null.
  [[nodiscard]] const RelatedAccountsModelPtr& relatedAccounts() const { return relatedAccounts_; }

 private:
  // Shared ownership lets the model outlive the row while someone else still holds it.
  RelatedAccountsModelPtr relatedAccounts_;
};

using WalletSettingsAccountsItemPtr = std::shared_ptr<WalletSettingsAccountsItem>;

}  // namespace velkor::profile_section::wallet_accounts
