#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

#include "codecs/community/check_channel_permissions_response_dto.h"

namespace velkor::community {

// The backend's answer for every channel of a community, by chat id. The
// community service caches it in `CommunityDto::channelPermissions`.
struct CheckAllChannelsPermissionsResponseDto {
  std::unordered_map<std::string, CheckChannelPermissionsResponseDto> channels;

  friend bool operator==(const CheckAllChannelsPermissionsResponseDto&,
                         const CheckAllChannelsPermissionsResponseDto&) = default;
};

[[nodiscard]] CheckAllChannelsPermissionsResponseDto toCheckAllChannelsPermissionsResponseDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
