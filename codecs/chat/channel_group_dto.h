#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/chat/category.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/chat_member.h"
#include "codecs/chat/community_images.h"
#include "codecs/chat/permission.h"
#include "codecs/enums/channel_group_type.h"

namespace velkor::chat {

using ChannelGroupType = codecs::ChannelGroupType;

// One section of the chat screens: the personal group of the user's own
// chats, or one community. A plain value kept by the chat service.
struct ChannelGroupDto {
  std::string id;  // set by the caller: the community id, or the user's key
  ChannelGroupType channelGroupType = ChannelGroupType::unknown;
  MemberRole memberRole = MemberRole::None;
  bool verified = false;
  std::string name;
  std::string ensName;  // not read from JSON
  std::string description;
  std::string introMessage;
  std::string outroMessage;
  std::vector<ChatDto> chats;
  std::vector<Category> categories;
  CommunityImages images;
  Permission permissions;
  std::vector<ChatMember> members;
  bool canManageUsers = false;
  std::string color;
  bool muted = false;
  bool historyArchiveSupportEnabled = false;  // not read from JSON
  bool pinMessageAllMembersEnabled = false;   // not read from JSON
  std::vector<std::string> bannedMembersIds;
  bool encrypted = false;
  std::int64_t unviewedMessagesCount = 0;
  std::int64_t unviewedMentionsCount = 0;

  friend bool operator==(const ChannelGroupDto&, const ChannelGroupDto&) = default;
};

// Reads one group of the backend's channel-group map, with an empty `id`.
// Public chats are left out. Throws for a "memberRole" outside 0..4, a
// "chats" or "categories" that is not an object (codecs::JsonKindError), a
// "channelGroupType" text that names no kind (codecs::EnumValueError:
// "Invalid enum value: " and the text) and whatever a chat or member fails
// with.
[[nodiscard]] ChannelGroupDto toChannelGroupDto(const nlohmann::ordered_json& value);

}  // namespace velkor::chat
