/*
 * Reads one membership request through a key table, with "state" as an integer and the other keys
 * as text. No row maps the state to an enum, so a number without a name here is still carried on.
 * Missing keys leave empty text or state 0.
 */
#include "codecs/community/community_membership_request_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using codecs::textField;

constexpr codecs::LenientField<CommunityMembershipRequestDto> kFields[] = {
    {"id", textField<&CommunityMembershipRequestDto::id>},
    {"publicKey", textField<&CommunityMembershipRequestDto::publicKey>},
    {"chatId", textField<&CommunityMembershipRequestDto::chatId>},
    {"communityId", textField<&CommunityMembershipRequestDto::communityId>},
    {"state", codecs::intField<&CommunityMembershipRequestDto::state>},
    {"our", textField<&CommunityMembershipRequestDto::our>},
};

}  // namespace

CommunityMembershipRequestDto toCommunityMembershipRequestDto(const nlohmann::ordered_json& value) {
  CommunityMembershipRequestDto request;
  codecs::readLenientFields<CommunityMembershipRequestDto>(value, kFields, request);
  return request;
}

}  // namespace velkor::community
