/*
 * Wraps one SQLite connection with reuse of prepared statements and scoped transactions. prepare
 * hands out an idle statement of the same text or parses a new one, and the Statement's destructor
 * clears it and gives it back, so a Statement must be gone before its Database. Failures to open,
 * prepare, step or exec throw DbError. Calls into SQLite run under an InSqlite scope, which this
 * code does not hold while it takes idleMutex_ or doneMutex_.
 */
#include "sqlite_db.h"

#include <utility>

#include "fork_guard.h"

namespace velkor::standin {

Statement::Statement(Database& owner, sqlite3_stmt* stmt, std::string sql)
    : db_(owner.db_), stmt_(stmt), owner_(&owner), sql_(std::move(sql)) {}

Statement::~Statement() {
  {
    // The reset ends a run that was left half way, and clearing the bindings keeps old values out
    // of the statement's next use.
    const InSqlite inSqlite;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  owner_->giveBack(std::move(sql_), stmt_);
}

Statement& Statement::bind(int index, std::string_view text) {
  const InSqlite inSqlite;
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end right after the call. Indexes
  // start at 1.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
  const InSqlite inSqlite;
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Statement& Statement::bindBlob(int index, std::span<const std::uint8_t> blob) {
  const InSqlite inSqlite;
  sqlite3_bind_blob(stmt_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::bindNull(int index) {
  const InSqlite inSqlite;
  sqlite3_bind_null(stmt_, index);
  return *this;
}

Statement& Statement::reset() {
  const InSqlite inSqlite;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  return *this;
}

bool Statement::step() {
  const InSqlite inSqlite;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw DbError(std::string("sql step failed: ") + sqlite3_errmsg(db_));
}

void Statement::run() {
  while (step()) {
  }
}

std::string Statement::text(int column) const {
  const InSqlite inSqlite;
  // The text is fetched before its length, because the fetch may convert the value and change its
  // byte count. SQL NULL reads as an empty string; isNull tells the two apart.
  const auto* p = sqlite3_column_text(stmt_, column);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string{};
}

std::int64_t Statement::integer(int column) const {
  const InSqlite inSqlite;
  return sqlite3_column_int64(stmt_, column);
}

std::int64_t Database::changes() const {
  const InSqlite inSqlite;
  // Counts the rows of the latest insert, update or delete on this connection, so another one in
  // between changes the answer.
  return sqlite3_changes64(db_);
}

std::vector<std::uint8_t> Statement::blob(int column) const {
  const InSqlite inSqlite;
  const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
  const int n = sqlite3_column_bytes(stmt_, column);
  return p ? std::vector<std::uint8_t>(p, p + n) : std::vector<std::uint8_t>{};
}

bool Statement::isNull(int column) const {
  const InSqlite inSqlite;
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file) {
  {
    const InSqlite inSqlite;
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      // SQLite usually gives a handle even when opening fails; its message is copied before the
      // close frees it.
      const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      db_ = nullptr;
      throw DbError("cannot open database: " + msg);
    }
    sqlite3_busy_timeout(db_, 5000);
  }
  try {
    exec("PRAGMA foreign_keys = ON");
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = NORMAL");
    // Deleted secrets must not linger in free pages.
    exec("PRAGMA secure_delete = ON");
  } catch (...) {
    // A damaged file fails here; no destructor runs for a failed constructor.
    const InSqlite inSqlite;
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

Database::~Database() {
  const InSqlite inSqlite;
  // sqlite3_close refuses to close a connection that still has unfinalized statements.
  for (auto& [sql, statements] : idle_)
    for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

Statement Database::prepare(std::string_view sql) {
  std::string text(sql);
  {
    std::lock_guard lock(idleMutex_);
    if (const auto it = idle_.find(text); it != idle_.end() && !it->second.empty()) {
      sqlite3_stmt* stmt = it->second.back();
      it->second.pop_back();
      return Statement(*this, stmt, std::move(text));
    }
  }
  const InSqlite inSqlite;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, text.data(), static_cast<int>(text.size()), &stmt, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(stmt);
    throw DbError(std::string("sql prepare failed: ") + sqlite3_errmsg(db_));
  }
  return Statement(*this, stmt, std::move(text));
}

void Database::giveBack(std::string sql, sqlite3_stmt* stmt) noexcept {
  // A few of each text: a loop may hold several of one at once.
  constexpr std::size_t kIdleOfOneText = 4;
  try {
    std::lock_guard lock(idleMutex_);
    auto& statements = idle_[std::move(sql)];
    // With five statements of one text in use, the last one given back finds four idle and is
    // finalized below, as is one whose bookkeeping threw.
    if (statements.size() < kIdleOfOneText) {
      statements.push_back(stmt);
      return;
    }
  } catch (...) {
  }
  const InSqlite inSqlite;
  sqlite3_finalize(stmt);
}

void Database::exec(std::string_view sql) {
  const InSqlite inSqlite;
  char* err = nullptr;
  // The copy adds the terminating zero that sqlite3_exec needs and a string_view may lack.
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    throw DbError("sql failed: " + msg);
  }
}

void Database::once(std::string_view name, const std::function<void()>& make) {
  {
    const std::lock_guard lock(doneMutex_);
    if (done_.contains(std::string(name))) return;
  }
  // Made outside the lock: two first calls at once both make, which the
  // makers' "IF NOT EXISTS" allows.
  make();
  // Made inside a transaction, the tables may still be rolled back.
  if (const InSqlite inSqlite; sqlite3_get_autocommit(db_) == 0) return;
  const std::lock_guard lock(doneMutex_);
  done_.emplace(name);
}

// IMMEDIATE takes the write lock at the start, so a busy database shows up here and not at a later
// write.
Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!done_) {
    try {
      db_.exec("ROLLBACK");
    } catch (...) {
    }
  }
}

void Transaction::commit() {
  // If COMMIT throws, done_ stays false and the destructor rolls back.
  db_.exec("COMMIT");
  done_ = true;
}

}  // namespace velkor::standin
