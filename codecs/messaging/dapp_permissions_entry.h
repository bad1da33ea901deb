#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/json_values.h"

namespace velkor::codecs {

// The record of the add-dapp-permissions call: every permission the dapp keeps for the address.
struct DappPermissionsEntry {
  std::string dapp;
  std::string address;
  std::vector<std::string> permissions;

  friend bool operator==(const DappPermissionsEntry&, const DappPermissionsEntry&) = default;
};

// {"dapp", "address", "permissions"} in that order, every key always written.
[[nodiscard]] Json toJson(const DappPermissionsEntry& record);

}  // namespace velkor::codecs
