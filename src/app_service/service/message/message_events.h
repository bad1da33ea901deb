/*
 * Ties each event name to a record type at compile time, so that emitter and subscriber agree on
 * the payload. The records are declared first, the event constants name them, and the definitions
 * follow. An emitter fills a record held by a shared pointer and passes it along with the
 * constant; numbers and flags it leaves unset keep the defaults given here. Some records serve
 * more than one event, so a subscriber must tell those cases apart by the event, not by the
 * payload.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app_service/service/message/message_deleted_args.h"
#include "codecs/chat/chat_type.h"
#include "codecs/message/message_dto.h"
#include "codecs/message/pinned_message_dto.h"
#include "codecs/message/reaction_dto.h"

// The events of the message service and their payloads. Each event always
// carries its own record type.
namespace velkor::message {

// The event constants use these types as template arguments before the definitions, so the
// declarations have to come first.
struct EnvelopeExpiredArgs;
struct EnvelopeSentArgs;
struct FirstUnseenMessageArgs;
struct LinkPreviewDataArgs;
struct MessageDeliveredArgs;
struct MessageEditedArgs;
struct MessagePinnedArgs;
struct MessagesArgs;
struct MessagesLoadedArgs;
struct MessagesMarkedAsReadArgs;
struct PinnedMessagesLoadedArgs;
struct ReactionArgs;
struct ReloadMessagesArgs;

inline constexpr core::Event<MessagesLoadedArgs> kEventMessagesLoaded{"messagesLoaded"};
inline constexpr core::Event<PinnedMessagesLoadedArgs> kEventPinnedMessagesLoaded{
    "pinnedMessagesLoaded"};
inline constexpr core::Event<MessagesArgs> kEventNewMessageReceived{"newMessageReceived"};
inline constexpr core::Event<MessageEditedArgs> kEventMessageEdited{"messageEdited"};
inline constexpr core::Event<MessagePinnedArgs> kEventMessagePinned{"messagePinned"};
// Shares its record with "messagePinned"; no field says which of the two happened.
inline constexpr core::Event<MessagePinnedArgs> kEventMessageUnpinned{"messageUnpinned"};
inline constexpr core::Event<ReactionArgs> kEventMessageReactionFromOthers{
    "messageReactionFromOthers"};
inline constexpr core::Event<ReactionArgs> kEventMessageReactionAdded{"messageReactionAdded"};
inline constexpr core::Event<ReactionArgs> kEventMessageReactionRemoved{"messageReactionRemoved"};
inline constexpr core::Event<MessageDeliveredArgs> kEventMessageDelivered{"messageDelivered"};
inline constexpr core::Event<EnvelopeSentArgs> kEventEnvelopeSent{"envelopeSent"};
inline constexpr core::Event<EnvelopeExpiredArgs> kEventEnvelopeExpired{"envelopeExpired"};
inline constexpr core::Event<ReloadMessagesArgs> kEventReloadMessages{"reloadMessages"};
inline constexpr core::Event<MessagesMarkedAsReadArgs> kEventMessagesMarkedAsRead{
    "messagesMarkedAsRead"};
inline constexpr core::Event<FirstUnseenMessageArgs> kEventFirstUnseenMessageLoaded{
    "firstUnseenMessageLoaded"};
inline constexpr core::Event<MessagesArgs> kEventSearchMessagesLoaded{"searchMessagesLoaded"};
inline constexpr core::Event<LinkPreviewDataArgs> kEventMessageLinkPreviewDataLoaded{
    "messageLinkPreviewDataLoaded"};

struct MessagesLoadedArgs : core::Args {
  std::string chatId;
  std::vector<MessageDto> messages;
  std::vector<ReactionDto> reactions;
};

struct PinnedMessagesLoadedArgs : core::Args {
  std::string chatId;
  std::vector<PinnedMessageDto> pinnedMessages;
};

// "newMessageReceived", and "searchMessagesLoaded" with only `messages` set.
struct MessagesArgs : core::Args {
  // The community's id, or the user's own public key for a chat outside any community.
  std::string sectionId;
  std::string chatId;
  // Stays Unknown in a search result, which fills in no chat fields.
  chat::ChatType chatType = chat::ChatType::Unknown;
  // Taken from the chat's own timestamp, not computed from `messages`.
  std::int64_t lastMessageTimestamp = 0;
  std::int64_t unviewedMessagesCount = 0;
  std::int64_t unviewedMentionsCount = 0;
  // Can be empty for "newMessageReceived": the chat's counts are still announced when each message
  // was an edit or was left to a later page.
  std::vector<MessageDto> messages;
};

struct MessagesMarkedAsReadArgs : core::Args {
  std::string chatId;
  bool allMessagesMarked = false;
  std::vector<std::string> messagesIds;
  std::int64_t messagesCount = 0;
  std::int64_t messagesWithMentionsCount = 0;
};

struct FirstUnseenMessageArgs : core::Args {
  std::string chatId;
  std::string messageId;
};

struct MessageDeliveredArgs : core::Args {
  std::string chatId;
  std::string messageId;
};

struct MessageEditedArgs : core::Args {
  std::string chatId;
  // The whole message in its edited form, so a subscriber can replace its row without fetching.
  MessageDto message;
};

struct MessagePinnedArgs : core::Args {
  std::string chatId;
  std::string messageId;
  std::string actionInitiatedBy;  // public key of who pinned or unpinned
};

// Shared by the three reaction events: added, removed and received from others.
struct ReactionArgs : core::Args {
  std::string chatId;
  std::string messageId;
  std::int64_t emojiId = 0;
  std::string reactionId;
  std::string reactionFrom;  // public key of the reacting user
};

struct LinkPreviewDataArgs : core::Args {
  // The ordered variant keeps the keys in insertion order, which plain nlohmann::json does not.
  nlohmann::ordered_json response;
  std::string uuid;
};

struct EnvelopeSentArgs : core::Args {
  // One signal can cover several messages, so a subscriber must go through the whole list.
  std::vector<std::string> messagesIds;
};

struct EnvelopeExpiredArgs : core::Args {
  std::vector<std::string> messagesIds;
};

struct ReloadMessagesArgs : core::Args {
  // Can be empty; the event is emitted then too.
  std::string communityId;
};

}  // namespace velkor::message
