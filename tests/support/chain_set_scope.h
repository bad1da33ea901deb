#pragma once

#include <cstdint>
#include <vector>

#include "support/chains_manifest_scope.h"
#include "support/local_chains.h"

namespace velkor::test {

// A chain set of the test's own, which the backend uses (VELKOR_CHAINS) while
// this lives; the shared set comes back after. For a test that holds blocks
// or otherwise changes how a chain behaves for everyone on it.
class ChainSetScope {
 public:
  explicit ChainSetScope(const std::vector<std::int64_t>& chainIds) : chains_(chainIds) {}
  ChainSetScope(const ChainSetScope&) = delete;
  ChainSetScope& operator=(const ChainSetScope&) = delete;

  [[nodiscard]] LocalChains& chains() { return chains_; }

 private:
  LocalChains chains_;
  // Named once the chains run; the shared set named again before they stop.
  ChainsManifestScope manifest_{chains_.manifest().string()};
};

}  // namespace velkor::test
