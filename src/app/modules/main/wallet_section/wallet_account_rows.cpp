#include "app/modules/main/wallet_section/wallet_account_rows.h"

#include <utility>
#include <vector>

#include "app/modules/shared/wallet_utils.h"
#include "app/modules/shared_models/token_model.h"

namespace velkor::wallet_section {

using shared::wallet_utils::currencyAmountToItem;

WalletSectionAccountsItemPtr walletAccountToWalletAccountsItem(
    const wallet_account::WalletAccountDto& account, bool mondrelAccount,
    const std::vector<std::int64_t>& chainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat) {
  auto currencyBalance = currencyAmountToItem(
      wallet_account::getCurrencyBalance(account, chainIds, currency), currencyFormat);
  return WalletSectionAccountsItem::initItem(
      account.name, account.address, account.path, account.colorId, account.walletType,
      std::move(currencyBalance), account.emoji, account.keyUid, account.createdAt, mondrelAccount,
      account.assetsLoading);
}

AssetsItem walletAccountToWalletAssetsItem(const wallet_account::WalletAccountDto& account) {
  return AssetsItem::initItem(account.assetsLoading, false, false);
}

AccountItemPtr walletAccountToWalletSendAccountItem(
    const wallet_account::WalletAccountDto& account, const std::vector<std::int64_t>& chainIds,
    const std::vector<std::int64_t>& enabledChainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat,
    const currency::CurrencyFormatsTable& tokenFormats) {
  auto assets = shared_models::WalletTokenModel::newModel();
  std::vector<shared_models::WalletTokenItem> rows;
  rows.reserve(account.tokens.size());
  for (const auto& token : account.tokens) {
    const auto format = tokenFormats.find(token.symbol);
    // An undescribed token shows like any symbol nobody described, not
    // rounded to whole units.
    rows.push_back(shared::wallet_utils::walletTokenToItem(
        token, chainIds, enabledChainIds, currency, currencyFormat,
        format == tokenFormats.end() ? currency::newCurrencyFormatDto(token.symbol)
                                     : format->second));
  }
  assets->setItems(rows);
  auto currencyBalance = currencyAmountToItem(
      wallet_account::getCurrencyBalance(account, enabledChainIds, currency), currencyFormat);
  return AccountItem::newAccountItem(account.name, account.address, account.colorId, account.emoji,
                                     account.walletType, std::move(assets),
                                     std::move(currencyBalance));
}

}  // namespace velkor::wallet_section
