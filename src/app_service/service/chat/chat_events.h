#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/chat_member.h"
#include "codecs/message/message_dto.h"

// The chat service's events and their payloads; each event always carries
// the one record named beside it.
namespace velkor::chat {

inline constexpr std::string_view kEventChannelGroupsLoaded = "channelGroupsLoaded";  // ChannelGroupsArgs
inline constexpr std::string_view kEventChannelGroupsLoadingFailed = "channelGroupsLoadingFailed";  // Args
inline constexpr std::string_view kEventChatAddedOrUpdated = "chatAddedOrUpdated";  // ChatArgs
inline constexpr std::string_view kEventChatUpdate = "chatUpdate";                  // ChatUpdateArgs
inline constexpr std::string_view kEventChatMembersChanged = "chatMembersChanged";  // ChatMembersChangedArgs
inline constexpr std::string_view kEventChatHistoryCleared = "chatHistoryCleared";  // ChatArgs
inline constexpr std::string_view kEventChatCreated = "chatCreated";                // ChatCreatedArgs
inline constexpr std::string_view kEventMessageSendingSuccess = "messageSendingSuccess";  // MessageSendingSuccessArgs
inline constexpr std::string_view kEventMessageSendingFailed = "messageSendingFailed";  // ChatArgs
inline constexpr std::string_view kEventSwitchToOrCreateOneToOneChat = "switchToOrCreateOneToOneChat";  // CreateOneToOneChatArgs
inline constexpr std::string_view kEventChannelLeft = "channelLeft";  // ChatArgs
inline constexpr std::string_view kEventChatMuted = "chatMuted";      // ChatArgs
inline constexpr std::string_view kEventChatUnmuted = "chatUnmuted";  // ChatArgs
inline constexpr std::string_view kEventChatRenamed = "chatRenamed";  // ChatRenameArgs
inline constexpr std::string_view kEventGroupChatDetailsUpdated = "groupChatDetailsUpdated";  // ChatUpdateDetailsArgs
inline constexpr std::string_view kEventChatMemberAdded = "chatMemberAdded";      // ChatMembersAddedArgs
inline constexpr std::string_view kEventChatMemberRemoved = "chatMemberRemoved";  // ChatMemberRemovedArgs
inline constexpr std::string_view kEventChatMemberUpdated = "chatMemberUpdated";  // ChatMemberUpdatedArgs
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
