#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// The transfers seen on the local chains, one row per account side, in a
// SQLite file of its own (apart from the profile store, so indexing never
// waits for the store's lock). Pages are read newest first through the
// primary key, so a page costs the same whatever the history's length.
namespace velkor::chain {

struct IndexedTransfer {
  std::string account;  // the side this row belongs to, lower-case
  std::int64_t block = 0;
  std::int64_t seq = 0;  // order inside the block
  std::int64_t timestamp = 0;
  std::string txHash;
  std::string record;  // the transfer object as the history method answers it
};

class TransferIndex {
 public:
  // Opens or creates the file; throws std::runtime_error.
  explicit TransferIndex(const std::filesystem::path& file);
  ~TransferIndex();
  TransferIndex(const TransferIndex&) = delete;
  TransferIndex& operator=(const TransferIndex&) = delete;

  // The last indexed block of a chain, or -1. A chain whose genesis changed
  // (the local chain was made anew) loses its rows first.
  std::int64_t beginChain(std::int64_t chainId, const std::string& genesis);
  // Adds rows and moves the chain's mark to lastBlock, in one transaction.
  void add(std::int64_t chainId, const std::vector<IndexedTransfer>& rows, std::int64_t lastBlock);
  // Newest first; with toBlock only rows of that block or older.
  [[nodiscard]] std::vector<std::string> page(std::int64_t chainId, const std::string& account,
                                              std::optional<std::int64_t> toBlock, int limit);
  // Blocks (with their time) in which the account had a transfer, oldest first.
  [[nodiscard]] std::vector<std::pair<std::int64_t, std::int64_t>> activity(
      std::int64_t chainId, const std::string& account, std::int64_t sinceTimestamp);
  [[nodiscard]] bool hasActivity(std::int64_t chainId, const std::string& account);

 private:
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace velkor::chain
