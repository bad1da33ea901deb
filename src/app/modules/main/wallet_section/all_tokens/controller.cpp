/*
 * Passes chart requests to the token service and brings the answers back by event. A request
 * returns before its data is handed over through the delegate, which happens in the two handlers
 * that init registers. Only the symbol lookup answers directly, through the wallet account
 * service.
 */
#include "app/modules/main/wallet_section/all_tokens/controller.h"

#include "app/modules/main/wallet_section/all_tokens/io_interface.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::wallet_section {

// Both handlers capture this, so they must not run after the controller is gone; dispose drops
// them. Subscribe before the first request, or its answer finds no listener.
void AllTokensController::init() {
  events_.on(token::kEventTokenHistoricalDataLoaded,
             [this](const token::TokenHistoricalDataArgs& answer) {
               delegate_.tokenHistoricalDataResolved(answer.result);
             });
  events_.on(token::kEventTokenBalanceHistoryDataReady,
             [this](const token::TokenBalanceHistoryDataArgs& answer) {
               delegate_.tokenBalanceHistoryDataResolved(answer.result);
             });
}

std::string AllTokensController::findTokenSymbolByAddress(const std::string& address) const {
  return walletAccountService_.findTokenSymbolByAddress(address);
}

void AllTokensController::getHistoricalDataForToken(const std::string& symbol,
                                                    const std::string& currency,
                                                    std::int64_t range) {
  tokenService_.getHistoricalDataForToken(symbol, currency, range);
}

bool AllTokensController::fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                                               const std::string& tokenSymbol,
                                                               const std::string& currencySymbol,
                                                               std::int64_t timeIntervalEnum) {
  // Checked before the cast so that only values from 0 to 4 become an interval. For example, 4
  // goes through, while 5 and -1 return false and the service is never called.
  if (timeIntervalEnum < 0 || timeIntervalEnum > 4) return false;
  tokenService_.fetchHistoricalBalanceForTokenAsJson(
      address, tokenSymbol, currencySymbol,
      static_cast<token::BalanceHistoryTimeInterval>(timeIntervalEnum));
  return true;
}

}  // namespace velkor::wallet_section
