/*
 * Sends the wallet's calls for chains, saved addresses, tokens, transfers, prices and balance
 * history, and returns each reply unread. Most simple values go into the params as they are, while
 * records are first turned into JSON by the codecs. Two routes are in use: rpc() takes the full
 * method name, and messagingRpc() takes a short one without its module prefix. No state is kept
 * between calls.
 */
#include "backend/wallet/wallet.h"

#include "backend/call_forms.h"
#include "codecs/json_values.h"

namespace velkor::backend::wallet {

RpcResponse getEthereumChains(bool onlyEnabled) {
  return rpc("wallet_getEthereumChains", onlyEnabled);
}
RpcResponse addEthereumChain(const codecs::NetworkDto& network) {
  return rpc("wallet_addEthereumChain", codecs::toJson(network));
}

// Saved addresses are written and deleted through messagingRpc() but read back through a "wallet_"
// method, so a change to how they are addressed touches both routes.
RpcResponse upsertSavedAddress(const codecs::SavedAddressEntry& savedAddress) {
  return messagingRpc("upsertSavedAddress", codecs::toJson(savedAddress));
}
// The address, the ENS name and the test flag are sent together as positional params; the first
// two are both texts, so keep their order.
RpcResponse deleteSavedAddress(const std::string& address, const std::string& ens, bool isTest) {
  return messagingRpc("deleteSavedAddress", address, ens, isTest);
}
RpcResponse getSavedAddresses() { return rpc("wallet_getSavedAddresses"); }

RpcResponse getTokens(std::int64_t chainId) { return rpc("wallet_getTokens", chainId); }
// Accounts and tokens have the same type, so swapping them compiles. For one chain the params look
// like [[1], ["0xab"], ["0xcd"]]: accounts second, tokens third.
RpcResponse getTokensBalancesForChainIDs(const std::vector<std::int64_t>& chainIds,
                                         const std::vector<std::string>& accounts,
                                         const std::vector<std::string>& tokens) {
  return rpc("wallet_getTokensBalancesForChainIDs", chainIds, accounts, tokens);
}
RpcResponse getPendingTransactionsByChainIDs(const std::vector<std::int64_t>& chainIds) {
  return rpc("wallet_getPendingTransactionsByChainIDs", chainIds);
}
// This overload takes identities by value and the one further down takes shared pointers; both
// send the same method, so a change to one belongs in the other too. A bare {} as argument fits
// both and does not compile: pass a typed vector.
RpcResponse getPendingTransactionsForIdentities(
    const std::vector<codecs::TransactionIdentity>& identities) {
  return rpc("wallet_getPendingTransactionsForIdentities", codecs::toJsonArray(identities));
}
RpcResponse getTransfersForIdentities(const std::vector<codecs::TransactionIdentity>& identities) {
  return rpc("wallet_getTransfersForIdentities", codecs::toJsonArray(identities));
}
RpcResponse getPendingTransactionsForIdentities(
    const std::vector<std::shared_ptr<codecs::TransactionIdentity>>& identities) {
  return rpc("wallet_getPendingTransactionsForIdentities", codecs::toJsonArray(identities));
}
// The counterpart of the by-value overload above, for callers that already hold shared identities
// and need not copy them into a new vector.
RpcResponse getTransfersForIdentities(
    const std::vector<std::shared_ptr<codecs::TransactionIdentity>>& identities) {
  return rpc("wallet_getTransfersForIdentities", codecs::toJsonArray(identities));
}
RpcResponse getWalletToken(const std::vector<std::string>& accounts) {
  return rpc("wallet_getWalletToken", accounts);
}
RpcResponse startWallet() { return rpc("wallet_startWallet"); }
RpcResponse updateVisibleTokens(const std::vector<std::string>& visibleTokens) {
  return rpc("wallet_updateVisibleTokens", visibleTokens);
}

RpcResponse getTransactionEstimatedTime(std::int64_t chainId, double maxFeePerGas) {
  // The fee is the one floating-point param in these calls, and it passes through jsonFloat so
  // that the codec decides how the number is written.
  return rpc("wallet_getTransactionEstimatedTime", chainId, codecs::jsonFloat(maxFeePerGas));
}

RpcResponse fetchPrices(const std::vector<std::string>& symbols,
                        const std::vector<std::string>& currencies) {
  return rpc("wallet_fetchPrices", symbols, currencies);
}
// The params are [symbol, currency, limit, aggregate], for example ["ETH", "USD", 24, 1].
RpcResponse getHourlyMarketValues(const std::string& symbol, const std::string& currency,
                                  std::int64_t limit, std::int64_t aggregate) {
  return rpc("wallet_getHourlyMarketValues", symbol, currency, limit, aggregate);
}
// Unlike the hourly call, this one has allData between limit and aggregate, for example ["ETH",
// "USD", 30, false, 1]. Numbers and booleans convert into each other silently, so swapping the
// last two arguments still compiles and sends a wrong request.
RpcResponse getDailyMarketValues(const std::string& symbol, const std::string& currency,
                                 std::int64_t limit, bool allData, std::int64_t aggregate) {
  return rpc("wallet_getDailyMarketValues", symbol, currency, limit, allData, aggregate);
}
// This method belongs to the "ens" module, not to "wallet" like its neighbours.
RpcResponse getName(std::int64_t chainId, const std::string& address) {
  return rpc("ens_getName", chainId, address);
}
// The chain ids go first as one array, so a single request covers several chains for one address.
// The address and the two symbols are all texts, with the token's symbol before the currency's.
RpcResponse getBalanceHistory(const std::vector<std::int64_t>& chainIds, const std::string& address,
                              const std::string& tokenSymbol, const std::string& currencySymbol,
                              std::int64_t timeInterval) {
  return rpc("wallet_getBalanceHistory", chainIds, address, tokenSymbol, currencySymbol,
             timeInterval);
}
RpcResponse getCachedCurrencyFormats() { return rpc("wallet_getCachedCurrencyFormats"); }
RpcResponse fetchAllCurrencyFormats() { return rpc("wallet_fetchAllCurrencyFormats"); }

}  // namespace velkor::backend::wallet
