/*
 * Turns wallet records into the objects the wallet screens show, pairing each amount with a
 * currency format. walletTokenToItem drives the rest: it builds one row per balance, sums the
 * token over two chain lists and converts the market prices. Token amounts go through the exact
 * TokenAmount overload, while values in the user's currency go through the double one. Only a
 * token total can switch between the two, when its exact sum fails. No state passes from one call
 * to the next except the logger.
 */
#include "app/modules/shared/wallet_utils.h"

#include <exception>
#include <optional>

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
  // An exception from the exact sum, or from building its item, ends here, so a token that does
  // not fit loses precision in its total while the rest of its row is still built.
  try {
    return currencyAmountToItem(wallet_account::getAmount(token, chainIds), format);
  } catch (const std::exception& failure) {
    log().error("token total out of range", {{"symbol", token.symbol}, {"error", failure.what()}});
  }
  // The fallback adds the double `balance` fields, not the exact `amount` ones: 1.5 on one chain
  // and 2.25 on another give 3.75, and no balances give 0.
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

// The argument's type alone picks the overload, so converting a TokenAmount to double before the
// call would silently give up the exact value.
CurrencyAmountPtr currencyAmountToItem(const wallet_account::TokenAmount& amount,
                                       const currency::CurrencyFormatDto& format) {
  return CurrencyAmount::newCurrencyAmount(amount, format.symbol, format.displayDecimals,
                                           format.stripTrailingZeroes);
}

shared_models::BalanceItem balanceToItemBalanceItem(const wallet_account::BalanceDto& balance,
                                                    const currency::CurrencyFormatDto& format) {
  return shared_models::BalanceItem::initItem(currencyAmountToItem(balance.amount, format),
                                              balance.address, balance.chainId);
}

shared_models::WalletTokenItem walletTokenToItem(const wallet_account::WalletTokenDto& token,
                                                 const ChainIds& chainIds,
                                                 const ChainIds& enabledChainIds,
                                                 const std::string& currency,
                                                 const currency::CurrencyFormatDto& currencyFormat,
                                                 const currency::CurrencyFormatDto& tokenFormat) {
  // The key must match exactly. A currency without an entry yields a default-constructed market
  // record, so the row is built all the same.
  const auto found = token.marketValuesPerCurrency.find(currency);
  const wallet_account::TokenMarketValuesDto market = found == token.marketValuesPerCurrency.end()
                                                          ? wallet_account::TokenMarketValuesDto{}
                                                          : found->second;
  std::vector<shared_models::BalanceItem> balances;
  for (const auto& balance : wallet_account::getBalances(token, chainIds)) {
    balances.push_back(balanceToItemBalanceItem(balance, tokenFormat));
  }
  // The arguments are positional and many neighbours share a type, so a swapped pair would still
  // compile. The order is total then value over `chainIds`, then the same two over
  // `enabledChainIds`. The change figures go in as raw numbers, without a format.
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

}  // namespace velkor::shared::wallet_utils
