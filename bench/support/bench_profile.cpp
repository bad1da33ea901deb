/*
 * Gives benches a fleet configuration and a freshly logged-in profile, talking to the backend
 * library directly and not through the app controller.
 */
#include "support/bench_profile.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/libvelkor/standin_profile.h"
#include "support/fast_kdf.h"

namespace velkor::bench {

const core::FleetConfiguration& shippedFleets() {
  // Initialized on the first call only, so later calls return the same object without reading the
  // file.
  static const auto configuration = [] {
    std::ifstream in(std::filesystem::path(VELKOR_SOURCE_DIR) / "platform" / "fleets.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::make_unique<core::FleetConfiguration>(text.str());
  }();
  return *configuration;
}

void logInFreshProfile(const std::string& folder) {
  VelkorTestReset();
  VelkorTestSetKdfCost(test::kFastKdfCost);
  // OpenAccounts takes a mutable char pointer, hence the copy.
  std::string dir = folder;
  Free(OpenAccounts(dir.data()));
  (void)test::makeProfile("Bench", "bench password");
  VelkorTestFlushSignals();
}

}  // namespace velkor::bench
