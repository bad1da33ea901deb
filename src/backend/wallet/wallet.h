#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/wallet/network_dto.h"
#include "codecs/wallet/saved_address_entry.h"
#include "codecs/wallet/transaction_identity.h"

// Calls of the wallet module: chains, saved addresses, tokens and balances,
// pending transactions and transfers, prices and market history, currency
// formats, the start of the backend's wallet and the ENS name of an address.
// The collectible queries are in collectibles.h. Each sends one JSON-RPC
// method with its arguments in order and returns the reply unchanged; none
// puts a chain id into the envelope.
namespace velkor::backend::wallet {

// The network service passes false.
[[nodiscard]] RpcResponse getEthereumChains(bool onlyEnabled);
// The network object with the address keys spelled "rpcURL", "fallbackURL",
// "blockExplorerURL", "iconURL".
[[nodiscard]] RpcResponse addEthereumChain(const codecs::NetworkDto& network);

[[nodiscard]] RpcResponse upsertSavedAddress(const codecs::SavedAddressEntry& savedAddress);
[[nodiscard]] RpcResponse deleteSavedAddress(const std::string& address, const std::string& ens,
                                             bool isTest);
[[nodiscard]] RpcResponse getSavedAddresses();

[[nodiscard]] RpcResponse getTokens(std::int64_t chainId);
[[nodiscard]] RpcResponse getTokensBalancesForChainIDs(const std::vector<std::int64_t>& chainIds,
                                                       const std::vector<std::string>& accounts,
                                                       const std::vector<std::string>& tokens);
[[nodiscard]] RpcResponse getPendingTransactionsByChainIDs(
    const std::vector<std::int64_t>& chainIds);
[[nodiscard]] RpcResponse getPendingTransactionsForIdentities(
    const std::vector<codecs::TransactionIdentity>& identities);
[[nodiscard]] RpcResponse getTransfersForIdentities(
    const std::vector<codecs::TransactionIdentity>& identities);
// The same for identities held by reference; an absent one is sent as null.
[[nodiscard]] RpcResponse getPendingTransactionsForIdentities(
    const std::vector<std::shared_ptr<codecs::TransactionIdentity>>& identities);
[[nodiscard]] RpcResponse getTransfersForIdentities(
    const std::vector<std::shared_ptr<codecs::TransactionIdentity>>& identities);
[[nodiscard]] RpcResponse getWalletToken(const std::vector<std::string>& accounts);
[[nodiscard]] RpcResponse startWallet();
[[nodiscard]] RpcResponse updateVisibleTokens(const std::vector<std::string>& visibleTokens);

// The fee cap goes out as a JSON number; not-a-number and the infinities,
// which JSON cannot hold, as the texts "nan", "inf" and "-inf".
[[nodiscard]] RpcResponse getTransactionEstimatedTime(std::int64_t chainId, double maxFeePerGas);

[[nodiscard]] RpcResponse fetchPrices(const std::vector<std::string>& symbols,
                                      const std::vector<std::string>& currencies);
[[nodiscard]] RpcResponse getHourlyMarketValues(const std::string& symbol,
                                                const std::string& currency, std::int64_t limit,
                                                std::int64_t aggregate);
[[nodiscard]] RpcResponse getDailyMarketValues(const std::string& symbol,
                                               const std::string& currency, std::int64_t limit,
                                               bool allData, std::int64_t aggregate);
// "ens_getName": the ENS name of an address.
[[nodiscard]] RpcResponse getName(std::int64_t chainId, const std::string& address);
// The token service sends its range number plus one (1 to 5) as time interval.
[[nodiscard]] RpcResponse getBalanceHistory(const std::vector<std::int64_t>& chainIds,
                                            const std::string& address,
                                            const std::string& tokenSymbol,
                                            const std::string& currencySymbol,
                                            std::int64_t timeInterval);
[[nodiscard]] RpcResponse getCachedCurrencyFormats();
[[nodiscard]] RpcResponse fetchAllCurrencyFormats();

}  // namespace velkor::backend::wallet
