// Wallet history of the stand-in: transfer pages from the index, recent
// history checks, pending transactions and their watches, receipts and
// blocks passed through from the chain, stored multi-transactions.
#include <chrono>
#include <thread>

#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/indexer.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using rpc::intParam;
using rpc::param;
using rpc::textParam;

// For methods whose parameters carry no chain: the id comes from the request around them, and a
// request without one is refused as invalid.
std::int64_t chainOfEnvelope() {
  const auto id = envelopeChainId();
  if (!id) throw ApiError("the request envelope names no \"chainId\"", rpc::kInvalidParams);
  return *id;
}

// Returns one page of transfers for an address, each with the address as it was asked for and the
// id of the multi-transaction it belongs to.
Json transfersByAddress(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string address = textParam(params, 1);
  const Json& bound = param(params, 2);
  const auto limit = chain::parseHex(textParam(params, 3));
  const bool loadMore = rpc::boolParam(params, 4);
  if (!chain::abi::parseAddress(address))
    throw ApiError("invalid address: " + address, rpc::kInvalidParams);
  // The range is checked on the big number before it is narrowed to int below, so an oversized
  // quantity is refused instead of being cut down. "0x14" asks for 20 rows.
  if (!limit || *limit > 10000)
    throw ApiError("page size must be a hex quantity up to 10000", rpc::kInvalidParams);
  std::optional<std::int64_t> toBlock;
  // The bound counts only when more is being loaded. Otherwise it is ignored, even if malformed,
  // and the page has no upper block.
  if (loadMore && !bound.is_null()) {
    const auto v = bound.is_string() ? chain::parseHex(bound.get<std::string>()) : std::nullopt;
    if (!v) throw ApiError("the block bound must be a hex quantity", rpc::kInvalidParams);
    toBlock = v->convert_to<std::int64_t>();
  }
  const Profile p = profileSnapshot(b);
  auto& rt = Runtime::instance();
  (void)rt.syncIndex(chainId);
  // Read only after the sync above, so the page reflects what that sync stored.
  const auto rows = rt.index()->page(chainId, address, toBlock, limit->convert_to<int>());
  Json out = Json::array();
  // One visit to the store covers all rows. The 0 returned at the end is a placeholder that
  // nothing reads.
  withStore(b, [&](Database& db, Backend::Session& s) {
    for (const auto& r : rows) {
      Json rec = Json::parse(r);
      rec["address"] = address;
      rec["multiTransactionID"] =
          multiTransactionOf(db, s.keyUid, chainId, rec.value("txHash", std::string()));
      out.push_back(std::move(rec));
    }
    return 0;
  });
  return out;
}

Json checkRecentHistory(Backend& b, const Json& params) {
  const auto chainIds = chainIdList(param(params, 0));
  const Json& addresses = param(params, 1);
  if (!addresses.is_array()) throw ApiError("addresses must be an array", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  std::vector<std::string> accounts;
  // Entries that are not texts are skipped without an error, so the check may cover fewer accounts
  // than were passed.
  for (const auto& a : addresses) {
    if (a.is_string()) accounts.push_back(a.get<std::string>());
  }
  Runtime::instance().checkRecentHistory(chainIds, accounts);
  return nullptr;
}

// Stores the record under the logged-in profile's key uid. The pending queries and the activity
// list read it back by that same key.
Json storePendingTransaction(Backend& b, const Json& params) {
  const Json& record = param(params, 0);
  if (!record.is_object())
    throw ApiError("the pending transaction must be an object", rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    storePending(db, s.keyUid, record);
    return 0;
  });
  return nullptr;
}

Json pendingByChainIds(Backend& b, const Json& params) {
  const auto ids = chainIdList(param(params, 0));
  return withStore(
      b, [&](Database& db, Backend::Session& s) { return pendingFor(db, s.keyUid, ids); });
}

// Removes by chain and hash together, within the session's own records.
Json deletePendingByChainId(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string hash = textParam(params, 1);
  withStore(b, [&](Database& db, Backend::Session& s) {
    deletePending(db, s.keyUid, chainId, hash);
    return 0;
  });
  return nullptr;
}

// Read anew for each watch. An unset, non-numeric, zero or negative setting falls back to 120000
// ms, two minutes.
std::chrono::milliseconds watchLimit() {
  const char* v = std::getenv("VELKOR_WATCH_TIMEOUT_MS");
  const long long n = v ? std::atoll(v) : 0;
  return std::chrono::milliseconds(n > 0 ? n : 120000);
}

// Waits, outside the store's lock, until the chain holds a receipt.
Json watchTransaction(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string hash = textParam(params, 1);
  (void)profileSnapshot(b);
  auto& rt = Runtime::instance();
  // The steady clock keeps the limit correct when the system time is changed during the wait.
  const auto deadline = std::chrono::steady_clock::now() + watchLimit();
  while (true) {
    {
      // A logout ends the wait: the app is closing and waits for its watches.
      std::lock_guard lock(b.mutex());
      // The lock is held for this check alone and released before the node call and the sleep, so
      // other calls, a logout among them, can get in between rounds.
      if (!b.loggedIn()) throw ApiError("no profile is logged in");
    }
    try {
      const Json receipt = rt.call(chainId, "eth_getTransactionReceipt", Json::array({hash}));
      // Any receipt ends the wait, also that of a failed transaction. The caller has to fetch the
      // receipt to learn the outcome.
      if (receipt.is_object()) return nullptr;
    } catch (const ApiError&) {
      // A chain that is away may come back before the limit.
    }
    // Tested after the query, so even a very short limit asks the chain at least once.
    if (std::chrono::steady_clock::now() >= deadline)
      throw ApiError("transaction " + hash + " was not mined on chain " + std::to_string(chainId) +
                     " in time");
    // Pause between two queries; it also bounds how long a logout goes unnoticed once a query has
    // returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

Json transactionReceipt(Backend& b, const Json& params) {
  const std::string hash = textParam(params, 0);
  (void)profileSnapshot(b);
  Json receipt =
      Runtime::instance().call(chainOfEnvelope(), "eth_getTransactionReceipt", Json::array({hash}));
  // A transaction without a receipt yet is answered with null, not with an error.
  if (!receipt.is_object()) return nullptr;
  // The outcome travels under the key the wallet reads.
  Json out = Json::object();
  for (auto it = receipt.begin(); it != receipt.end(); ++it) {
    // Only this one key is renamed; the rest of the receipt is copied unchanged.
    out[it.key() == "status" ? "duduve" : it.key()] = it.value();
  }
  return out;
}

Json blockByNumber(Backend& b, const Json& params) {
  const Json& tag = param(params, 0);
  if (!tag.is_string()) throw ApiError("the block must be a text", rpc::kInvalidParams);
  // Full transactions are returned only on an explicit true; a missing or non-boolean second
  // parameter means hashes only.
  const bool full = params.size() > 1 && params[1].is_boolean() && params[1].get<bool>();
  (void)profileSnapshot(b);
  return Runtime::instance().call(chainOfEnvelope(), "eth_getBlockByNumber",
                                  Json::array({tag, full}));
}

Json getMultiTransactions(Backend& b, const Json& params) {
  // The list reader for chain ids serves here for multi-transaction ids, as both are lists of
  // integers.
  const auto ids = chainIdList(param(params, 0));
  return withStore(
      b, [&](Database& db, Backend::Session& s) { return multiTransactions(db, s.keyUid, ids); });
}

}  // namespace

void addHistoryMethods(RpcTable& t) {
  t["wallet_getTransfersByAddressAndChainID"] = transfersByAddress;
  t["wallet_checkRecentHistoryForChainIDs"] = checkRecentHistory;
  t["wallet_storePendingTransaction"] = storePendingTransaction;
  t["wallet_getPendingTransactionsByChainIDs"] = pendingByChainIds;
  t["wallet_deletePendingTransactionByChainID"] = deletePendingByChainId;
  t["wallet_watchTransactionByChainID"] = watchTransaction;
  t["eth_getTransactionReceipt"] = transactionReceipt;
  t["eth_getBlockByNumber"] = blockByNumber;
  t["wallet_getMultiTransactions"] = getMultiTransactions;
}

}  // namespace velkor::standin::wallet
