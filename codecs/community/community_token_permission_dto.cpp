/*
 * Reads one token permission: a table fills the fields, with custom rows for the type and the
 * criteria, and a last step lets "key" decide the id. Exceptions from the custom rows reach the
 * caller.
 */
#include "codecs/community/community_token_permission_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using Json = nlohmann::ordered_json;

void readType(const Json& value, CommunityTokenPermissionDto& permission) {
  permission.type = toTokenPermissionType(codecs::lenientEnumNumber(value));
}

void readCriteria(const Json& value, CommunityTokenPermissionDto& permission) {
  // `size()` works for every JSON kind (a string gives 1), so a wrong kind still gets to
  // `requireArray`, which throws.
  permission.tokenCriteria.reserve(value.size());
  for (const Json& criterion : codecs::requireArray(value, "token_criteria")) {
    permission.tokenCriteria.push_back(codecs::toTokenCriteriaDto(criterion));
  }
}

constexpr codecs::LenientField<CommunityTokenPermissionDto> kFields[] = {
    {"id", codecs::textField<&CommunityTokenPermissionDto::id>},
    {"is_private", codecs::boolField<&CommunityTokenPermissionDto::isPrivate>},
    {"type", readType},
    {"token_criteria", readCriteria},
    {"chat_ids", codecs::textListField<&CommunityTokenPermissionDto::chatIds>},
};

}  // namespace

CommunityTokenPermissionDto toCommunityTokenPermissionDto(const Json& value) {
  CommunityTokenPermissionDto permission;
  codecs::readLenientFields<CommunityTokenPermissionDto>(value, kFields, permission);
  // The screens' permission editor names the permission under "key".
  if (const Json* key = codecs::lenientMember(value, "key")) {
    // Has to follow the table, which would otherwise overwrite it: "id" of "a" with "key" of "b"
    // ends as "b".
    permission.id = codecs::lenientText(*key);
  }
  return permission;
}

}  // namespace velkor::community
