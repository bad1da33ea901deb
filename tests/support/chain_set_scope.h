#pragma once

#include <libvelkor_testing.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/local_chains.h"

namespace velkor::test {

// A chain set of the test's own, which the backend uses (VELKOR_CHAINS) while
// this lives; the shared set comes back after. For a test that holds blocks
// or otherwise changes how a chain behaves for everyone on it.
class ChainSetScope {
 public:
  explicit ChainSetScope(const std::vector<std::int64_t>& chainIds) : chains_(chainIds) {
    if (const char* shared = std::getenv("VELKOR_CHAINS")) {
      shared_ = shared;
      hadShared_ = true;
    }
    ::setenv("VELKOR_CHAINS", chains_.manifest().c_str(), 1);
    VelkorTestReadEnvironment();
  }
  ~ChainSetScope() {
    if (hadShared_) {
      ::setenv("VELKOR_CHAINS", shared_.c_str(), 1);
    } else {
      ::unsetenv("VELKOR_CHAINS");
    }
    VelkorTestReadEnvironment();
  }
  ChainSetScope(const ChainSetScope&) = delete;
  ChainSetScope& operator=(const ChainSetScope&) = delete;

  [[nodiscard]] LocalChains& chains() { return chains_; }

 private:
  LocalChains chains_;
  std::string shared_;
  bool hadShared_ = false;
};

}  // namespace velkor::test
