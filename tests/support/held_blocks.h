#pragma once

#include <libvelkor_testing.h>

#include <cstdint>

namespace velkor::test {

// Stops a chain's miner while it lives, so sends stay pending; mining starts
// again however the test ends, else every later send on that chain would
// wait for ever. Only on a chain set of the test's own (ChainSetScope).
class HeldBlocks {
 public:
  explicit HeldBlocks(std::int64_t chainId)
      : chainId_(chainId), held_(VelkorTestHoldBlocks(chainId, 1) == 1) {}
  ~HeldBlocks() { (void)release(); }
  HeldBlocks(const HeldBlocks&) = delete;
  HeldBlocks& operator=(const HeldBlocks&) = delete;

  [[nodiscard]] bool held() const { return held_; }
  // Mines again now; true when the chain took it.
  bool release() {
    if (!held_) return true;
    held_ = false;
    return VelkorTestHoldBlocks(chainId_, 0) == 1;
  }

 private:
  std::int64_t chainId_;
  bool held_;
};

}  // namespace velkor::test
