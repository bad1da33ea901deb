#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::community_tokens {

// What a new collectible contract is made with. Plain value.
struct DeploymentParameters {
  std::string name;
  std::string symbol;
  std::int64_t supply = 0;
  bool infiniteSupply = false;
  bool transferable = false;
  bool remoteSelfDestruct = false;
  std::string tokenUri;

  friend bool operator==(const DeploymentParameters&, const DeploymentParameters&) = default;
};

// The seven members in field order.
[[nodiscard]] nlohmann::ordered_json toJson(const DeploymentParameters& parameters);

}  // namespace velkor::community_tokens
