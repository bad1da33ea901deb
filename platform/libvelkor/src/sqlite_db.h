#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velkor::standin {

class DbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Database;

// A prepared statement of a Database's; values are always bound, never
// spliced into SQL.
class Statement {
 public:
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t value);
  Statement& bindBlob(int index, std::span<const std::uint8_t> blob);
  Statement& bindNull(int index);

  // Ready to run again with new values (for loops over many rows).
  Statement& reset();

  // True while a row is available.
  [[nodiscard]] bool step();
  void run();

  [[nodiscard]] std::string text(int column) const;
  [[nodiscard]] std::int64_t integer(int column) const;
  [[nodiscard]] std::vector<std::uint8_t> blob(int column) const;
  [[nodiscard]] bool isNull(int column) const;

 private:
  friend class Database;
  // One of `owner`'s, handed back to it when done.
  Statement(Database& owner, sqlite3_stmt* stmt, std::string sql);

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  Database* owner_ = nullptr;
  std::string sql_;
};

// One SQLite connection; the owner serialises access.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void exec(std::string_view sql);
  // A statement of `sql`, one prepared before for the same text when one is
  // free: the stores ask for the same few statements again and again, and
  // parsing each anew cost more than running it.
  [[nodiscard]] Statement prepare(std::string_view sql);
  [[nodiscard]] std::int64_t changes() const;
  // Runs `make` until a call with `name` has ended without throwing and
  // outside a transaction: a store's tables are made once per connection,
  // not again by each store made over it (one per call of the backend's).
  void once(std::string_view name, const std::function<void()>& make);

 private:
  friend class Statement;
  void giveBack(std::string sql, sqlite3_stmt* stmt) noexcept;

  sqlite3* db_ = nullptr;
  std::mutex idleMutex_;
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
  std::mutex doneMutex_;
  std::unordered_set<std::string> done_;
};

// Runs the statements between construction and commit() as one transaction;
// rolls back when left without commit.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace velkor::standin
