#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/global/currency_amount.h"
#include "app/modules/shared_models/wallet_account_item.h"

namespace velkor::wallet_section {

// An account row of the wallet section: the shared account fields plus its
// balance in the user's currency, when it was made and whether its assets
// are still loading. QML sees the WalletAccountItem contract.
class WalletSectionAccountsItem : public shared_models::WalletAccountItem {
 public:
  [[nodiscard]] static std::shared_ptr<WalletSectionAccountsItem> initItem(
      std::string name, std::string address, std::string path, std::string colorId,
      std::string walletType, shared_models::CurrencyAmountPtr currencyBalance, std::string emoji,
      std::string keyUid, std::int64_t createdAt, bool mondrelAccount, bool assetsLoading);

  WalletSectionAccountsItem(std::string name, std::string address, std::string path,
                            std::string colorId, std::string walletType,
                            shared_models::CurrencyAmountPtr currencyBalance, std::string emoji,
                            std::string keyUid, std::int64_t createdAt, bool mondrelAccount,
                            bool assetsLoading);

  [[nodiscard]] const shared_models::CurrencyAmountPtr& currencyBalance() const {
    return currencyBalance_;
  }
  [[nodiscard]] std::int64_t createdAt() const { return createdAt_; }
  [[nodiscard]] bool assetsLoading() const { return assetsLoading_; }

 private:
  shared_models::CurrencyAmountPtr currencyBalance_;
  std::int64_t createdAt_;
  bool assetsLoading_;
};

using WalletSectionAccountsItemPtr = std::shared_ptr<WalletSectionAccountsItem>;

}  // namespace velkor::wallet_section
