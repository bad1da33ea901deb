// The token half of the wallet account service: builds, the answer's merge
// into the store, and the balance reads of the wallet screens.
#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/network/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/async_tasks/wallet_account_task_args.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/transactions/transactions.h"
#include "backend/wallet/wallet.h"
#include "constants/process_values.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"wallet-account-service"};

// The exact sum; past 256 bits of units the most they hold, which is never
// more than is there (balances round down).
TokenAmount addOrMost(const TokenAmount& a, const TokenAmount& b, const std::string& symbol) {
  try {
    return add(a, b);
  } catch (const std::overflow_error& e) {
    kLog.warn("a sum of balances is beyond 256 bits", {{"symbol", symbol}, {"error", e.what()}});
    // The larger scale goes with the capped units: scales 6 and 18 give 18. A larger scale makes
    // one unit worth less, which keeps the capped amount on the low side.
    return {std::numeric_limits<codecs::UInt256>::max(), std::max(a.scale, b.scale)};
  }
}

}  // namespace

// One readable balance is enough for false. With no tokens, or tokens without any chain entry, the
// loops find nothing and the answer is true; updateReceivedTokens then falls back to the stored
// balances.
bool allBalancesForAllTokensHaveError(const std::vector<WalletTokenDto>& tokens) {
  for (const auto& token : tokens) {
    for (const auto& [chainId, balance] : token.balancesPerChain) {
      if (!balance.hasError) return false;
    }
  }
  return true;
}

// The same rule for each currency entry: a list without any market values counts as all failed, so
// the stored values are kept.
bool allMarketValuesForAllTokensHaveError(const std::vector<WalletTokenDto>& tokens) {
  for (const auto& token : tokens) {
    for (const auto& [currency, values] : token.marketValuesPerCurrency) {
      if (!values.hasError) return false;
    }
  }
  return true;
}

// Looks only at whether entries exist. An entry marked with hasError or holding zero counts as
// well.
bool anyTokenHasBalanceForAnyChain(const std::vector<WalletTokenDto>& tokens) {
  return std::any_of(tokens.begin(), tokens.end(),
                     [](const WalletTokenDto& t) { return !t.balancesPerChain.empty(); });
}

bool anyTokenHasMarketValuesForAnyChain(const std::vector<WalletTokenDto>& tokens) {
  return std::any_of(tokens.begin(), tokens.end(),
                     [](const WalletTokenDto& t) { return !t.marketValuesPerCurrency.empty(); });
}

// Walks the priority list in order, and the first symbol that matches either token decides. If the
// list begins X, Y, then a = Y against b = X returns 1 at X, putting X first. Two tokens with the
// same priority symbol are equal whatever their names; tokens outside the list follow by name,
// compared by character code, so "Zeta" comes before "alpha".
int WalletAccountService::priorityTokenCmp(const WalletTokenDto& a, const WalletTokenDto& b) {
  for (const std::string_view symbol : kPriorityTokens) {
    const bool isA = a.symbol == symbol;
    const bool isB = b.symbol == symbol;
    if (isA && isB) return 0;
    if (isA) return -1;
    if (isB) return 1;
  }
  const int order = a.name.compare(b.name);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

namespace {

void sortTokens(std::vector<WalletTokenDto>& tokens) {
  // The stable sort keeps equal tokens in the order they arrived, so their rows do not change
  // places between sorts of the same input. The test must stay strictly below zero, as the sort
  // requires a strict ordering.
  std::stable_sort(tokens.begin(), tokens.end(),
                   [](const WalletTokenDto& a, const WalletTokenDto& b) {
                     return WalletAccountService::priorityTokenCmp(a, b) < 0;
                   });
}

}  // namespace

// With enabledOnly false the chains of disabled networks are included too. Null entries are
// skipped in both cases.
std::vector<std::int64_t> WalletAccountService::currentModeChainIds(bool enabledOnly) const {
  std::vector<std::int64_t> chainIds;
  for (const auto& network : networkService_.getNetworks()) {
    if (network != nullptr && (!enabledOnly || network->enabled)) {
      chainIds.push_back(network->chainId);
    }
  }
  return chainIds;
}

void WalletAccountService::buildAllTokens(const std::vector<std::string>& accounts, bool store) {
  if (!constants::walletEnabled() || accounts.empty()) return;
  // The flags go up before the task starts, so an answer cannot clear them first. The early return
  // above leaves them alone, because no answer would come to lower them.
  for (const auto& address : accounts) updateAssetsLoadingState(address, true);
  BuildTokensTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onAllTokensBuilt";
  arg.accounts = accounts;
  arg.storeResult = store;
  // Numbers the builds in the order they are started. The number has to come back in the answer,
  // where applyTokensAnswer uses it to drop late results; it reads 0 as having no number.
  arg.build = ++tokenBuilds_;
  threadpool_.start(arg, &buildTokensTask);
}

void WalletAccountService::reloadAccountTokens() {
  // The build runs on the pool and answers later, while the history check below is called
  // directly, so the new tokens are not in the store when this method returns.
  buildAllTokens(getAddresses(), true);
  checkRecentHistory();
}

void WalletAccountService::checkRecentHistory() {
  if (!constants::walletEnabled()) return;
  try {
    // Covers disabled networks too. A failure is only logged, so a reload of tokens is not
    // disturbed by it.
    backend::transactions::checkRecentHistory(currentModeChainIds(false), getAddresses());
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
  }
}

void WalletAccountService::updateAssetsLoadingState(const std::string& address, bool loading) {
  // An address that is not in the store is ignored, which lets builds for foreign addresses use
  // the same path.
  if (const auto it = find(address); it != walletAccounts_.end()) (*it)->assetsLoading = loading;
}

// Replaces the whole token list and both cache flags; nothing is merged here. Values worth keeping
// must already have been carried over by updateReceivedTokens.
void WalletAccountService::storeTokensForAccount(const std::string& address,
                                                 std::vector<WalletTokenDto> tokens,
                                                 bool balancesCached, bool marketValuesCached) {
  const auto it = find(address);
  if (it == walletAccounts_.end()) return;
  (*it)->tokens = std::move(tokens);
  (*it)->hasBalanceCache = balancesCached;
  (*it)->hasMarketValuesCache = marketValuesCached;
}

// Patches the received tokens in place from the stored ones and leaves the store unchanged. It
// must run before storeTokensForAccount, which overwrites the list it reads. A stored token
// missing from the new list is not brought back.
void WalletAccountService::updateReceivedTokens(const std::string& address,
                                                std::vector<WalletTokenDto>& tokens) const {
  const auto it = find(address);
  if (it == walletAccounts_.end() || (*it)->tokens.empty()) return;
  // Both answers are taken before the loop, because the loop itself changes the balances and
  // market values they are judged by.
  const bool allBalancesErr = allBalancesForAllTokensHaveError(tokens);
  const bool allMarketErr = allMarketValuesForAllTokensHaveError(tokens);
  for (const auto& stored : (*it)->tokens) {
    for (auto& token : tokens) {
      // Name and symbol both: two tokens of one name must not swap amounts.
      if (token.name != stored.name || token.symbol != stored.symbol) continue;
      if (allBalancesErr) {
        token.balancesPerChain = stored.balancesPerChain;
      } else {
        // A chain that could not be read keeps the last amount known of it,
        // still marked: its zero would read as nothing held.
        for (auto& [chainId, balance] : token.balancesPerChain) {
          // With received {1: 5, 10: error} and stored {1: 4, 10: 7}, the result is {1: 5, 10: 7
          // marked as error}. A failed chain the store does not know stays as received.
          if (!balance.hasError) continue;
          if (const auto known = stored.balancesPerChain.find(chainId);
              known != stored.balancesPerChain.end()) {
            balance = known->second;
            balance.hasError = true;
          }
        }
      }
      // Market values are all or nothing: if a single currency of a single token was read, the
      // received values stay as they are, failed entries included.
      if (allMarketErr) token.marketValuesPerCurrency = stored.marketValuesPerCurrency;
    }
  }
}

void WalletAccountService::onAllTokensBuilt(const std::string& response) {
  try {
    // Exceptions stop here, so an answer that does not parse or has no result member is logged and
    // does not escape into the caller of the slot.
    applyTokensAnswer(response);
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, "onAllTokensBuilt", e);
  }
}

void WalletAccountService::applyTokensAnswer(const std::string& response) {
  const std::vector<std::int64_t> chainIds = currentModeChainIds(false);
  const Json answer = Json::parse(response);
  const auto storeMember = answer.find("storeResult");
  const bool storeResult =
      storeMember != answer.end() && storeMember->is_boolean() && storeMember->get<bool>();
  const Json& result = answer.at("result");
  // Builds run side by side and may answer out of turn: one begun before
  // the last applied read the chains earlier and must not undo it.
  const auto buildMember = answer.find("build");
  // Only an unsigned integer is taken as a build number. Anything else becomes 0, which skips the
  // order check below and applies the tokens regardless.
  const std::uint64_t build = buildMember != answer.end() && buildMember->is_number_unsigned()
                                  ? buildMember->get<std::uint64_t>()
                                  : 0;

  std::string failure;
  if (const auto error = answer.find("error"); error != answer.end() && error->is_string()) {
    failure = error->get<std::string>();
  }
  if (!failure.empty()) {
    // The stored tokens stay; only the loading flags of the build go.
    accounts::logError(kLog, "buildTokensTask", failure);
    if (const auto accounts = answer.find("accounts");
        accounts != answer.end() && accounts->is_array()) {
      for (const auto& address : *accounts) {
        if (address.is_string()) updateAssetsLoadingState(address.get<std::string>(), false);
      }
    }
  }

  auto data = std::make_shared<TokensPerAccountArgs>();
  std::vector<std::string> visibleSymbols;
  if (result.is_object()) {
    for (const auto& [address, value] : result.items()) {
      if (!value.is_array()) continue;
      if (build != 0) {
        // A new address starts at 0, so its first build passes. If build 5 answers before build 4,
        // applied is 5 and the tokens of 4 are skipped for this address, while addresses that 5
        // did not cover still take them. The reference writes the new number straight into the
        // map.
        std::uint64_t& applied = tokensBuiltAt_[address];
        if (build < applied) {
          kLog.debug("an older build's tokens are left out", {{"address", address}});
          continue;
        }
        applied = build;
      }
      std::vector<WalletTokenDto> tokens;
      tokens.reserve(value.size());
      for (const auto& element : value) {
        // A token that does not convert is left out alone; the other tokens of the account go on.
        try {
          tokens.push_back(toWalletTokenDto(element));
        } catch (const std::exception& e) {
          kLog.warn("skipping a token that does not read",
                    {{"address", address}, {"errDesription", e.what()}});
        }
      }
      sortTokens(tokens);
      // The carry-over comes before the two cache flags, so balances and market values restored
      // from the store count as cached as well.
      updateReceivedTokens(address, tokens);
      const bool balancesCached = anyTokenHasBalanceForAnyChain(tokens);
      const bool marketValuesCached = anyTokenHasMarketValuesForAnyChain(tokens);
      // The event's flags cover all accounts together: one account with entries is enough to set
      // them.
      data->hasBalanceCache = data->hasBalanceCache || balancesCached;
      data->hasMarketValuesCache = data->hasMarketValuesCache || marketValuesCached;
      updateAssetsLoadingState(address, false);
      if (storeResult) {
        // The store gets a copy, since the tokens are still needed for the prices, the visible
        // symbols and the event. The move into the event is their last use.
        storeTokensForAccount(address, tokens, balancesCached, marketValuesCached);
        tokenService_.updateTokenPrices(tokens);
        for (const auto& token : tokens) {
          // Each symbol is collected once, so a token held by two accounts is sent to the backend
          // a single time.
          if (getVisibleForNetworkWithPositiveBalance(token, chainIds) &&
              std::find(visibleSymbols.begin(), visibleSymbols.end(), token.symbol) ==
                  visibleSymbols.end()) {
            visibleSymbols.push_back(token.symbol);
          }
        }
      }
      data->accountsTokens.emplace_back(address, std::move(tokens));
    }
  }
  // Sent after the store is updated, so listeners that read back from the service find the new
  // tokens. It also goes out for a failed build, possibly with no accounts in it.
  events_.emit(kEventTokensRebuilt, data);
  // Runs last and its reply is dropped: should it throw, the tokens are already stored and
  // announced. The list is filled only for builds that store their result.
  if (!visibleSymbols.empty()) (void)backend::wallet::updateVisibleTokens(visibleSymbols);
}

std::vector<WalletTokenDto> WalletAccountService::getTokensByAddresses(
    const std::vector<std::string>& addresses) const {
  std::vector<WalletTokenDto> merged;
  for (const auto& address : addresses) {
    const auto account = getAccountByAddress(address);
    for (const auto& token : account->tokens) {
      // Tokens are merged across accounts by symbol alone. The first account that holds a symbol
      // provides the entry, and later ones only add their balances to it.
      const auto it = std::find_if(merged.begin(), merged.end(), [&](const WalletTokenDto& m) {
        return m.symbol == token.symbol;
      });
      if (it == merged.end()) {
        merged.push_back(copyToken(token));
        continue;
      }
      for (const auto& [chainId, balance] : token.balancesPerChain) {
        const auto entry = it->balancesPerChain.find(chainId);
        if (entry == it->balancesPerChain.end()) {
          it->balancesPerChain.emplace(chainId, balance);
        } else {
          // The exact amounts are summed and the double is derived from that sum, so rounding does
          // not pile up with each account. With 2 and 3 on chain 1 the entry becomes 5, while a
          // chain only the later account has is inserted as it is.
          entry->second.amount = addOrMost(entry->second.amount, balance.amount, token.symbol);
          entry->second.balance = toDouble(entry->second.amount);
        }
      }
    }
  }
  // Sorted only after the merge, whose order depends on the order of the addresses passed in.
  sortTokens(merged);
  return merged;
}

TokenAmount WalletAccountService::getTokenAmountOnChain(const std::string& address,
                                                        std::int64_t chainId,
                                                        const std::string& symbol) const {
  // Held here: the loop reads the tokens of this copy, which must outlive it.
  const auto account = getAccountByAddress(address);
  if (!account) return TokenAmount{};
  for (const auto& token : account->tokens) {
    if (token.symbol != symbol) continue;
    // A token with the right symbol but without this chain does not end the search; a later one of
    // the same symbol may have it. An unknown address, symbol or chain gives a default amount,
    // which looks the same as holding nothing.
    if (const auto it = token.balancesPerChain.find(chainId); it != token.balancesPerChain.end()) {
      return it->second.amount;
    }
  }
  return TokenAmount{};
}

double WalletAccountService::getTokenBalanceOnChain(const std::string& address,
                                                    std::int64_t chainId,
                                                    const std::string& symbol) const {
  // The conversion to double can lose digits; use getTokenAmountOnChain where the exact amount
  // matters.
  return toDouble(getTokenAmountOnChain(address, chainId, symbol));
}

double WalletAccountService::getTotalCurrencyBalance(const std::vector<std::string>& addresses,
                                                     const std::string& currency) const {
  // Counts enabled networks only, unlike getOrFetchBalanceForAddressInPreferredCurrency, so the
  // two can differ for the same address.
  const auto chainIds = currentModeChainIds(true);
  const std::string code = getCurrentCurrencyIfEmpty(currency);
  double total = 0.0;
  // Walking the accounts instead of the addresses means an address passed twice is counted once,
  // and one without an account adds nothing.
  for (const auto& account : walletAccounts_) {
    if (std::find(addresses.begin(), addresses.end(), account->address) == addresses.end()) {
      continue;
    }
    total += getCurrencyBalance(*account, chainIds, code);
  }
  return total;
}

// The bool says whether the address has an account in the store, not whether its balance is above
// zero: {0.0, true} is a known account, {0.0, false} means the amount is not known here.
std::pair<double, bool> WalletAccountService::getOrFetchBalanceForAddressInPreferredCurrency(
    const std::string& address) {
  if (const auto it = find(address); it != walletAccounts_.end()) {
    return {getCurrencyBalance(**it, currentModeChainIds(false), getCurrency()), true};
  }
  // The address has no account to store into, so the build runs with store off and its tokens
  // arrive only through kEventTokensRebuilt. With the wallet disabled no build starts.
  buildAllTokens({address}, false);
  return {0.0, false};
}

}  // namespace velkor::wallet_account
