/*
 * Turns backend signals into events on the bus and keeps the state they affect: a cursor table for
 * messages, another for pinned messages, pinned counts per chat and the send states of outgoing
 * messages. init subscribes the handlers, and dispose, which the destructor also calls, removes
 * them for good. A batch of new messages is split by chat and checked against that chat's cursor,
 * so that a message belonging to a page not yet loaded is left to paging. Handlers update the
 * shared state before they emit, so a subscriber that queries the service from its own handler
 * sees the new state.
 */
#include "app_service/service/message/service.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/signals/community_signals.h"
#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/envelope_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/message/async_tasks/message_task_args.h"
#include "codecs/message/outgoing_state.h"
#include "logging/logger.h"

namespace velkor::message {

namespace {

const logging::Logger kLog{"messages-service"};

constexpr std::size_t kCursorTableCapacity = 32;

std::string myPubKey() { return global::GlobalSingleton::userProfile().getPubKey(); }

// Removes every key that begins with the prefix; the keys are collected first.
void removeWithPrefix(std::unordered_map<std::string, MessageCursorPtr>& table,
                      const std::string& prefix) {
  // Erasing inside the range-for would invalidate the iterator it stands on, hence the separate
  // list.
  std::vector<std::string> doomed;
  for (const auto& [key, cursor] : table)
    if (key.starts_with(prefix)) doomed.push_back(key);
  for (const auto& key : doomed) table.erase(key);
}

}  // namespace

const qml::BridgedType<MessageService>& MessageService::bridgedType() {
  using B = qml::BridgedType<MessageService>;
  // Built on the first call and shared by all instances. Each slot name is bound to a method that
  // takes the task's answer as one string.
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot(std::string(kLoadPinnedMessagesSlot),
                               &MessageService::onAsyncLoadPinnedMessagesForChat, {"response"}),
                       B::slot(std::string(kLoadMoreMessagesSlot),
                               &MessageService::onAsyncLoadMoreMessagesForChat, {"response"}),
                       B::slot(std::string(kSearchMessagesSlot),
                               &MessageService::onAsyncSearchMessages, {"response"}),
                       B::slot(std::string(kMarkAllMessagesReadSlot),
                               &MessageService::onMarkAllMessagesRead, {"response"}),
                       B::slot(std::string(kMarkCertainMessagesReadSlot),
                               &MessageService::onMarkCertainMessagesRead, {"response"}),
                       B::slot(std::string(kFirstUnseenMessageIdSlot),
                               &MessageService::onGetFirstUnseenMessageIdFor, {"response"}),
                       B::slot(std::string(kLinkPreviewDataSlot),
                               &MessageService::onAsyncGetLinkPreviewData, {"response"})},
                      {}};
  return type;
}

MessageService::MessageService(core::EventEmitter& events, core::ThreadPool& threadpool,
                               chat::ChatService& chatService,
                               contacts::ContactsService& contactService,
                               token::TokenService& tokenService,
                               wallet_account::WalletAccountService& walletAccountService,
                               network::NetworkService& networkService)
    : events_(events),
      threadpool_(threadpool),
      chatService_(chatService),
      contactService_(contactService),
      tokenService_(tokenService),
      walletAccountService_(walletAccountService),
      networkService_(networkService) {
  // A size hint that avoids early rehashing, not a limit; the tables can grow past 32 chats.
  msgCursor_.reserve(kCursorTableCapacity);
  pinnedMsgCursor_.reserve(kCursorTableCapacity);
}

// The signal handlers capture a bare `this`, so they must be off the bus before the members go.
MessageService::~MessageService() { dispose(); }

std::shared_ptr<MessageService> MessageService::newService(
    core::EventEmitter& events, core::ThreadPool& threadpool, chat::ChatService& chatService,
    contacts::ContactsService& contactService, token::TokenService& tokenService,
    wallet_account::WalletAccountService& walletAccountService,
    network::NetworkService& networkService) {
  return qml::makeBridged<MessageService>(events, threadpool, chatService, contactService,
                                          tokenService, walletAccountService, networkService);
}

void MessageService::init() { doConnect(); }

void MessageService::dispose() noexcept {
  // A service that was never initialised has no subscription, so this step is skipped.
  if (subscription_) events_.disconnect(*subscription_);
  subscription_.reset();
  // Set even without a subscription, so that a later init cannot connect a disposed service.
  disposed_ = true;
}

void MessageService::doConnect() {
  // A second init would otherwise register each handler twice under a new id and lose the old one.
  if (subscription_ || disposed_) return;
  subscription_ = core::HandlerId::generate();
  // All six handlers share this id, which lets dispose remove them with one disconnect.
  const core::HandlerId id = *subscription_;
  using core::SignalType;
  events_.onUsingUUID(id,
                      core::signalEvent<core::MessageDeliveredSignal>(SignalType::MessageDelivered),
                      [this](const core::MessageDeliveredSignal& signal) {
                        // Noted before the event goes out, so a row built in response already
                        // finds the new state. The sent and expired handlers keep the same order.
                        outgoingNews_.note(signal.messageId, kOutgoingDelivered);
                        auto out = std::make_shared<MessageDeliveredArgs>();
                        out->chatId = signal.chatId;
                        out->messageId = signal.messageId;
                        events_.emit(kEventMessageDelivered, out);
                      });
  events_.onUsingUUID(id, core::signalEvent<core::EnvelopeSentSignal>(SignalType::EnvelopeSent),
                      [this](const core::EnvelopeSentSignal& signal) {
                        for (const auto& id : signal.messageIds)
                          outgoingNews_.note(id, kOutgoingSent);
                        auto out = std::make_shared<EnvelopeSentArgs>();
                        out->messagesIds = signal.messageIds;
                        events_.emit(kEventEnvelopeSent, out);
                      });
  events_.onUsingUUID(id,
                      core::signalEvent<core::EnvelopeExpiredSignal>(SignalType::EnvelopeExpired),
                      [this](const core::EnvelopeExpiredSignal& signal) {
                        for (const auto& id : signal.messageIds) {
                          outgoingNews_.note(id, kOutgoingExpired);
                        }
                        auto out = std::make_shared<EnvelopeExpiredArgs>();
                        out->messagesIds = signal.messageIds;
                        events_.emit(kEventEnvelopeExpired, out);
                      });
  events_.onUsingUUID(id, core::signalEvent<core::MessageSignal>(SignalType::MessagesNew),
                      [this](const core::MessageSignal& signal) { handleMessagesNew(signal); });
  events_.onUsingUUID(id,
                      core::signalEvent<core::HistoryArchivesSignal>(
                          SignalType::DownloadingHistoryArchivesFinished),
                      [this](const core::HistoryArchivesSignal& signal) {
                        // An imported history and a downloaded archive both add older messages, so
                        // both end in the same reload.
                        handleMessagesReload(signal.communityId);
                      });
  events_.onUsingUUID(id,
                      core::signalEvent<core::DiscordCommunityImportFinishedSignal>(
                          SignalType::DiscordCommunityImportFinished),
                      [this](const core::DiscordCommunityImportFinishedSignal& signal) {
                        handleMessagesReload(signal.communityId);
                      });
}

// ---- cursors and pinned counts ----

std::int64_t MessageService::getNumOfPinnedMessages(const std::string& chatId) const {
  // Uses find so that a query leaves no entry behind: handlePinnedMessagesUpdate takes the
  // presence of an entry to mean that the chat is being counted.
  const auto it = numOfPinnedMessagesPerChat_.find(chatId);
  return it == numOfPinnedMessagesPerChat_.end() ? 0 : it->second;
}

void MessageService::movePinnedCount(const std::string& chatId, std::int64_t delta) {
  // Creates the entry if the chat had none. A count of 0 moved by -1 stays 0.
  numOfPinnedMessagesPerChat_[chatId] =
      std::max<std::int64_t>(0, getNumOfPinnedMessages(chatId) + delta);
}

MessageCursorPtr MessageService::initOrGetMessageCursor(const std::string& chatId) {
  // The reference points into the table, so filling a null entry stores the new cursor there.
  // Callers get the same shared object, and a change through one is seen by the others.
  auto& cursor = msgCursor_[chatId];
  // The empty value stands for no position yet; with both flags false the cursor can be fetched at
  // once.
  if (!cursor) cursor = initMessageCursor("", false, false);
  return cursor;
}

MessageCursorPtr MessageService::initOrGetPinnedMessageCursor(const std::string& chatId) {
  auto& cursor = pinnedMsgCursor_[chatId];
  if (!cursor) cursor = initMessageCursor("", false, false);
  return cursor;
}

bool MessageService::isChatCursorInitialized(const std::string& chatId) const {
  // Only looks, while initOrGetMessageCursor would create the cursor being asked about.
  return msgCursor_.contains(chatId);
}

// Whoever still holds the old cursor keeps it alive, but its changes no longer reach the table;
// the next initOrGetMessageCursor starts a new one.
void MessageService::resetMessageCursor(const std::string& chatId) { msgCursor_.erase(chatId); }

// ---- backend signals ----

void MessageService::handleMessagesNew(const core::MessageSignal& signal) {
  // New messages go first, so pins, deletions and reactions in the same signal are announced after
  // the messages they may refer to. Messages without chats are skipped, since the chats drive the
  // loop in handleMessagesUpdate.
  if (!signal.messages.empty() && !signal.chats.empty())
    handleMessagesUpdate(signal.chats, signal.messages);
  if (!signal.pinnedMessages.empty()) handlePinnedMessagesUpdate(signal.pinnedMessages);
  if (!signal.deletedMessages.empty()) handleDeletedMessagesUpdate(signal.deletedMessages);
  if (!signal.emojiReactions.empty()) handleEmojiReactionsUpdate(signal.emojiReactions);
}

// Takes the messages by value because the names are replaced in place, which must not alter the
// signal. An exception is logged here and ends the batch; events already emitted for earlier chats
// stand.
void MessageService::handleMessagesUpdate(const std::vector<chat::ChatDto>& chats,
                                          std::vector<MessageDto> messages) {
  if (chats.empty()) {
    kLog.error("error: received `chats` array for handling messages update is empty");
    return;
  }
  try {
    // Has to come before the grouping, which keeps pointers and string views into `messages`. From
    // there on the vector must not be changed or resized.
    bulkReplacePubKeysWithDisplayNames(messages);
    // Each chat reads its own messages, not the whole batch's.
    std::unordered_map<std::string_view, std::vector<const MessageDto*>> byChat;
    for (const auto& message : messages) byChat[message.localChatId].push_back(&message);
    // An empty list for chats without messages in this batch; it lets the loop below bind to a
    // vector in either case.
    const std::vector<const MessageDto*> none;
    for (const auto& chat : chats) {
      const std::string& chatId = chat.id;
      if (chat.chatType == chat::ChatType::Unknown) {
        kLog.error("error: new message with an unknown chat type received", {{"chatId", chatId}});
        continue;
      }
      // A chat the user left is not brought back by a late message.
      if (chatService_.getChatById(chatId, false).id.empty() && chat.active) {
        chatService_.updateOrAddChat(chat);
        auto update = std::make_shared<chat::ChatUpdateArgs>();
        update->chats = chats;
        events_.emit(chat::kEventChatUpdate, update);
      }
      std::vector<MessageDto> fresh;
      const auto own = byChat.find(chatId);
      for (const MessageDto* each : own == byChat.end() ? none : own->second) {
        const MessageDto& message = *each;
        // Looks the cursor up without creating it. A chat with no cursor, or with one whose value
        // is still empty, lets each message through, as the empty text is less than any cursor
        // value.
        if (const auto cursor = msgCursor_.find(chatId); cursor != msgCursor_.end()) {
          // A message at or before the cursor belongs to a page not loaded yet. With the cursor at
          // clock 100, a message of clock 90 is not announced; the cursor is marked as having more
          // to fetch, so paging can bring it in. This also holds for edits, because the test comes
          // before the edit check.
          if (!cursor->second->isLessThan(initCursorValue(message.id, message.clock))) {
            cursor->second->makeObsolete();
            continue;
          }
        }
        // An edit is announced by itself and kept out of `fresh`, so it is not shown as a new
        // message.
        if (message.editedAt > 0) {
          auto edited = std::make_shared<MessageEditedArgs>();
          edited->chatId = message.localChatId;
          edited->message = message;
          events_.emit(kEventMessageEdited, edited);
          continue;
        }
        fresh.push_back(message);
      }
      auto out = std::make_shared<MessagesArgs>();
      // Chats outside a community are grouped under the user's own public key.
      out->sectionId = chat.communityId.empty() ? myPubKey() : chat.communityId;
      out->chatId = chatId;
      out->chatType = chat.chatType;
      out->lastMessageTimestamp = chat.timestamp;
      out->unviewedMessagesCount = chat.unviewedMessagesCount;
      out->unviewedMentionsCount = chat.unviewedMentionsCount;
      out->messages = std::move(fresh);
      // Emitted even when `fresh` is empty, because the timestamp and unread counts may have
      // changed all the same.
      events_.emit(kEventNewMessageReceived, out);
    }
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "handleMessagesUpdate"}, {"errDesription", e.what()}});
  }
}

void MessageService::handlePinnedMessagesUpdate(const std::vector<PinnedMessageUpdateDto>& pins) {
  const std::string me = myPubKey();
  for (const auto& pin : pins) {
    std::string chatId;
    // The local chat id is tried first, then the plain one. If neither has a count, `chatId` stays
    // empty and no count is moved, though the event still goes out.
    if (numOfPinnedMessagesPerChat_.contains(pin.localChatId)) {
      chatId = pin.localChatId;
    } else if (numOfPinnedMessagesPerChat_.contains(pin.chatId)) {
      chatId = pin.chatId;
    }
    auto out = std::make_shared<MessagePinnedArgs>();
    out->chatId = chatId;
    out->messageId = pin.messageId;
    out->actionInitiatedBy = pin.pinnedBy;
    // The user's own pins were counted when they were made.
    if (!chatId.empty() && pin.pinnedBy != me) movePinnedCount(chatId, pin.pinned ? 1 : -1);
    events_.emit(pin.pinned ? kEventMessagePinned : kEventMessageUnpinned, out);
  }
}

// Only announces: neither the cursors nor the pinned counts change here.
void MessageService::handleDeletedMessagesUpdate(const std::vector<RemovedMessageDto>& removed) {
  for (const auto& message : removed) {
    auto out = std::make_shared<MessageDeletedArgs>();
    out->chatId = message.chatId;
    out->messageId = message.messageId;
    events_.emit(kEventMessageDeleted, out);
  }
}

void MessageService::handleEmojiReactionsUpdate(const std::vector<ReactionDto>& reactions) {
  for (const auto& reaction : reactions) {
    auto out = std::make_shared<ReactionArgs>();
    // Uses the local chat id, the same key by which new messages are grouped.
    out->chatId = reaction.localChatId;
    out->messageId = reaction.messageId;
    out->emojiId = reaction.emojiId;
    out->reactionId = reaction.id;
    out->reactionFrom = reaction.from;
    events_.emit(kEventMessageReactionFromOthers, out);
  }
}

// Drops the paging state of a whole community after its stored history has grown. Chats are
// matched by key prefix, so this relies on their ids starting with the community's id. Pinned
// counts are kept.
void MessageService::handleMessagesReload(const std::string& communityId) {
  // Every key starts with the empty text: an empty id must not drop them all.
  if (!communityId.empty()) {
    removeWithPrefix(msgCursor_, communityId);
    removeWithPrefix(pinnedMsgCursor_, communityId);
  }
  auto out = std::make_shared<ReloadMessagesArgs>();
  out->communityId = communityId;
  // Comes after the cursors are gone, so a subscriber that reloads at once starts from fresh ones
  // rather than from an old position.
  events_.emit(kEventReloadMessages, out);
}

}  // namespace velkor::message
