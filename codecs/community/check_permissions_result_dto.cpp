/*
 * Reads one permission's criterion results from "criteria", converting each element with
 * `lenientBool`. The results carry no ids, so a position in the list is the sole link to its
 * criterion.
 */
#include "codecs/community/check_permissions_result_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

constexpr codecs::LenientField<CheckPermissionsResultDto> kFields[] = {
    {"criteria", codecs::listField<&CheckPermissionsResultDto::criteria, &codecs::lenientBool>},
};

}  // namespace

CheckPermissionsResultDto toCheckPermissionsResultDto(const nlohmann::ordered_json& value) {
  CheckPermissionsResultDto result;
  codecs::readLenientFields<CheckPermissionsResultDto>(value, kFields, result);
  return result;
}

}  // namespace velkor::community
