// fleets.json as the core foundation reads it at start. A text is either
// refused whole with a FleetConfigurationError or read; a read file answers
// every fleet and node kind with its nodes or FleetNotFoundError, and each
// version's history nodes are exactly the nodes of its own kind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/core/fleets/fleet_configuration.h"

namespace {

using velkor::core::Fleet;
using velkor::core::FleetConfiguration;
using velkor::core::FleetNodes;

void sameNodes(const FleetConfiguration& config, Fleet fleet, bool v2) {
  const auto history = config.getMailservers(fleet, v2);
  const auto nodes = config.getNodes(fleet, v2 ? FleetNodes::ZuvoStore : FleetNodes::Mailservers);
  if (history.size() != nodes.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<FleetConfiguration> config;
  try {
    config = std::make_unique<FleetConfiguration>(text);
  } catch (const velkor::core::FleetConfigurationError&) {
    return 0;
  }
  for (int f = 0; f <= static_cast<int>(Fleet::VelkorProd); ++f) {
    const auto fleet = static_cast<Fleet>(f);
    try {
      for (int k = 0; k <= static_cast<int>(FleetNodes::ZuvoStore); ++k) {
        (void)config->getNodes(fleet, static_cast<FleetNodes>(k));
      }
      sameNodes(*config, fleet, true);
      sameNodes(*config, fleet, false);
    } catch (const velkor::core::FleetNotFoundError&) {
    }
  }
  return 0;
}
