#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app_service/service/dapp_permissions/dto/permission.h"

namespace velkor::dapp_permissions {

using Json = nlohmann::ordered_json;

// One dapp and address with the permissions granted for it.
struct DappDto {
  std::string name;
  std::string address;
  std::set<DappPermission> permissions;

  friend bool operator==(const DappDto&, const DappDto&) = default;
};

// Reads {"dapp", "address", "permissions"}; throws std::invalid_argument when
// the value is not an object or has no "permissions".
[[nodiscard]] DappDto toDapp(const Json& value);

}  // namespace velkor::dapp_permissions
