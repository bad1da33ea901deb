#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"
#include "codecs/wallet/network_dto.h"

namespace velkor::codecs {

// The record of the add-chain call: the fourteen fields of a network, copied
// from a NetworkDto by the network service before the call.
struct NetworkEntry {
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

  friend bool operator==(const NetworkEntry&, const NetworkEntry&) = default;
};

[[nodiscard]] NetworkEntry toNetworkEntry(const NetworkDto& network);

// The same object as a NetworkDto's: the address keys spelled "rpcURL",
// "fallbackURL", "blockExplorerURL", "iconURL".
[[nodiscard]] Json toJson(const NetworkEntry& entry);

}  // namespace velkor::codecs
