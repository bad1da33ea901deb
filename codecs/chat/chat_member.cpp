/*
 * Builds chat members from three JSON shapes: an element of a group chat's array, an entry of a
 * chat's keyed object, and an entry of a community or channel group. They differ in where the id
 * comes from, what a missing "joined" means and how the role is encoded.
 */
#include "codecs/chat/chat_member.h"

#include <algorithm>
#include <vector>

#include "codecs/lenient_fields.h"

namespace velkor::chat {

using codecs::lenientMember;

// The range check comes before the cast, so an unknown number never becomes a MemberRole.
MemberRole toMemberRole(std::int64_t number) {
  return static_cast<MemberRole>(codecs::inRangeOrThrow(number, 0, 4));
}

ChatMember toGroupChatMember(const nlohmann::ordered_json& value) {
  const auto& admin = codecs::requireMember(value, "admin");
  ChatMember member;
  if (const auto* id = lenientMember(value, "id")) member.id = codecs::lenientText(*id);
  member.role = codecs::lenientBool(admin) ? MemberRole::Owner : MemberRole::None;
  // Joined unless the entry says it was added and has not joined yet.
  const auto* joined = lenientMember(value, "joined");
  member.joined = joined == nullptr || codecs::lenientBool(*joined);
  return member;
}

// A missing "joined" means not joined here, the opposite of toGroupChatMember.
ChatMember toChatMember(const nlohmann::ordered_json& value, const std::string& key) {
  ChatMember member;
  member.id = key;
  if (const auto* joined = lenientMember(value, "joined"))
    member.joined = codecs::lenientBool(*joined);
  if (const auto* role = lenientMember(value, "role")) {
    member.role = toMemberRole(codecs::lenientEnumNumber(*role));
  }
  return member;
}

ChatMember toChannelMember(const nlohmann::ordered_json& value, const std::string& publicKey,
                           bool joined) {
  ChatMember member;
  member.id = publicKey;
  member.joined = joined;
  const auto* roles = lenientMember(value, "roles");
  if (roles == nullptr) return member;
  std::vector<std::int64_t> numbers;
  numbers.reserve(roles->size());
  for (const auto& role : codecs::requireArray(*roles, "roles"))
    numbers.push_back(codecs::lenientInt(role));
  const auto holds = [&](MemberRole role) {
    return std::find(numbers.begin(), numbers.end(), static_cast<std::int64_t>(role)) !=
           numbers.end();
  };
  // Goes from the highest role down and stops at the first one held: a member with Admin and
  // ModerateContent becomes Admin. Numbers matching none of the four are ignored rather than
  // rejected, and with no match the role stays None.
  for (const MemberRole role : {MemberRole::Owner, MemberRole::Admin, MemberRole::ManageUsers,
                                MemberRole::ModerateContent}) {
    if (holds(role)) {
      member.role = role;
      break;
    }
  }
  return member;
}

}  // namespace velkor::chat
