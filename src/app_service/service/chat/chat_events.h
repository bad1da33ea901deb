#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/chat_member.h"
#include "codecs/message/message_dto.h"

// The chat service's events and their payloads. Each event always carries one
// record: ChatArgs for "chatAddedOrUpdated", "chatHistoryCleared",
// "messageSendingFailed", "channelLeft", "chatMuted" and "chatUnmuted";
// a plain Args for "channelGroupsLoadingFailed"; the record named after the
// event for the others ("switchToOrCreateOneToOneChat": CreateOneToOneChatArgs,
// "groupChatDetailsUpdated": ChatUpdateDetailsArgs, "chatMemberAdded":
// ChatMembersAddedArgs).
namespace velkor::chat {

inline constexpr std::string_view kEventChannelGroupsLoaded = "channelGroupsLoaded";
inline constexpr std::string_view kEventChannelGroupsLoadingFailed = "channelGroupsLoadingFailed";
inline constexpr std::string_view kEventChatAddedOrUpdated = "chatAddedOrUpdated";
inline constexpr std::string_view kEventChatUpdate = "chatUpdate";
inline constexpr std::string_view kEventChatMembersChanged = "chatMembersChanged";
inline constexpr std::string_view kEventChatHistoryCleared = "chatHistoryCleared";
inline constexpr std::string_view kEventChatCreated = "chatCreated";
inline constexpr std::string_view kEventMessageSendingSuccess = "messageSendingSuccess";
inline constexpr std::string_view kEventMessageSendingFailed = "messageSendingFailed";
inline constexpr std::string_view kEventSwitchToOrCreateOneToOneChat =
    "switchToOrCreateOneToOneChat";
inline constexpr std::string_view kEventChannelLeft = "channelLeft";
inline constexpr std::string_view kEventChatMuted = "chatMuted";
inline constexpr std::string_view kEventChatUnmuted = "chatUnmuted";
inline constexpr std::string_view kEventChatRenamed = "chatRenamed";
inline constexpr std::string_view kEventGroupChatDetailsUpdated = "groupChatDetailsUpdated";
inline constexpr std::string_view kEventChatMemberAdded = "chatMemberAdded";
inline constexpr std::string_view kEventChatMemberRemoved = "chatMemberRemoved";
inline constexpr std::string_view kEventChatMemberUpdated = "chatMemberUpdated";
// "messageDeleted" carries the message service's MessageDeletedArgs.

struct ChatArgs : core::Args {
  std::string communityId;
  std::string chatId;
};

struct ChannelGroupsArgs : core::Args {
  std::vector<ChannelGroupDto> channelGroups;
};

struct ChatCreatedArgs : core::Args {
  ChatDto chat;
};

struct ChatMembersAddedArgs : core::Args {
  std::string chatId;
  std::vector<std::string> ids;
};

struct ChatMemberRemovedArgs : core::Args {
  std::string chatId;
  std::string id;
};

struct ChatMemberUpdatedArgs : core::Args {
  std::string chatId;
  std::string id;
  MemberRole role = MemberRole::None;
  bool joined = false;
};

struct ChatMembersChangedArgs : core::Args {
  std::string chatId;
  std::vector<ChatMember> members;
};

struct ChatUpdateArgs : core::Args {
  std::vector<ChatDto> chats;
};

struct ChatRenameArgs : core::Args {
  std::string id;
  std::string newName;
};

struct ChatUpdateDetailsArgs : core::Args {
  std::string id;
  std::string newName;
  std::string newColor;
  std::string newImage;
};

struct CreateOneToOneChatArgs : ChatArgs {
  std::string ensName;
};

struct MessageSendingSuccessArgs : core::Args {
  ChatDto chat;
  message::MessageDto message;
};

}  // namespace velkor::chat
