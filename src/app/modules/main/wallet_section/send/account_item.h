#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/global/currency_amount.h"
#include "app/modules/shared_models/token_model.h"
#include "app/modules/shared_models/wallet_account_item.h"

namespace velkor::wallet_section {

// A source account of the send flow: the shared account fields plus the
// account's tokens and its balance in the user's currency, both shown to
// QML. The path and key uid are empty and the smart-card flag false.
class AccountItem : public qml::Bridged<AccountItem, shared_models::WalletAccountItem> {
 public:
  static constexpr std::string_view kAssetsChanged = "assetsChanged";
  static constexpr std::string_view kCurrencyBalanceChanged = "currencyBalanceChanged";

  [[nodiscard]] static std::shared_ptr<AccountItem> newAccountItem(
      std::string name, std::string address, std::string colorId, std::string emoji,
      std::string walletType, shared_models::WalletTokenModelPtr assets,
      shared_models::CurrencyAmountPtr currencyBalance);

  AccountItem(std::string name, std::string address, std::string colorId, std::string emoji,
              std::string walletType, shared_models::WalletTokenModelPtr assets,
              shared_models::CurrencyAmountPtr currencyBalance);

  [[nodiscard]] static const qml::BridgedType<AccountItem>& bridgedType();

  // May be null.
  [[nodiscard]] const shared_models::WalletTokenModelPtr& getAssets() const { return assets_; }
  [[nodiscard]] const shared_models::CurrencyAmountPtr& getCurrencyBalance() const {
    return currencyBalance_;
  }
  [[nodiscard]] qml::QVariant getAssetsAsQVariant() const;
  [[nodiscard]] qml::QVariant getCurrencyBalanceAsQVariant() const;

 private:
  shared_models::WalletTokenModelPtr assets_;
  shared_models::CurrencyAmountPtr currencyBalance_;
};

using AccountItemPtr = std::shared_ptr<AccountItem>;

}  // namespace velkor::wallet_section
