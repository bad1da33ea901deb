#pragma once

#include <optional>
#include <string_view>

namespace velkor::core {

// The fleets of the messaging network, by the key they have in fleets.json
// (also the form in which other parts store a fleet).
enum class Fleet {
  Undefined = 0,  // the empty text
  EthProd,
  EthStaging,
  EthTest,
  ZuvoV2Prod,
  ZuvoV2Test,
  GoZuvoTest,
  VelkorTest,
  VelkorProd,
};

[[nodiscard]] std::string_view fleetText(Fleet fleet);
[[nodiscard]] std::optional<Fleet> parseFleet(std::string_view text);

}  // namespace velkor::core
