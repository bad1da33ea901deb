#include "app/modules/shared/wallet_utils.h"

#include <exception>
#include <optional>

#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"
#include "app/modules/shared_models/token_model.h"
#include "logging/logger.h"

namespace velkor::shared::wallet_utils {

namespace {

using shared_models::CurrencyAmount;
using shared_models::CurrencyAmountPtr;

const logging::Logger& log() {
  // The builders have no topic of their own; the line names the token.
  static const logging::Logger logger{""};
  return logger;
}

// The exact total over the chains, or the estimate when it does not fit.
CurrencyAmountPtr totalOf(const wallet_account::WalletTokenDto& token, const ChainIds& chainIds,
                          const currency::CurrencyFormatDto& format) {
  try {
    return currencyAmountToItem(wallet_account::getAmount(token, chainIds), format);
  } catch (const std::exception& failure) {
    log().error("token total out of range", {{"symbol", token.symbol}, {"error", failure.what()}});
  }
  double estimate = 0.0;
  for (const auto& balance : wallet_account::getBalances(token, chainIds)) {
    estimate += balance.balance;
  }
  return currencyAmountToItem(estimate, format);
}

}  // namespace

CurrencyAmountPtr currencyAmountToItem(double amount, const currency::CurrencyFormatDto& format) {
  return CurrencyAmount::newCurrencyAmount(amount, format.symbol, format.displayDecimals,
                                           format.stripTrailingZeroes);
}

CurrencyAmountPtr currencyAmountToItem(const wallet_account::TokenAmount& amount,
                                       const currency::CurrencyFormatDto& format) {
  return CurrencyAmount::newCurrencyAmount(amount, format.symbol, format.displayDecimals,
                                           format.stripTrailingZeroes);
}

shared_models::BalanceItem balanceToItemBalanceItem(const wallet_account::BalanceDto& balance,
                                                    const currency::CurrencyFormatDto& format) {
  return shared_models::initBalanceItem(currencyAmountToItem(balance.amount, format),
                                        balance.address, balance.chainId);
}

shared_models::WalletTokenItem walletTokenToItem(const wallet_account::WalletTokenDto& token,
                                                 const ChainIds& chainIds,
                                                 const ChainIds& enabledChainIds,
                                                 const std::string& currency,
                                                 const currency::CurrencyFormatDto& currencyFormat,
                                                 const currency::CurrencyFormatDto& tokenFormat) {
  const auto found = token.marketValuesPerCurrency.find(currency);
  const wallet_account::TokenMarketValuesDto market = found == token.marketValuesPerCurrency.end()
                                                          ? wallet_account::TokenMarketValuesDto{}
                                                          : found->second;
  std::vector<shared_models::BalanceItem> balances;
  for (const auto& balance : wallet_account::getBalances(token, chainIds)) {
    balances.push_back(balanceToItemBalanceItem(balance, tokenFormat));
  }
  return shared_models::WalletTokenItem::initItem(
      token.name, token.symbol, totalOf(token, chainIds, tokenFormat),
      currencyAmountToItem(wallet_account::getCurrencyBalance(token, chainIds, currency),
                           currencyFormat),
      totalOf(token, enabledChainIds, tokenFormat),
      currencyAmountToItem(wallet_account::getCurrencyBalance(token, enabledChainIds, currency),
                           currencyFormat),
      wallet_account::getVisibleForNetwork(token, enabledChainIds),
      wallet_account::getVisibleForNetworkWithPositiveBalance(token, enabledChainIds), balances,
      token.description, token.assetWebsiteUrl, token.builtOn, wallet_account::getAddress(token),
      currencyAmountToItem(market.marketCap, currencyFormat),
      currencyAmountToItem(market.highDay, currencyFormat),
      currencyAmountToItem(market.lowDay, currencyFormat), market.changePctHour,
      market.changePctDay, market.changePct24hour, market.change24hour,
      currencyAmountToItem(market.price, currencyFormat), token.decimals, false);
}

wallet_section::WalletSectionAccountsItemPtr walletAccountToWalletAccountsItem(
    const wallet_account::WalletAccountDto& account, bool mondrelAccount, const ChainIds& chainIds,
    const std::string& currency, const currency::CurrencyFormatDto& currencyFormat) {
  auto currencyBalance = currencyAmountToItem(
      wallet_account::getCurrencyBalance(account, chainIds, currency), currencyFormat);
  return wallet_section::WalletSectionAccountsItem::initItem(
      account.name, account.address, account.path, account.colorId, account.walletType,
      std::move(currencyBalance), account.emoji, account.keyUid, account.createdAt, mondrelAccount,
      account.assetsLoading);
}

wallet_section::AssetsItem walletAccountToWalletAssetsItem(
    const wallet_account::WalletAccountDto& account) {
  return wallet_section::initAssetsItem(account.assetsLoading, false, false);
}

wallet_section::AccountItemPtr walletAccountToWalletSendAccountItem(
    const wallet_account::WalletAccountDto& account, const ChainIds& chainIds,
    const ChainIds& enabledChainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat,
    const currency::CurrencyFormatsTable& tokenFormats) {
  auto assets = shared_models::WalletTokenModel::newModel();
  std::vector<shared_models::WalletTokenItem> rows;
  rows.reserve(account.tokens.size());
  for (const auto& token : account.tokens) {
    const auto format = tokenFormats.find(token.symbol);
    // An undescribed token shows like any symbol nobody described, not
    // rounded to whole units.
    rows.push_back(walletTokenToItem(token, chainIds, enabledChainIds, currency, currencyFormat,
                                     format == tokenFormats.end()
                                         ? currency::newCurrencyFormatDto(token.symbol)
                                         : format->second));
  }
  assets->setItems(rows);
  auto currencyBalance = currencyAmountToItem(
      wallet_account::getCurrencyBalance(account, enabledChainIds, currency), currencyFormat);
  return wallet_section::AccountItem::newAccountItem(account.name, account.address, account.colorId,
                                                     account.emoji, account.walletType,
                                                     std::move(assets), std::move(currencyBalance));
}

profile_section::wallet_accounts::RelatedAccountItem walletAccountToRelatedAccountItem(
    const wallet_account::WalletAccountDto& account) {
  return profile_section::wallet_accounts::initRelatedAccountItem(account.name, account.colorId,
                                                                  account.emoji);
}

profile_section::wallet_accounts::WalletSettingsAccountsItemPtr
walletAccountToWalletSettingsAccountsItem(const wallet_account::WalletAccountDtoPtr& account,
                                          bool mondrelAccount) {
  using profile_section::wallet_accounts::RelatedAccountsModel;
  using profile_section::wallet_accounts::WalletSettingsAccountsItem;
  if (!account) {
    return WalletSettingsAccountsItem::initItem("", "", "", "", "", "", nullptr, "", false);
  }
  auto related = RelatedAccountsModel::newModel();
  std::vector<profile_section::wallet_accounts::RelatedAccountItem> rows;
  for (const auto& relatedAccount : account->relatedAccounts) {
    if (relatedAccount) rows.push_back(walletAccountToRelatedAccountItem(*relatedAccount));
  }
  related->setItems(rows);
  return WalletSettingsAccountsItem::initItem(account->name, account->address, account->path,
                                              account->colorId, account->walletType, account->emoji,
                                              std::move(related), account->keyUid, mondrelAccount);
}

}  // namespace velkor::shared::wallet_utils
