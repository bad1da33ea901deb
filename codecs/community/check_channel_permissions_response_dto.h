#pragma once

#include <nlohmann/json_fwd.hpp>

#include "codecs/community/view_only_or_view_and_post_permissions_response_dto.h"

namespace velkor::community {

// The backend's answer what the user may do in one channel.
struct CheckChannelPermissionsResponseDto {
  ViewOnlyOrViewAndPostPermissionsResponseDto viewOnlyPermissions;
  ViewOnlyOrViewAndPostPermissionsResponseDto viewAndPostPermissions;

  friend bool operator==(const CheckChannelPermissionsResponseDto&,
                         const CheckChannelPermissionsResponseDto&) = default;
};

[[nodiscard]] CheckChannelPermissionsResponseDto toCheckChannelPermissionsResponseDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
