/*
 * Reads the per-community settings, either one record or the list in a reply's "result". The
 * archive flag read here has the same type and place as the one `toChannelGroupDto` copies out of
 * `CommunityDto::settings`.
 */
#include "codecs/community/community_settings_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

constexpr codecs::LenientField<CommunitySettingsDto> kFields[] = {
    {"communityId", codecs::textField<&CommunitySettingsDto::id>},
    {"historyArchiveSupportEnabled",
     codecs::boolField<&CommunitySettingsDto::historyArchiveSupportEnabled>},
};

}  // namespace

CommunitySettingsDto toCommunitySettingsDto(const nlohmann::ordered_json& value) {
  CommunitySettingsDto settings;
  codecs::readLenientFields<CommunitySettingsDto>(value, kFields, settings);
  return settings;
}

std::vector<CommunitySettingsDto> parseCommunitiesSettings(const nlohmann::ordered_json& response) {
  const auto& result = codecs::requireMember(response, "result");
  std::vector<CommunitySettingsDto> list;
  if (!result.is_array()) return list;
  list.reserve(result.size());
  // Keeps one record per element, in order. The loop catches nothing itself, so an exception from
  // one element would end the whole list.
  for (const auto& element : result) list.push_back(toCommunitySettingsDto(element));
  return list;
}

}  // namespace velkor::community
