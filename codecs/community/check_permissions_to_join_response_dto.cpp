/*
 * Reads the answer to a join check by combining two other readers: each entry of "permissions"
 * goes through `toCheckPermissionsResultDto` and each element of "validCombinations" through
 * `toAccountChainIDsCombinationDto`. A missing key leaves its member at the default.
 */
#include "codecs/community/check_permissions_to_join_response_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using Dto = CheckPermissionsToJoinResponseDto;

constexpr codecs::LenientField<Dto> kFields[] = {
    {"satisfied", codecs::boolField<&Dto::satisfied>},
    {"permissions", codecs::mapField<&Dto::permissions, &toCheckPermissionsResultDto>},
    {"validCombinations",
     codecs::listField<&Dto::validCombinations, &toAccountChainIDsCombinationDto>},
};

}  // namespace

CheckPermissionsToJoinResponseDto toCheckPermissionsToJoinResponseDto(
    const nlohmann::ordered_json& value) {
  Dto response;
  codecs::readLenientFields<Dto>(value, kFields, response);
  return response;
}

}  // namespace velkor::community
