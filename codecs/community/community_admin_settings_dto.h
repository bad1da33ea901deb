/*
 * Carries the admin-chosen flag that `CommunityDto` holds as `adminSettings`; a default record has
 * it off, the same as a reply without the key.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velkor::community {

// The settings a community's admins chose.
struct CommunityAdminSettingsDto {
  bool pinMessageAllMembersEnabled = false;

  friend bool operator==(const CommunityAdminSettingsDto&,
                         const CommunityAdminSettingsDto&) = default;
};

[[nodiscard]] CommunityAdminSettingsDto toCommunityAdminSettingsDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
