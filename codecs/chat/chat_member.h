#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "codecs/enums/member_role.h"

namespace velkor::chat {

using MemberRole = codecs::MemberRole;

// One member of a chat, a channel group or a community.
struct ChatMember {
  std::string id;  // public key
  bool joined = false;
  MemberRole role = MemberRole::None;

  friend bool operator==(const ChatMember&, const ChatMember&) = default;
};

// The role of a backend number; std::out_of_range outside 0..4.
[[nodiscard]] MemberRole toMemberRole(std::int64_t number);

// One element of a chat's "members" array: "id", and the required bool
// "admin" (true: Owner). Always joined. Throws codecs::JsonKeyError naming
// "admin" when the element lacks it.
[[nodiscard]] ChatMember toGroupChatMember(const nlohmann::ordered_json& value);

// One entry of a chat's "members" object, keyed by the member's public key:
// "joined" and "role" (0..4, else std::out_of_range).
[[nodiscard]] ChatMember toChatMember(const nlohmann::ordered_json& value, const std::string& key);

// One member entry of a community or channel group. The role comes from the
// numbers in "roles" (Owner before Admin before ManageUsers before
// ModerateContent); a "roles" that is not an array throws
// codecs::JsonKindError.
[[nodiscard]] ChatMember toChannelMember(const nlohmann::ordered_json& value,
                                         const std::string& publicKey, bool joined);

}  // namespace velkor::chat
