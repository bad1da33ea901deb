/*
 * Fills the response from JSON by a two-key table. The satisfied flag is read from its own key,
 * not worked out from the permissions map, whose entries go through toCheckPermissionsResultDto.
 */
#include "codecs/community/view_only_or_view_and_post_permissions_response_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using Dto = ViewOnlyOrViewAndPostPermissionsResponseDto;

constexpr codecs::LenientField<Dto> kFields[] = {
    {"satisfied", codecs::boolField<&Dto::satisfied>},
    {"permissions", codecs::mapField<&Dto::permissions, &toCheckPermissionsResultDto>},
};

}  // namespace

ViewOnlyOrViewAndPostPermissionsResponseDto toViewOnlyOrViewAndPostPermissionsResponseDto(
    const nlohmann::ordered_json& value) {
  Dto response;
  codecs::readLenientFields<Dto>(value, kFields, response);
  return response;
}

}  // namespace velkor::community
