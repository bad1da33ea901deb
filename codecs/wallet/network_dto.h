#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/json_values.h"
#include "codecs/record_reader.h"
#include "logging/logger.h"

namespace velkor::codecs {

// One chain as the network service knows it; held by shared reference (a
// reference may be absent). Read from the backend's chain list and from the
// networks nested in route legs; written for route legs and the add-chain
// call.
struct NetworkDto {
  std::int64_t chainId = 0;
  std::int64_t nativeCurrencyDecimals = 0;
  std::int64_t layer = 0;
  std::string chainName;
  std::string rpcURL;
  std::string fallbackURL;
  std::string blockExplorerURL;
  std::string iconURL;
  std::string nativeCurrencyName;
  std::string nativeCurrencySymbol;
  bool isTest = false;
  bool enabled = false;
  std::string chainColor;
  std::string shortName;

  friend bool operator==(const NetworkDto&, const NetworkDto&) = default;
};

// The backend spells the address keys "rpcUrl"; our own writers (and the
// add-chain call) spell them "rpcURL". Both are read, so a network written
// here and read back keeps its addresses.
template <>
struct RecordFields<NetworkDto> {
  static constexpr std::string_view typeName = "NetworkDto";
  static constexpr std::array<FieldEntry<NetworkDto>, 18> fields{{
      {"chainId", &readMember<&NetworkDto::chainId>},
      {"nativeCurrencyDecimals", &readMember<&NetworkDto::nativeCurrencyDecimals>},
      {"layer", &readMember<&NetworkDto::layer>},
      {"chainName", &readMember<&NetworkDto::chainName>},
      {"rpcUrl", &readMember<&NetworkDto::rpcURL>},
      {"fallbackUrl", &readMember<&NetworkDto::fallbackURL>},
      {"blockExplorerUrl", &readMember<&NetworkDto::blockExplorerURL>},
      {"iconUrl", &readMember<&NetworkDto::iconURL>},
      {"nativeCurrencyName", &readMember<&NetworkDto::nativeCurrencyName>},
      {"nativeCurrencySymbol", &readMember<&NetworkDto::nativeCurrencySymbol>},
      {"isTest", &readMember<&NetworkDto::isTest>},
      {"enabled", &readMember<&NetworkDto::enabled>},
      {"chainColor", &readMember<&NetworkDto::chainColor>},
      {"shortName", &readMember<&NetworkDto::shortName>},
      {"rpcURL", &readMember<&NetworkDto::rpcURL>, 4},
      {"fallbackURL", &readMember<&NetworkDto::fallbackURL>, 5},
      {"blockExplorerURL", &readMember<&NetworkDto::blockExplorerURL>, 6},
      {"iconURL", &readMember<&NetworkDto::iconURL>, 7},
  }};
};

// Reads the chain list (a JSON array; a null element is an absent entry).
// Keys a network does not have are skipped. A network that cannot be read is
// logged at WARN and left out; text that is no array of values fails.
[[nodiscard]] std::vector<std::shared_ptr<NetworkDto>> readNetworks(
    std::string_view text, const logging::Logger& log = logging::Logger{""});

// Reads one network (route legs); the text null gives no network. Keys a
// network does not have are skipped. Throws SerializationError.
[[nodiscard]] std::shared_ptr<NetworkDto> readNetwork(std::string_view text);

// The network object: the fourteen keys in field order, the address keys
// spelled "rpcURL", "fallbackURL", "blockExplorerURL", "iconURL".
[[nodiscard]] Json toJson(const NetworkDto& network);

}  // namespace velkor::codecs
