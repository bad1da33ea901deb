/*
 * Keeps a per-account index of transfers in SQLite, with the last indexed block for each chain.
 * beginChain comes first: it creates the chain's row, or clears stale data, and returns the block
 * to continue after. add then stores rows and moves that mark in one transaction, and page,
 * activity and hasActivity read them back. One mutex guards the single connection, so a reader
 * never sees another thread's half-finished transaction. Accounts are lower-cased on both write
 * and lookup.
 */
#include "velkor_chain/transfer_index.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace velkor::chain {

namespace {

// Owns one prepared statement and finalizes it on scope exit, also when a step throws. Parameters
// count from 1, result columns from 0.
class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("transfer index: ") + sqlite3_errmsg(db));
  }
  ~Stmt() { sqlite3_finalize(stmt_); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  Stmt& bind(int i, std::int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Stmt& bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text; callers pass temporaries such as
    // lower(account), which are gone before the statement runs.
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // True means a row is ready to read, false means the statement is done; any other result throws.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("transfer index: ") + sqlite3_errmsg(db_));
  }
  // The reset lets the statement run again with new bindings, and leaves it no longer active when
  // the transaction commits.
  void run() {
    while (step()) {
    }
    sqlite3_reset(stmt_);
  }
  void reset() { sqlite3_reset(stmt_); }
  std::int64_t integer(int c) { return sqlite3_column_int64(stmt_, c); }
  std::string text(int c) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
    // The byte count is read after the text, since fetching the text may convert the value. A NULL
    // column gives an empty string.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c)))
             : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied before being freed and thrown.
    std::string message = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("transfer index: " + message);
  }
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

TransferIndex::TransferIndex(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which holds the message and must be closed as well.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("transfer index: " + message);
  }
  // Waits up to five seconds for a lock held by another connection before failing.
  sqlite3_busy_timeout(db_, 5000);
  try {
    exec(db_, R"sql(
      PRAGMA journal_mode=WAL;
      PRAGMA synchronous=NORMAL;
      CREATE TABLE IF NOT EXISTS indexed_chains(
        chain_id INTEGER PRIMARY KEY, genesis TEXT NOT NULL, last_block INTEGER NOT NULL);
      CREATE TABLE IF NOT EXISTS transfers(
        chain_id INTEGER NOT NULL, account TEXT NOT NULL, block INTEGER NOT NULL, seq INTEGER NOT NULL,
        timestamp INTEGER NOT NULL, tx_hash TEXT NOT NULL, record TEXT NOT NULL,
        PRIMARY KEY(chain_id, account, block, seq)) WITHOUT ROWID;
    )sql");
  } catch (...) {
    // A damaged file fails here; no destructor runs for a failed constructor.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

TransferIndex::~TransferIndex() { sqlite3_close(db_); }

// Returns the last indexed block, or -1 when nothing is indexed. The same chain id with a
// different genesis is another chain, so its old transfers are deleted.
std::int64_t TransferIndex::beginChain(std::int64_t chainId, const std::string& genesis) {
  std::lock_guard lock(mutex_);
  Stmt st(db_, "SELECT genesis, last_block FROM indexed_chains WHERE chain_id = ?");
  st.bind(1, chainId);
  if (st.step()) {
    if (st.text(0) == genesis) return st.integer(1);
  }
  // Ends the read before the write transaction, so that the SELECT does not hold on to an older
  // snapshot.
  st.reset();
  // Deleting the rows and resetting the mark go together; otherwise a failure between them could
  // leave a mark for transfers that are gone.
  exec(db_, "BEGIN");
  try {
    Stmt(db_, "DELETE FROM transfers WHERE chain_id = ?").bind(1, chainId).run();
    Stmt(db_, "INSERT OR REPLACE INTO indexed_chains(chain_id, genesis, last_block) VALUES(?,?,-1)")
        .bind(1, chainId)
        .bind(2, genesis)
        .run();
    exec(db_, "COMMIT");
  } catch (...) {
    exec(db_, "ROLLBACK");
    throw;
  }
  return -1;
}

// The chain's row must exist already, because the mark is set by UPDATE, which changes nothing
// without it. Adding the same chain, account, block and seq again replaces the row, so a range can
// be indexed twice without duplicates.
void TransferIndex::add(std::int64_t chainId, const std::vector<IndexedTransfer>& rows,
                        std::int64_t lastBlock) {
  std::lock_guard lock(mutex_);
  exec(db_, "BEGIN");
  try {
    // Declared inside the try block so that it is finalized before the ROLLBACK in the handler.
    Stmt ins(db_,
             "INSERT OR REPLACE INTO transfers(chain_id, account, block, seq, timestamp, tx_hash, "
             "record) "
             "VALUES(?,?,?,?,?,?,?)");
    for (const auto& r : rows) {
      ins.bind(1, chainId)
          .bind(2, lower(r.account))
          .bind(3, r.block)
          .bind(4, r.seq)
          .bind(5, r.timestamp)
          .bind(6, r.txHash)
          .bind(7, r.record)
          .run();
    }
    // The mark never moves back: after 12, a call with 10 leaves 12. Even with no rows it
    // advances, which records empty blocks as done.
    Stmt(db_, "UPDATE indexed_chains SET last_block = MAX(last_block, ?) WHERE chain_id = ?")
        .bind(1, lastBlock)
        .bind(2, chainId)
        .run();
    exec(db_, "COMMIT");
  } catch (...) {
    exec(db_, "ROLLBACK");
    throw;
  }
}

// Newest first, with toBlock itself included; without it the search starts at the latest block.
// The order is the primary key's, read backwards.
std::vector<std::string> TransferIndex::page(std::int64_t chainId, const std::string& account,
                                             std::optional<std::int64_t> toBlock, int limit) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  // SQLite takes a negative LIMIT as no limit, so such values must stop here.
  if (limit <= 0) return out;
  Stmt st(db_,
          "SELECT record FROM transfers WHERE chain_id = ? AND account = ? AND block <= ? "
          "ORDER BY block DESC, seq DESC LIMIT ?");
  st.bind(1, chainId).bind(2, lower(account)).bind(3, toBlock.value_or(INT64_MAX)).bind(4, limit);
  while (st.step()) out.push_back(st.text(0));
  return out;
}

// Gives one block and timestamp pair per block however many transfers it holds, oldest first;
// sinceTimestamp is inclusive.
std::vector<std::pair<std::int64_t, std::int64_t>> TransferIndex::activity(
    std::int64_t chainId, const std::string& account, std::int64_t sinceTimestamp) {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  Stmt st(db_,
          "SELECT DISTINCT block, timestamp FROM transfers WHERE chain_id = ? AND account = ? "
          "AND timestamp >= ? ORDER BY block");
  st.bind(1, chainId).bind(2, lower(account)).bind(3, sinceTimestamp);
  while (st.step()) out.emplace_back(st.integer(0), st.integer(1));
  return out;
}

bool TransferIndex::hasActivity(std::int64_t chainId, const std::string& account) {
  std::lock_guard lock(mutex_);
  Stmt st(db_, "SELECT 1 FROM transfers WHERE chain_id = ? AND account = ? LIMIT 1");
  st.bind(1, chainId).bind(2, lower(account));
  return st.step();
}

}  // namespace velkor::chain
