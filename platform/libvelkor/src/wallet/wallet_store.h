#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "sqlite_db.h"

namespace velkor::standin {
class Backend;
}

// The wallet's per-profile rows in the backend store: networks the profile
// changed, saved addresses, smart-card records, pending transactions and
// multi-transactions; plus which accounts the dev faucet served. Every
// function here runs with the store's lock held by its caller.
namespace velkor::standin::wallet {

void ensureSchema(Database& db);

[[nodiscard]] Json storedNetworks(Database& db, const std::string& owner);
void storeNetwork(Database& db, const std::string& owner, const Json& network);

[[nodiscard]] bool faucetGranted(Backend& b, std::int64_t chainId, const std::string& genesis,
                                 const std::string& address);
void markFaucetGranted(Backend& b, std::int64_t chainId, const std::string& genesis,
                       const std::string& address);

// Pending transactions, each as the list answers it.
void storePending(Database& db, const std::string& owner, const Json& record);
[[nodiscard]] Json pendingFor(Database& db, const std::string& owner,
                              const std::vector<std::int64_t>& chainIds);
void deletePending(Database& db, const std::string& owner, std::int64_t chainId,
                   const std::string& hash);

// Multi-transactions: the new id; hashes are linked to it for the history.
std::int64_t storeMultiTransaction(Database& db, const std::string& owner, const Json& command);
void deleteMultiTransaction(Database& db, const std::string& owner, std::int64_t id);
void linkHash(Database& db, const std::string& owner, std::int64_t chainId, const std::string& hash,
              std::int64_t multiTransactionId);
[[nodiscard]] Json multiTransactions(Database& db, const std::string& owner,
                                     const std::vector<std::int64_t>& ids);
[[nodiscard]] std::int64_t multiTransactionOf(Database& db, const std::string& owner,
                                              std::int64_t chainId, const std::string& hash);

}  // namespace velkor::standin::wallet
