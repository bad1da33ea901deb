#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace velkor::test {

// A set of local chains of a test's own (platform/chain/chains.js), for a
// test that stops or restarts a chain; every other wallet test shares the
// set that ctest starts (VELKOR_CHAINS). Stopped when the object goes, and
// ending by themselves should the test program die first.
class LocalChains {
 public:
  // Starts and seeds the listed chains; fails the test (and throws) when
  // they do not come up.
  explicit LocalChains(const std::vector<std::int64_t>& chainIds);
  ~LocalChains();
  LocalChains(const LocalChains&) = delete;
  LocalChains& operator=(const LocalChains&) = delete;

  [[nodiscard]] std::filesystem::path manifest() const { return dir_->path() / "chains.json"; }
  // Stops one chain (its state stays); start() brings back what is stopped,
  // on its old port when that is free, and rewrites chains.json.
  void stop(std::int64_t chainId);
  void start();

 private:
  void run(const std::string& command, const std::string& extra = "");
  // Ties the processes started to this test program: they end with it.
  static std::string owned();
  std::unique_ptr<TempDir> dir_;
  std::string chains_;
};

}  // namespace velkor::test
