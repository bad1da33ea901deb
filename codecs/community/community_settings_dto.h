#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace velkor::community {

// The user's local settings of one community.
struct CommunitySettingsDto {
  std::string id;  // key "communityId"
  bool historyArchiveSupportEnabled = false;
  std::vector<std::string> categoriesMuted;  // not read; kept by the service

  friend bool operator==(const CommunitySettingsDto&, const CommunitySettingsDto&) = default;
};

[[nodiscard]] CommunitySettingsDto toCommunitySettingsDto(const nlohmann::ordered_json& value);

// Each element of a reply's "result" array; a "result" that is no array
// gives none. Throws codecs::JsonKeyError when the reply is no object or
// lacks "result".
[[nodiscard]] std::vector<CommunitySettingsDto> parseCommunitiesSettings(
    const nlohmann::ordered_json& response);

}  // namespace velkor::community
