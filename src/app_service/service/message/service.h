#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/message/message_cursor.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/message/message_renderer.h"
#include "app_service/service/message/outgoing_news.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/message/message_dto.h"
#include "codecs/message/parsed_text.h"
#include "codecs/message/pinned_message_update_dto.h"
#include "codecs/message/reaction_dto.h"
#include "codecs/message/removed_message_dto.h"
#include "codecs/rpc_response.h"
#include "codecs/wallet/wallet_account_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat {
class ChatService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::core {
struct MessageSignal;
}

namespace velkor::message {

// Page sizes: the first page of a chat, the most any page asks for, and
// every pinned page.
inline constexpr std::int64_t kInitialPageSize = 20;
inline constexpr std::int64_t kMaxPageSize = 40;
inline constexpr std::int64_t kPinnedPageSize = 40;

// The one service behind every message of every chat: pages each chat's
// messages and pinned messages through cursors, turns the backend's message
// signals into events, changes single messages, marks them read, searches,
// fetches link previews and renders message text. Everything it learns is
// announced on the event bus (message_events.h). The bridged object exists
// only so task answers reach its slots; it is never given to QML. Created by
// the app controller; GUI thread only. No operation lets an exception out.
class MessageService : public qml::Bridged<MessageService> {
 public:
  MessageService(core::EventEmitter& events, core::ThreadPool& threadpool,
                 chat::ChatService& chatService, contacts::ContactsService& contactService,
                 token::TokenService& tokenService,
                 wallet_account::WalletAccountService& walletAccountService,
                 network::NetworkService& networkService);
  ~MessageService() override;
  MessageService(const MessageService&) = delete;
  MessageService& operator=(const MessageService&) = delete;

  [[nodiscard]] static std::shared_ptr<MessageService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool, chat::ChatService& chatService,
      contacts::ContactsService& contactService, token::TokenService& tokenService,
      wallet_account::WalletAccountService& walletAccountService,
      network::NetworkService& networkService);
  [[nodiscard]] static const qml::BridgedType<MessageService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "messages-service"; }

  // Subscribes the six signal handlers. Once, after login.
  void init();
  // Removes the handlers; nothing reaches the service afterwards. A second
  // call does nothing.
  void dispose() noexcept;
  [[nodiscard]] bool isInitialised() const { return subscription_.has_value(); }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // The newest send state the backend's signals gave one's own message
  // (empty when none came), for a row made from an older copy.
  [[nodiscard]] std::string outgoingNewsOf(const std::string& messageId) const {
    return outgoingNews_.stateOf(messageId);
  }

  // ---- cursors and pinned counts ----
  [[nodiscard]] std::int64_t getNumOfPinnedMessages(const std::string& chatId) const;
  MessageCursorPtr initOrGetMessageCursor(const std::string& chatId);
  MessageCursorPtr initOrGetPinnedMessageCursor(const std::string& chatId);
  [[nodiscard]] bool isChatCursorInitialized(const std::string& chatId) const;
  void resetMessageCursor(const std::string& chatId);

  // ---- pages ----
  void asyncLoadInitialMessagesForChat(const std::string& chatId);
  void asyncLoadMoreMessagesForChat(const std::string& chatId, std::int64_t limit);
  void asyncLoadPinnedMessagesForChat(const std::string& chatId);
  void onAsyncLoadMoreMessagesForChat(const std::string& response);
  void onAsyncLoadPinnedMessagesForChat(const std::string& response);

  // ---- single messages (blocking) ----
  void addReaction(const std::string& chatId, const std::string& messageId, std::int64_t emojiId);
  void removeReaction(const std::string& reactionId, const std::string& chatId,
                      const std::string& messageId, std::int64_t emojiId);
  void pinUnpinMessage(const std::string& chatId, const std::string& messageId, bool pin);
  void deleteMessage(const std::string& messageId);
  void editMessage(const std::string& messageId, std::int64_t contentType, const std::string& msg);
  // Empty on success, else the failure's kind, ": " and its message.
  [[nodiscard]] std::string resendChatMessage(const std::string& messageId);
  // (message, error): the error is empty when the message was found.
  [[nodiscard]] std::pair<MessageDto, std::string> fetchMessageByMessageId(
      const std::string& chatId, const std::string& messageId);

  // ---- read marks ----
  void markAllMessagesRead(const std::string& chatId);
  void markCertainMessagesRead(const std::string& chatId,
                               const std::vector<std::string>& messagesIds);
  void getAsyncFirstUnseenMessageId(const std::string& chatId);
  void onMarkAllMessagesRead(const std::string& response);
  void onMarkCertainMessagesRead(const std::string& response);
  void onGetFirstUnseenMessageIdFor(const std::string& response);

  // ---- search ----
  void asyncSearchMessages(const std::vector<std::string>& communityIds,
                           const std::vector<std::string>& chatIds, const std::string& searchTerm,
                           bool caseSensitive);
  void onAsyncSearchMessages(const std::string& response);
  void finishAsyncSearchMessagesWithError(const std::string& chatId,
                                          const std::string& errorMessage);

  // ---- link previews ----
  // Starts the task and returns a fresh object id (not the request's uuid).
  std::string asyncGetLinkPreviewData(const std::string& links, const std::string& uuid,
                                      const std::string& whiteListedUrls,
                                      const std::string& whiteListedImgExtensions,
                                      bool unfurlImages);
  void onAsyncGetLinkPreviewData(const std::string& response);

  // ---- rendering ----
  [[nodiscard]] std::string getRenderedText(const std::vector<ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats);
  [[nodiscard]] std::string renderInline(const ParsedText& node,
                                         const std::vector<chat::ChatDto>& communityChats);
  [[nodiscard]] std::string replacePubKeysWithDisplayNames(const std::string& message);
  void bulkReplacePubKeysWithDisplayNames(std::vector<MessageDto>& messages);
  // (token as JSON text, amount as decimal text).
  [[nodiscard]] std::pair<std::string, std::string> getTransactionDetails(
      const MessageDto& message);
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;

 private:
  void doConnect();
  void handleMessagesNew(const core::MessageSignal& signal);
  void handleMessagesUpdate(const std::vector<chat::ChatDto>& chats,
                            std::vector<MessageDto> messages);
  void handlePinnedMessagesUpdate(const std::vector<PinnedMessageUpdateDto>& pins);
  void handleDeletedMessagesUpdate(const std::vector<RemovedMessageDto>& removed);
  void handleEmojiReactionsUpdate(const std::vector<ReactionDto>& reactions);
  void handleMessagesReload(const std::string& communityId);
  // Moves the chat's pinned count by `delta`, never below 0.
  void movePinnedCount(const std::string& chatId, std::int64_t delta);
  // Hands the chats of an edit's or a delete's reply to the chat service,
  // which announces them.
  void announceChatsOf(const codecs::RpcResponse& response);
  // Contact names and key forms for the renderer's mentions.
  [[nodiscard]] MentionLookup mentionLookup();

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  chat::ChatService& chatService_;
  contacts::ContactsService& contactService_;
  token::TokenService& tokenService_;
  wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  std::unordered_map<std::string, MessageCursorPtr> msgCursor_;
  std::unordered_map<std::string, MessageCursorPtr> pinnedMsgCursor_;
  std::unordered_map<std::string, std::int64_t> numOfPinnedMessagesPerChat_;
  // The last search asked for; an answer to an earlier one is dropped.
  std::optional<std::string> latestSearch_;
  OutgoingNews outgoingNews_;
  std::optional<core::HandlerId> subscription_;
  bool disposed_ = false;
};

}  // namespace velkor::message
