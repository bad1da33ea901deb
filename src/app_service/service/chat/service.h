#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/chat/chat_events.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/message/message_dto.h"
#include "codecs/rpc_response.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::contacts {
class ContactsService;
}
namespace velkor::core {
struct MessageSignal;
}

namespace velkor::chat {

using RpcResponse = codecs::RpcResponse;
// The chats and the messages of a reply, in reply order.
using ChatsAndMessages = std::pair<std::vector<ChatDto>, std::vector<message::MessageDto>>;

// The largest side of an image sent in a chat, in pixels.
inline constexpr std::int64_t kMaxImageSide = 2000;
// Sent as the token address, it stands for the chain's own coin.
inline constexpr std::string_view kZeroAddress = "0x0000000000000000000000000000000000000000";

// Owns, while a user is logged in, the channel groups (the personal section
// and one per joined community) and every chat: loads them once after login,
// keeps them current from "messages.new" and from the replies of its own
// operations, and carries out sending, one-to-one and group chats, muting,
// clearing, leaving and the in-chat transaction commands. Every change is
// announced on the event bus (chat_events.h). The bridged object exists only
// so the load's answer reaches the slot; it is never given to QML. Created by
// the app controller; GUI thread only. No operation lets an exception out.
class ChatService : public qml::Bridged<ChatService> {
 public:
  ChatService(core::EventEmitter& events, core::ThreadPool& threadpool,
              contacts::ContactsService& contactService);
  ~ChatService() override;
  ChatService(const ChatService&) = delete;
  ChatService& operator=(const ChatService&) = delete;

  [[nodiscard]] static std::shared_ptr<ChatService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool,
      contacts::ContactsService& contactService);
  [[nodiscard]] static const qml::BridgedType<ChatService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "chat-service"; }

  // Subscribes to "signal:messages.new" and "chatRequestUpdateAfterSend",
  // then starts the load. Once, after login.
  void init();

  // ---- loading ----
  void asyncGetChannelGroups();
  void onAsyncGetChannelGroupsResponse(const std::string& response);
  // Blocking; merges the group into the tables and emits nothing.
  void loadChannelGroupById(const std::string& channelGroupId);
  // Merges channel groups read off the GUI thread (the result of a
  // "getChannelGroupById") as `loadChannelGroupById` does.
  void mergeChannelGroups(const nlohmann::ordered_json& groups);

  // ---- lookups (copies; unknown ids give empty records with a warning) ----
  [[nodiscard]] std::vector<ChannelGroupDto> getChannelGroups() const { return channelGroups_; }
  [[nodiscard]] ChannelGroupDto getChannelGroupById(const std::string& channelGroupId) const;
  [[nodiscard]] std::vector<ChatDto> getAllChats() const;
  [[nodiscard]] std::vector<ChatDto> getChatsOfChatTypes(const std::vector<ChatType>& types) const;
  [[nodiscard]] ChatDto getChatById(const std::string& chatId, bool showWarning = true) const;
  [[nodiscard]] bool hasChannel(const std::string& chatId) const;
  // -1 when the chat is not in the group's list or the group is unknown.
  [[nodiscard]] int getChatIndex(const std::string& channelGroupId,
                                 const std::string& chatId) const;
  [[nodiscard]] std::tuple<std::string, std::string, std::string> getOneToOneChatNameAndImage(
      const std::string& chatId) const;
  // (unviewed messages, unviewed mentions) of a section.
  [[nodiscard]] std::pair<std::int64_t, std::int64_t> sectionUnreadMessagesAndMentionsCount(
      const std::string& channelGroupId) const;
  [[nodiscard]] bool chatsWithCategoryHaveUnreadMessages(const std::string& communityId,
                                                         const std::string& categoryId) const;

  // ---- changes ----
  void updateOrAddChat(const ChatDto& chat);
  void updateOrAddChannelGroup(const ChannelGroupDto& channelGroup,
                               bool isCommunityChannelGroup = false);
  [[nodiscard]] ChatDto updateMissingFieldsInCommunityChat(const std::string& channelGroupId,
                                                           const ChatDto& chat) const;
  void updateUnreadMessagesAndMentions(const std::string& chatId, bool allMessagesMarked,
                                       std::int64_t markedCount,
                                       std::int64_t markedWithMentionsCount);
  [[nodiscard]] std::pair<ChatDto, bool> createChatFromResponse(const RpcResponse& response);
  // Throws what reading the reply throws.
  void emitUpdate(const RpcResponse& response);

  // ---- sending ----
  void sendChatMessage(const std::string& chatId, const std::string& msg,
                       const std::string& replyTo, std::int64_t contentType,
                       const std::string& ensName = "", const std::string& communityId = "");
  // Empty on success, else "Error sending images: " and the reason.
  [[nodiscard]] std::string sendImages(const std::string& chatId,
                                       const std::string& imagePathsAndDataJson,
                                       const std::string& msg, const std::string& replyTo);
  // Both throw when "messages" or "chats" is there but not an array.
  ChatsAndMessages parseChatResponse(const RpcResponse& response);
  ChatsAndMessages processMessageUpdateAfterSend(const RpcResponse& response);
  [[nodiscard]] std::pair<ChatDto, bool> createOneToOneChat(const std::string& communityId,
                                                            const std::string& chatId,
                                                            const std::string& ensName);
  void switchToOrCreateOneToOneChat(const std::string& chatId, const std::string& ensName);

  // ---- in-chat transaction commands ----
  void requestAddressForTransaction(const std::string& chatId, const std::string& fromAddress,
                                    const std::string& amount, const std::string& tokenAddress);
  void requestTransaction(const std::string& chatId, const std::string& fromAddress,
                          const std::string& amount, const std::string& tokenAddress);
  void declineRequestTransaction(const std::string& messageId);
  void declineRequestAddressForTransaction(const std::string& messageId);
  void acceptRequestAddressForTransaction(const std::string& messageId, const std::string& address);
  void acceptRequestTransaction(const std::string& transactionHash, const std::string& messageId,
                                const std::string& signature);
  // Throws when the reply holds no chat.
  void processUpdateForTransaction(const std::string& messageId, const RpcResponse& response);

  // ---- muting, clearing, leaving ----
  void leaveChat(const std::string& chatId);
  void muteChat(const std::string& chatId, std::int64_t interval);
  void unmuteChat(const std::string& chatId);
  void clearChatHistory(const std::string& chatId);

  // ---- group chats ----
  [[nodiscard]] std::pair<ChatDto, bool> createGroupChat(const std::string& communityId,
                                                         const std::string& groupName,
                                                         const std::vector<std::string>& members);
  [[nodiscard]] std::pair<ChatDto, bool> createGroupChatFromInvitation(const std::string& groupName,
                                                                       const std::string& chatId,
                                                                       const std::string& adminPK);
  void addGroupMembers(const std::string& communityId, const std::string& chatId,
                       const std::vector<std::string>& members);
  void removeMemberFromGroupChat(const std::string& communityId, const std::string& chatId,
                                 const std::string& pubKey);
  void removeMembersFromGroupChat(const std::string& communityId, const std::string& chatId,
                                  const std::vector<std::string>& members);
  void renameGroupChat(const std::string& communityId, const std::string& chatId,
                       const std::string& newName);
  void updateGroupChatDetails(const std::string& communityId, const std::string& chatId,
                              const std::string& name, const std::string& color,
                              const std::string& imageJson);
  void makeAdmin(const std::string& communityId, const std::string& chatId,
                 const std::string& pubKey);

 private:
  void doConnect();
  void handleMessagesNew(const core::MessageSignal& signal);
  void hydrateChannelGroups(const nlohmann::ordered_json& groups);
  void storeChannelGroup(ChannelGroupDto group);
  void setMuted(const std::string& chatId, bool muted);
  void emitChatArgs(const core::Event<ChatArgs>& event, const std::string& chatId);
  // Tells the screens a group change did not happen, and why.
  void groupChangeFailed(const std::string& chatId, const std::string& change,
                         const std::string& error);
  void emitRoleChanges(const ChatDto& before, const ChatDto& after);
  [[nodiscard]] ChannelGroupDto* findGroup(const std::string& channelGroupId);
  [[nodiscard]] const ChannelGroupDto* findGroup(const std::string& channelGroupId) const;
  // The personal group's id for a chat outside communities.
  [[nodiscard]] static std::string groupIdOf(const ChatDto& chat);

  core::ThreadPool& threadpool_;
  core::EventEmitter& events_;
  std::unordered_map<std::string, ChatDto> chats_;
  std::vector<ChannelGroupDto> channelGroups_;  // in display order, keyed by `id`
  contacts::ContactsService& contactService_;
  std::optional<core::HandlerId> subscription_;
};

}  // namespace velkor::chat
