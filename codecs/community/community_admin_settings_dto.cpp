/*
 * Reads a community's admin settings through a one-row table; without the key the flag stays
 * false. `toCommunityDto` reaches this reader through its "adminSettings" row.
 */
#include "codecs/community/community_admin_settings_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

constexpr codecs::LenientField<CommunityAdminSettingsDto> kFields[] = {
    {"pinMessageAllMembersEnabled",
     codecs::boolField<&CommunityAdminSettingsDto::pinMessageAllMembersEnabled>},
};

}  // namespace

CommunityAdminSettingsDto toCommunityAdminSettingsDto(const nlohmann::ordered_json& value) {
  CommunityAdminSettingsDto settings;
  codecs::readLenientFields<CommunityAdminSettingsDto>(value, kFields, settings);
  return settings;
}

}  // namespace velkor::community
