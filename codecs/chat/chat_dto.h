#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/chat/chat_member.h"
#include "codecs/chat/chat_type.h"
#include "codecs/chat/last_message.h"
#include "codecs/chat/permission.h"

namespace velkor::chat {

// One chat: a one-to-one chat, a group chat or a community channel. A plain
// value; the chat service keeps them and hands out copies.
struct ChatDto {
  std::string id;  // a community chat's id starts with its community's id
  std::string name;
  std::string description;
  std::string color;
  std::string emoji;
  bool active = false;
  ChatType chatType = ChatType::Unknown;
  std::int64_t timestamp = 0;
  std::int64_t lastClockValue = 0;
  std::int64_t deletedAtClockValue = 0;
  std::int64_t readMessagesAtClockValue = 0;
  std::int64_t unviewedMessagesCount = 0;
  std::int64_t unviewedMentionsCount = 0;
  std::vector<ChatMember> members;
  std::string alias;
  std::string icon;  // "image", kept for group chats only
  bool muted = false;
  std::string communityId;
  std::string profile;
  std::int64_t joined = 0;
  std::int64_t syncedTo = 0;
  std::int64_t syncedFrom = 0;
  std::int64_t firstMessageTimestamp = 0;  // 0: unknown yet, 1: none to fetch
  bool canPost = false;
  std::int64_t position = 0;
  std::string categoryId;
  bool highlight = false;
  Permission permissions;
  LastMessage lastMessage;  // empty when the chat has none

  friend bool operator==(const ChatDto&, const ChatDto&) = default;
};

// Reads one chat. Throws std::out_of_range for a "chatType" outside 0..6 or
// a member "role" outside 0..4, codecs::JsonKeyError for a "members" array
// element without "admin". A chat whose "communityId" is not contained in
// its id gets the community id in front.
[[nodiscard]] ChatDto toChatDto(const nlohmann::ordered_json& value);

// Reads one channel of the community `communityId`: a CommunityChat whose
// id holds the community id exactly once, in front.
[[nodiscard]] ChatDto toChatDto(const nlohmann::ordered_json& value,
                                const std::string& communityId);

// Whether older history of the chat can still be fetched from the network:
// always for chats outside communities; for a community chat unless its
// first message is known (1: none) or already within the synced span.
[[nodiscard]] bool hasMoreMessagesToRequest(const ChatDto& chat, std::int64_t syncedFrom);
[[nodiscard]] bool hasMoreMessagesToRequest(const ChatDto& chat);

}  // namespace velkor::chat
