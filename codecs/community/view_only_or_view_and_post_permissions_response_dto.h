#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

#include "codecs/community/check_permissions_result_dto.h"

namespace velkor::community {

// Whether the user meets the view-only, or the view-and-post, permissions of
// one channel.
struct ViewOnlyOrViewAndPostPermissionsResponseDto {
  bool satisfied = false;
  std::unordered_map<std::string, CheckPermissionsResultDto> permissions;  // by permission id

  friend bool operator==(const ViewOnlyOrViewAndPostPermissionsResponseDto&,
                         const ViewOnlyOrViewAndPostPermissionsResponseDto&) = default;
};

[[nodiscard]] ViewOnlyOrViewAndPostPermissionsResponseDto
toViewOnlyOrViewAndPostPermissionsResponseDto(const nlohmann::ordered_json& value);

}  // namespace velkor::community
