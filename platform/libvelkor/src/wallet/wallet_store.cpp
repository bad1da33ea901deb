/*
 * Keeps the wallet's records in SQLite tables, with the owning profile leading the key of each
 * table except the faucet's. Networks, pending transactions and multi-transactions are stored
 * whole as JSON text, beside the few columns needed to find and order them. The functions that
 * touch these tables call ensureSchema first, so no separate setup call has to come before them.
 * Those given a Database rely on the caller's lock to cover their reads and writes together, while
 * the two faucet functions get the Backend and take the lock themselves. Transaction hashes and
 * faucet addresses are lower-cased in the key on both writing and lookup, so their letter case
 * does not matter.
 */
#include "wallet/wallet_store.h"

#include <algorithm>
#include <chrono>

#include "backend.h"
#include "velkor_chain/u256.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin::wallet {

namespace {

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A pending record's number fields as texts; "value" as decimal text.
std::string numberText(const Json& v) {
  // Text starting with "0x" becomes decimal, so "0x10" gives "16". Hex that does not parse and
  // other text pass through unchanged, so the result is not certain to be a number.
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s.rfind("0x", 0) == 0) {
      if (auto parsed = chain::parseHex(s)) return chain::toDecimal(*parsed);
    }
    return s;
  }
  // The unsigned test has to come first: the integer test also accepts unsigned values, and one
  // above the signed 64-bit maximum would come out negative from the branch below.
  if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  // Null, a boolean, a fraction or an object counts as zero instead of failing the call.
  return "0";
}

}  // namespace

// Can run any number of times, since IF NOT EXISTS leaves a present table alone. For the same
// reason a column added here does not reach a database that already has the table; that needs a
// migration step of its own. In the hash table one hash leads to one multi-transaction, while many
// hashes may share an id.
void ensureSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS wallet_networks(
      owner TEXT NOT NULL, chain_id INTEGER NOT NULL, record TEXT NOT NULL, PRIMARY KEY(owner, chain_id));
    CREATE TABLE IF NOT EXISTS wallet_saved_addresses(
      owner TEXT NOT NULL, address TEXT NOT NULL, ens TEXT NOT NULL, is_test INTEGER NOT NULL,
      name TEXT NOT NULL, favourite INTEGER NOT NULL, chain_short_names TEXT NOT NULL,
      created_at INTEGER NOT NULL, PRIMARY KEY(owner, address, ens, is_test));
    CREATE TABLE IF NOT EXISTS wallet_mondrels(
      owner TEXT NOT NULL, uid TEXT NOT NULL, name TEXT NOT NULL, locked INTEGER NOT NULL,
      key_uid TEXT NOT NULL, position INTEGER NOT NULL, PRIMARY KEY(owner, uid));
    CREATE TABLE IF NOT EXISTS wallet_mondrel_accounts(
      owner TEXT NOT NULL, uid TEXT NOT NULL, address TEXT NOT NULL, position INTEGER NOT NULL,
      PRIMARY KEY(owner, uid, address));
    CREATE TABLE IF NOT EXISTS wallet_pending(
      owner TEXT NOT NULL, chain_id INTEGER NOT NULL, hash TEXT NOT NULL, record TEXT NOT NULL,
      position INTEGER NOT NULL, PRIMARY KEY(owner, chain_id, hash));
    CREATE TABLE IF NOT EXISTS wallet_multi_transactions(
      owner TEXT NOT NULL, id INTEGER NOT NULL, record TEXT NOT NULL, PRIMARY KEY(owner, id));
    CREATE TABLE IF NOT EXISTS wallet_multi_transaction_hashes(
      owner TEXT NOT NULL, chain_id INTEGER NOT NULL, hash TEXT NOT NULL, id INTEGER NOT NULL,
      PRIMARY KEY(owner, chain_id, hash));
    CREATE TABLE IF NOT EXISTS wallet_faucet(
      chain_id INTEGER NOT NULL, genesis TEXT NOT NULL, address TEXT NOT NULL,
      PRIMARY KEY(chain_id, genesis, address));
  )sql");
}

Json storedNetworks(Database& db, const std::string& owner) {
  ensureSchema(db);
  Json list = Json::array();
  auto st = db.prepare("SELECT record FROM wallet_networks WHERE owner = ? ORDER BY chain_id");
  st.bind(1, owner);
  while (st.step()) {
    // Parsed without exceptions: a damaged record comes back as discarded and is left out, so one
    // bad row does not hide the profile's other networks.
    Json r = Json::parse(st.text(0), nullptr, false);
    if (!r.is_discarded()) list.push_back(std::move(r));
  }
  return list;
}

// Replaces the chain's whole record without merging, so the caller passes the complete network. A
// network without "chainId" is filed under chain 0, where a second such one would replace it.
void storeNetwork(Database& db, const std::string& owner, const Json& network) {
  ensureSchema(db);
  db.prepare("INSERT OR REPLACE INTO wallet_networks(owner, chain_id, record) VALUES(?,?,?)")
      .bind(1, owner)
      .bind(2, network.value("chainId", std::int64_t{0}))
      .bind(3, dump(network))
      .run();
}

// The genesis is part of the key, so a chain set up afresh under the same id but with another
// genesis has no grants yet. There is no owner in it: an account served under one profile counts
// as served for all profiles.
bool faucetGranted(Backend& b, std::int64_t chainId, const std::string& genesis,
                   const std::string& address) {
  // Held until the statement has been stepped. A caller should not already hold this lock, as it
  // must for the functions that take a Database.
  std::lock_guard lock(b.mutex());
  Database& db = b.db();
  ensureSchema(db);
  auto st =
      db.prepare("SELECT 1 FROM wallet_faucet WHERE chain_id = ? AND genesis = ? AND address = ?");
  st.bind(1, chainId).bind(2, genesis).bind(3, lower(address));
  return st.step();
}

void markFaucetGranted(Backend& b, std::int64_t chainId, const std::string& genesis,
                       const std::string& address) {
  std::lock_guard lock(b.mutex());
  Database& db = b.db();
  ensureSchema(db);
  // IGNORE makes marking the same account twice harmless.
  db.prepare("INSERT OR IGNORE INTO wallet_faucet(chain_id, genesis, address) VALUES(?,?,?)")
      .bind(1, chainId)
      .bind(2, genesis)
      .bind(3, lower(address))
      .run();
}

// Builds the record afresh from the known fields, so other members of the input are dropped. The
// hash stays in the record as it was given; only the key column is lower-cased. Storing the same
// hash again on the same chain replaces the earlier record.
void storePending(Database& db, const std::string& owner, const Json& in) {
  ensureSchema(db);
  const std::string hash = textMember(in, "hash");
  // The hash is part of the row's key, so records without one would overwrite each other. -32602
  // is JSON-RPC's code for invalid params.
  if (hash.empty()) throw ApiError("a pending transaction needs its \"hash\"", -32602);
  const std::int64_t chainId = intMember(in, "network_id");
  Json r = {{"hash", hash},
            {"from", textMember(in, "from")},
            {"to", textMember(in, "to")},
            {"type", textMember(in, "type")},
            {"additionalData", textMember(in, "additionalData")},
            {"data", textMember(in, "data")},
            {"value", numberText(in.value("value", Json(0)))},
            {"timestamp",
             in.contains("timestamp") && in["timestamp"].is_number_integer() && in["timestamp"] != 0
                 ? in["timestamp"]
                 : Json(nowSeconds())},
            {"gasPrice", numberText(in.value("gasPrice", Json(0)))},
            {"gasLimit", numberText(in.value("gasLimit", Json(0)))},
            {"network_id", chainId},
            {"multi_transaction_id", intMember(in, "multi_transaction_id")},
            {"symbol", textMember(in, "symbol")}};
  // Positions count up per owner across all chains. With rows at 1, 2 and 3, storing the first
  // hash again gives it 4, so it moves to the end of the list. An owner with no rows starts at 1,
  // as COALESCE turns the missing maximum into 0. The caller's lock keeps another writer from
  // taking the same position before the insert.
  auto pos =
      db.prepare("SELECT COALESCE(MAX(position), 0) + 1 FROM wallet_pending WHERE owner = ?");
  pos.bind(1, owner);
  const std::int64_t position = pos.step() ? pos.integer(0) : 1;
  db.prepare(
        "INSERT OR REPLACE INTO wallet_pending(owner, chain_id, hash, record, position) "
        "VALUES(?,?,?,?,?)")
      .bind(1, owner)
      .bind(2, chainId)
      .bind(3, lower(hash))
      .bind(4, dump(r))
      .bind(5, position)
      .run();
}

Json pendingFor(Database& db, const std::string& owner, const std::vector<std::int64_t>& chainIds) {
  ensureSchema(db);
  Json list = Json::array();
  auto st =
      db.prepare("SELECT chain_id, record FROM wallet_pending WHERE owner = ? ORDER BY position");
  st.bind(1, owner);
  while (st.step()) {
    // The chain filter runs here and not in the SQL, before the record is parsed. With rows on
    // chains 1 and 10, asking for {10} yields just the second; an empty chain list yields an empty
    // array.
    if (std::find(chainIds.begin(), chainIds.end(), st.integer(0)) == chainIds.end()) continue;
    // Unlike in storedNetworks, a record that does not parse throws here and ends the whole call.
    list.push_back(Json::parse(st.text(1)));
  }
  return list;
}

// Matching no row is no error, so deleting a transaction that is already gone is harmless.
void deletePending(Database& db, const std::string& owner, std::int64_t chainId,
                   const std::string& hash) {
  ensureSchema(db);
  db.prepare("DELETE FROM wallet_pending WHERE owner = ? AND chain_id = ? AND hash = ?")
      .bind(1, owner)
      .bind(2, chainId)
      .bind(3, lower(hash))
      .run();
}

std::int64_t storeMultiTransaction(Database& db, const std::string& owner, const Json& command) {
  ensureSchema(db);
  // Ids are counted per owner and start at 1, which leaves 0 free as multiTransactionOf's answer
  // for "none". Two profiles can hold the same id, so an id means something only together with its
  // owner.
  auto next =
      db.prepare("SELECT COALESCE(MAX(id), 0) + 1 FROM wallet_multi_transactions WHERE owner = ?");
  next.bind(1, owner);
  const std::int64_t id = next.step() ? next.integer(0) : 1;
  const std::string type = textMember(command, "multiTxType");
  // Any other type text, a missing one included, is stored as 0.
  const std::int64_t typeValue = type == "MultiTransactionSwap"     ? 1
                                 : type == "MultiTransactionBridge" ? 2
                                                                    : 0;
  const Json r = {{"id", id},
                  {"timestamp", nowSeconds()},
                  {"fromAddress", textMember(command, "fromAddress")},
                  {"toAddress", textMember(command, "toAddress")},
                  {"fromAsset", textMember(command, "fromAsset")},
                  {"toAsset", textMember(command, "toAsset")},
                  {"fromAmount", textMember(command, "fromAmount")},
                  {"toAmount", command.contains("toAmount") ? textMember(command, "toAmount")
                                                            : textMember(command, "fromAmount")},
                  {"type", typeValue}};
  // A plain INSERT, unlike the pending table's: an id already in use would fail on the primary key
  // instead of overwriting a record.
  db.prepare("INSERT INTO wallet_multi_transactions(owner, id, record) VALUES(?,?,?)")
      .bind(1, owner)
      .bind(2, id)
      .bind(3, dump(r))
      .run();
  return id;
}

void deleteMultiTransaction(Database& db, const std::string& owner, std::int64_t id) {
  ensureSchema(db);
  db.prepare("DELETE FROM wallet_multi_transactions WHERE owner = ? AND id = ?")
      .bind(1, owner)
      .bind(2, id)
      .run();
}

// Linking a hash again moves it to the new id. Nothing here checks that the multi-transaction
// exists.
void linkHash(Database& db, const std::string& owner, std::int64_t chainId, const std::string& hash,
              std::int64_t multiTransactionId) {
  ensureSchema(db);
  db.prepare(
        "INSERT OR REPLACE INTO wallet_multi_transaction_hashes(owner, chain_id, hash, id) "
        "VALUES(?,?,?,?)")
      .bind(1, owner)
      .bind(2, chainId)
      .bind(3, lower(hash))
      .bind(4, multiTransactionId)
      .run();
}

Json multiTransactions(Database& db, const std::string& owner,
                       const std::vector<std::int64_t>& ids) {
  ensureSchema(db);
  Json list = Json::array();
  // One query per id keeps the answer in the order asked: for {3, 9, 1} with no row 9, the list
  // holds 3 then 1. A repeated id is answered twice, so callers should match records by their "id"
  // and not by position.
  for (const auto id : ids) {
    auto st = db.prepare("SELECT record FROM wallet_multi_transactions WHERE owner = ? AND id = ?");
    st.bind(1, owner).bind(2, id);
    if (st.step()) list.push_back(Json::parse(st.text(0)));
  }
  return list;
}

std::int64_t multiTransactionOf(Database& db, const std::string& owner, std::int64_t chainId,
                                const std::string& hash) {
  ensureSchema(db);
  auto st = db.prepare(
      "SELECT id FROM wallet_multi_transaction_hashes WHERE owner = ? AND chain_id = ? AND hash = "
      "?");
  st.bind(1, owner).bind(2, chainId).bind(3, lower(hash));
  // 0 means the hash belongs to no multi-transaction.
  return st.step() ? st.integer(0) : 0;
}

}  // namespace velkor::standin::wallet
