#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/chat_section/chat_content/chat_routes.h"
#include "app/modules/main/chat_section/chat_content/contact_routes.h"
#include "app/modules/main/chat_section/chat_content/io_interface.h"
#include "app/modules/shared_models/message_item.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "codecs/community/community_dto.h"
#include "codecs/message/message_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::chat_section {

// The service side of one open chat: hears the events about its pins,
// reactions on pinned rows, muting, contacts and chat details, and carries
// the chat's operations to the services. Owned by the chat content module;
// GUI thread only.
class ChatContentController {
 public:
  ChatContentController(ChatContentInterface& delegate, core::EventEmitter& events,
                        std::string sectionId, std::string chatId, bool belongsToCommunity,
                        bool isUsersListAvailable, const ChatBuildingServices& services);
  ~ChatContentController() { dispose(); }
  ChatContentController(const ChatContentController&) = delete;
  ChatContentController& operator=(const ChatContentController&) = delete;

  void init();
  void dispose() noexcept {
    events_.disconnect();
    contacts_.disconnect();
    chats_.disconnect();
  }
  [[nodiscard]] std::size_t handlerCount() const {
    return events_.handlerCount() + contacts_.handlerCount() + chats_.handlerCount();
  }
  // The contact events reach this chat for its own key and the contacts its
  // pinned rows name.
  void watchContactsOf(const shared_models::MessageModelItem& row);

  [[nodiscard]] const std::string& getMySectionId() const { return sectionId_; }
  [[nodiscard]] const std::string& getMyChatId() const { return chatId_; }
  [[nodiscard]] bool belongsToCommunity() const { return belongsToCommunity_; }
  [[nodiscard]] bool isUsersListAvailable() const { return isUsersListAvailable_; }

  [[nodiscard]] chat::ChatDto getChatDetails() const;
  [[nodiscard]] contacts::ContactsDto getContactById(const std::string& contactId);
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& contactId);
  [[nodiscard]] community::CommunityDto getCommunityDetails() const;
  [[nodiscard]] community::CommunityDto getCommunityById(const std::string& communityId) const;
  [[nodiscard]] std::pair<message::MessageDto, std::string> getMessageById(
      const std::string& messageId);
  [[nodiscard]] std::vector<contacts::ContactsDto> getMyMutualContacts() const;
  [[nodiscard]] std::string getRenderedText(const std::vector<message::ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats);
  [[nodiscard]] std::pair<std::string, std::string> getTransactionDetails(
      const message::MessageDto& message);
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  void unpinMessage(const std::string& messageId);
  void muteChat(std::int64_t interval);
  void unmuteChat();
  void unblockChat();
  void markAllMessagesRead();
  void markMessageRead(const std::string& messageId);
  void clearChatHistory();
  void leaveChat();
  [[nodiscard]] std::string getCurrentFleet() const;
  // Writes the rows as a compact JSON array of {"id","text","timestamp",
  // "sender"} to the local file a file URL names. False, with an ERROR log
  // line, when it is no file URL or the file cannot be written; a file that
  // could not be written whole is not left behind.
  bool downloadMessages(const std::vector<shared_models::MessageModelItemPtr>& rows,
                        const std::string& fileUrl);

 private:
  void registerPinHandlers();
  void registerContactHandlers();
  void registerChatHandlers();

  ChatContentInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  ContactSubscription contacts_;
  std::string sectionId_;
  std::string chatId_;
  ChatSubscription chats_;
  bool belongsToCommunity_;
  bool isUsersListAvailable_;
  bool isOneToOne_ = false;
  ChatBuildingServices services_;
};

}  // namespace velkor::chat_section
