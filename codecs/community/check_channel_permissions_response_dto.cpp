#include "codecs/community/check_channel_permissions_response_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using Dto = CheckChannelPermissionsResponseDto;

// Each member is read only when it is an object; the reader gives the empty
// record for anything else.
constexpr codecs::LenientField<Dto> kFields[] = {
    {"viewOnlyPermissions", codecs::recordField<&Dto::viewOnlyPermissions,
                                                &toViewOnlyOrViewAndPostPermissionsResponseDto>},
    {"viewAndPostPermissions", codecs::recordField<&Dto::viewAndPostPermissions,
                                                   &toViewOnlyOrViewAndPostPermissionsResponseDto>},
};

}  // namespace

CheckChannelPermissionsResponseDto toCheckChannelPermissionsResponseDto(
    const nlohmann::ordered_json& value) {
  Dto response;
  codecs::readLenientFields<Dto>(value, kFields, response);
  return response;
}

}  // namespace velkor::community
