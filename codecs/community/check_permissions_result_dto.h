#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace velkor::community {

// Whether each criterion of one permission is met, in criterion order.
struct CheckPermissionsResultDto {
  std::vector<bool> criteria;

  friend bool operator==(const CheckPermissionsResultDto&,
                         const CheckPermissionsResultDto&) = default;
};

[[nodiscard]] CheckPermissionsResultDto toCheckPermissionsResultDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
