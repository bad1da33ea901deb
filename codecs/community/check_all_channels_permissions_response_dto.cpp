/*
 * Reads the permissions of a community's channels: the single table row hands each entry under
 * "channels" to `toCheckChannelPermissionsResponseDto`, keyed as in the JSON. Without "channels"
 * the map stays empty.
 */
#include "codecs/community/check_all_channels_permissions_response_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using Dto = CheckAllChannelsPermissionsResponseDto;

constexpr codecs::LenientField<Dto> kFields[] = {
    {"channels", codecs::mapField<&Dto::channels, &toCheckChannelPermissionsResponseDto>},
};

}  // namespace

CheckAllChannelsPermissionsResponseDto toCheckAllChannelsPermissionsResponseDto(
    const nlohmann::ordered_json& value) {
  Dto response;
  codecs::readLenientFields<Dto>(value, kFields, response);
  return response;
}

}  // namespace velkor::community
