/*
 * Declares the go-between for one chat's message list and the backend services. Events come in
 * through three subscription members and are meant for the delegate, while the module's calls go
 * out through the service references. The object also keeps a little state between calls: the id
 * being searched for and a paging factor. Construction and init() are separate steps, and the
 * module runs init() from its load(), just before it loads the view. dispose() ends all three
 * subscriptions and runs again from the destructor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/chat_section/chat_content/chat_routes.h"
#include "app/modules/main/chat_section/chat_content/contact_routes.h"
#include "app/modules/main/chat_section/chat_content/messages/io_interface.h"
#include "app/modules/shared_models/message_item.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/message/parsed_text.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::contacts {
// Forward declarations are enough for the services here because the class holds them by reference;
// code that calls into one needs its full header.
class ContactsService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::message {
class MessageService;
}
namespace velkor::mailservers {
class MailserversService;
}

namespace velkor::chat_section {

// The service side of one chat's message list: hears the events that
// concern the chat and hands them to its messages module, and carries the
// module's requests to the services. Owned by the messages module; GUI
// thread only.
class MessagesController {
 public:
  // The module passes itself as the delegate from its own initializer list, while its controller_
  // member is still unset. The delegate can be stored at this point, but calling it must wait
  // until the module is fully built.
  MessagesController(MessagesInterface& delegate, core::EventEmitter& events, std::string sectionId,
                     std::string chatId, bool belongsToCommunity,
                     contacts::ContactsService& contactService,
                     community::CommunityService& communityService, chat::ChatService& chatService,
                     message::MessageService& messageService,
                     mailservers::MailserversService& mailserversService);
  // The destructor body runs before any member is destroyed, so the subscriptions are cut while
  // the ids, the delegate and the other members still exist.
  ~MessagesController() { dispose(); }
  MessagesController(const MessagesController&) = delete;
  MessagesController& operator=(const MessagesController&) = delete;

  void init();
  // The module calls this from its own dispose() and the destructor calls it again, so each
  // disconnect() has to tolerate a second call. Being noexcept, it ends the program if an
  // exception escapes.
  void dispose() noexcept {
    events_.disconnect();
    contacts_.disconnect();
    chats_.disconnect();
  }
  // Adds up the three subscriptions, so a handler registered on any of them shows in the total: 4,
  // 2 and 1 give 7.
  [[nodiscard]] std::size_t handlerCount() const {
    return events_.handlerCount() + contacts_.handlerCount() + chats_.handlerCount();
  }
  // The contact events reach the list for the contacts its rows name.
  void watchContactsOf(const shared_models::MessageModelItem& row);
  void watchContact(const std::string& key) { contacts_.watch(key); }
  void forgetContacts() { contacts_.forgetAll(); }
  [[nodiscard]] const ContactSubscription& contactSubscription() const { return contacts_; }

  [[nodiscard]] const std::string& getMySectionId() const { return sectionId_; }
  [[nodiscard]] const std::string& getMyChatId() const { return chatId_; }
  [[nodiscard]] bool belongsToCommunity() const { return belongsToCommunity_; }
  // Returns a reference to the stored id, which changes with the next set or clear. A caller that
  // needs the old id after that must copy it first.
  [[nodiscard]] const std::string& getSearchedMessageId() const { return searchedMessageId_; }
  void setSearchedMessageId(std::string id) { searchedMessageId_ = std::move(id); }
  // Leaves an empty string, the same state a new controller starts in.
  void clearSearchedMessageId() { searchedMessageId_.clear(); }
  [[nodiscard]] std::int64_t loadingMessagesPerPageFactor() const { return pageFactor_; }
  void resetLoadingMessagesPerPageFactor() { pageFactor_ = 1; }
  // Steps by one with no upper limit here: after a reset, three calls bring the factor from 1 to
  // 4. Only resetLoadingMessagesPerPageFactor() brings it down again.
  void increaseLoadingMessagesPerPageFactor() { ++pageFactor_; }

  // Returns a whole chat record by value, so a result kept by the caller does not follow later
  // changes. The module asks again each time it needs a colour, an icon or the chat type.
  [[nodiscard]] chat::ChatDto getChatDetails() const;
  // The order is display name, thumbnail, large image, as the module unpacks it. All three are
  // strings, so the compiler would not notice a swap.
  [[nodiscard]] std::tuple<std::string, std::string, std::string> getOneToOneChatNameAndImage()
      const;
  void leaveChat();
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& contactId);
  [[nodiscard]] contacts::ContactsDto getContactById(const std::string& contactId);
  [[nodiscard]] community::CommunityDto getCommunityById(const std::string& communityId) const;
  // Returns the community by value, channels included, which makes it costly to call in a loop.
  // The module asks for it only after belongsToCommunity() has said yes.
  [[nodiscard]] community::CommunityDto getCommunityDetails() const;
  [[nodiscard]] std::string getRenderedText(const std::vector<message::ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats);
  [[nodiscard]] std::pair<std::string, std::string> getTransactionDetails(
      const message::MessageDto& message);
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  // The send state the backend's news gave the message since its copy was read.
  [[nodiscard]] std::string outgoingNewsOf(const std::string& messageId) const;
  void loadMoreMessages();
  // Whether the chat's history has no older page left and none is on its way.
  [[nodiscard]] bool isHistoryExhausted();
  [[nodiscard]] bool isPageOnItsWay();
  // Tells the person that a message could not be found for want of pages.
  void announceSearchFailed();
  void addReaction(const std::string& messageId, std::int64_t emojiId);
  void removeReaction(const std::string& messageId, std::int64_t emojiId,
                      const std::string& reactionId);
  void pinUnpinMessage(const std::string& messageId, bool pin);
  [[nodiscard]] std::int64_t getNumOfPinnedMessages() const;
  void deleteMessage(const std::string& messageId);
  void editMessage(const std::string& messageId, std::int64_t contentType,
                   const std::string& updatedMsg);
  [[nodiscard]] std::string getLinkPreviewData(const std::string& link, const std::string& uuid,
                                               const std::string& whiteListedSites,
                                               const std::string& whiteListedImgExtensions,
                                               bool unfurlImages);
  [[nodiscard]] std::string resendChatMessage(const std::string& messageId);
  void getAsyncFirstUnseenMessageId();
  // The module notes its oldest listed clock and switches the view to fetching before it calls
  // this, so that both are in place when the outcome arrives.
  void requestMoreMessages();
  void fillGaps(const std::string& messageId);

 private:
  void registerMessageHandlers();
  void registerContactHandlers();
  void registerChatHandlers();

  MessagesInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  ContactSubscription contacts_;
  std::string sectionId_;
  std::string chatId_;
  // Members are built in declaration order, so both ids are ready before this subscription is
  // built, while events_ and contacts_ are built before either id. Keep that in mind when
  // reordering.
  ChatSubscription chats_;
  bool belongsToCommunity_;
  std::string searchedMessageId_;
  std::int64_t pageFactor_ = 1;
  // These references are not owned and cannot be reseated, so the services must outlive the
  // controller.
  contacts::ContactsService& contactService_;
  community::CommunityService& communityService_;
  chat::ChatService& chatService_;
  message::MessageService& messageService_;
  mailservers::MailserversService& mailserversService_;
};

}  // namespace velkor::chat_section
