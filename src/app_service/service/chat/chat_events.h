#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/chat_member.h"
#include "codecs/message/message_dto.h"

// The chat service's events and their payloads. Each event always carries the
// one record its constant names: ChatArgs for "chatAddedOrUpdated",
// "chatHistoryCleared", "messageSendingFailed", "channelLeft", "chatMuted" and
// "chatUnmuted"; nothing for "channelGroupsLoadingFailed"; the record named
// after the event for the others ("switchToOrCreateOneToOneChat":
// CreateOneToOneChatArgs, "groupChatDetailsUpdated": ChatUpdateDetailsArgs,
// "chatMemberAdded": ChatMembersAddedArgs).
namespace velkor::chat {

struct ChannelGroupsArgs;
struct ChatArgs;
struct ChatCreatedArgs;
struct ChatMemberRemovedArgs;
struct ChatMemberUpdatedArgs;
struct ChatMembersAddedArgs;
struct ChatMembersChangedArgs;
struct ChatRenameArgs;
struct ChatUpdateArgs;
struct ChatUpdateDetailsArgs;
struct CreateOneToOneChatArgs;
struct GroupChatChangeFailedArgs;
struct MessageSendingSuccessArgs;

inline constexpr core::Event<ChannelGroupsArgs> kEventChannelGroupsLoaded{"channelGroupsLoaded"};
inline constexpr core::Event<core::NoPayload> kEventChannelGroupsLoadingFailed{
    "channelGroupsLoadingFailed"};
inline constexpr core::Event<ChatArgs> kEventChatAddedOrUpdated{"chatAddedOrUpdated"};
inline constexpr core::Event<ChatUpdateArgs> kEventChatUpdate{"chatUpdate"};
inline constexpr core::Event<ChatMembersChangedArgs> kEventChatMembersChanged{"chatMembersChanged"};
inline constexpr core::Event<ChatArgs> kEventChatHistoryCleared{"chatHistoryCleared"};
inline constexpr core::Event<ChatCreatedArgs> kEventChatCreated{"chatCreated"};
inline constexpr core::Event<MessageSendingSuccessArgs> kEventMessageSendingSuccess{
    "messageSendingSuccess"};
inline constexpr core::Event<ChatArgs> kEventMessageSendingFailed{"messageSendingFailed"};
inline constexpr core::Event<CreateOneToOneChatArgs> kEventSwitchToOrCreateOneToOneChat{
    "switchToOrCreateOneToOneChat"};
inline constexpr core::Event<ChatArgs> kEventChannelLeft{"channelLeft"};
inline constexpr core::Event<ChatArgs> kEventChatMuted{"chatMuted"};
inline constexpr core::Event<ChatArgs> kEventChatUnmuted{"chatUnmuted"};
inline constexpr core::Event<ChatRenameArgs> kEventChatRenamed{"chatRenamed"};
inline constexpr core::Event<ChatUpdateDetailsArgs> kEventGroupChatDetailsUpdated{
    "groupChatDetailsUpdated"};
inline constexpr core::Event<ChatMembersAddedArgs> kEventChatMemberAdded{"chatMemberAdded"};
inline constexpr core::Event<ChatMemberRemovedArgs> kEventChatMemberRemoved{"chatMemberRemoved"};
inline constexpr core::Event<ChatMemberUpdatedArgs> kEventChatMemberUpdated{"chatMemberUpdated"};
// A group change the backend refused, or that failed on its way.
inline constexpr core::Event<GroupChatChangeFailedArgs> kEventGroupChatChangeFailed{
    "groupChatChangeFailed"};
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

// `change`: "addMembers", "removeMember", "rename", "edit", "makeAdmin" or
// "join"; `error`: why, in the backend's words.
struct GroupChatChangeFailedArgs : core::Args {
  std::string chatId;
  std::string change;
  std::string error;
};

struct CreateOneToOneChatArgs : ChatArgs {
  std::string ensName;
};

struct MessageSendingSuccessArgs : core::Args {
  ChatDto chat;
  message::MessageDto message;
};

}  // namespace velkor::chat
