/*
 * Ties one chat to the services by its chat id. Events come in through two subscriptions, one for
 * chats and one for contacts, and their handlers turn them into calls on the delegate; requests go
 * the other way, to a service with the stored ids filled in where needed. init must run before
 * events are heard, because the constructor registers no handler. The handlers capture this, so
 * the subscriptions have to be disconnected before the controller goes away, which dispose does
 * from the destructor. The message export stands apart and works on the local file system.
 */
#include "app/modules/main/chat_section/chat_content/controller.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/modules/main/chat_section/chat_content/message_row.h"
#include "app/modules/main/chat_section/chat_content/pin_and_reaction_handlers.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/message/service.h"
#include "app_service/service/node_configuration/service.h"
#include "logging/logger.h"
#include "qml_bridge/logic/url_helpers.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

// Insertion order is kept by ordered_json, so each object reads id, text, timestamp, sender. An
// indent of -1 puts the array on one line, and no rows give []. The replace handler turns invalid
// UTF-8 in a message into U+FFFD, where the default handler would throw and lose the whole export.
// Row pointers are dereferenced unchecked and must not be null.
std::string exportText(const std::vector<shared_models::MessageModelItemPtr>& rows) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& row : rows) {
    list.push_back({{"id", row->id()},
                    {"text", row->messageText()},
                    {"timestamp", row->timestamp()},
                    {"sender", row->senderDisplayName()}});
  }
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// chats_ is built from the member chatId_, since the parameter has been moved from by then. This
// works because the class declares chatId_ before chats_: members are initialised in declaration
// order, whatever order the list here has.
ChatContentController::ChatContentController(ChatContentInterface& delegate,
                                             core::EventEmitter& events, std::string sectionId,
                                             std::string chatId, bool belongsToCommunity,
                                             bool isUsersListAvailable,
                                             const ChatBuildingServices& services)
    : delegate_(delegate),
      events_(events),
      contacts_(events),
      sectionId_(std::move(sectionId)),
      chatId_(std::move(chatId)),
      chats_(events, chatId_),
      belongsToCommunity_(belongsToCommunity),
      isUsersListAvailable_(isUsersListAvailable),
      services_(services) {}

void ChatContentController::init() {
  // Set first because registerContactHandlers chooses its handlers by this flag. It is not
  // refreshed later.
  isOneToOne_ = getChatDetails().chatType == chat::ChatType::OneToOne;
  registerPinHandlers();
  registerContactHandlers();
  registerChatHandlers();
}

void ChatContentController::registerPinHandlers() {
  // An empty list is dropped, so the delegate is not told when a load finds no pins.
  chats_.on(message::kEventPinnedMessagesLoaded, [this](const auto& args) {
    if (!args.pinnedMessages.empty()) delegate_.newPinnedMessagesLoaded(args.pinnedMessages);
  });
  hearPinsAndReactions(chats_, chatId_, delegate_);
  // The id of a deleted message is passed on without asking whether it was pinned, so the delegate
  // must cope with ids it holds no pin for.
  chats_.on(message::kEventMessageDeleted,
            [this](const auto& args) { delegate_.onUnpinMessage(args.messageId); });
}

void ChatContentController::registerContactHandlers() {
  // A chat's own key is its partner's in a one-to-one chat, and no
  // contact's otherwise.
  contacts_.watch(chatId_);
  auto details = [this](const std::string& key) { delegate_.onContactDetailsUpdated(key); };
  contacts_.on(contacts::kEventContactNicknameChanged, details);
  contacts_.on(contacts::kEventContactUntrustworthy, details);
  contacts_.on(contacts::kEventContactTrusted, details);
  contacts_.on(contacts::kEventRemovedTrustDuduve, details);
  contacts_.on(contacts::kEventContactUpdated, [this](const std::string& key) {
    delegate_.onContactDetailsUpdated(key);
    if (key == chatId_) delegate_.onMutualContactChanged();
  });
  // Other chat types stop here and get no add, remove, block or unblock handlers.
  if (!isOneToOne_) return;
  // The key check is needed even in a one-to-one chat, since watchContactsOf adds further contacts
  // to the same subscription.
  auto mutual = [this](const std::string& key) {
    if (key == chatId_) delegate_.onMutualContactChanged();
  };
  contacts_.on(contacts::kEventContactAdded, mutual);
  contacts_.on(contacts::kEventContactRemoved, mutual);
  auto blocking = [this](const std::string& key) {
    if (key != chatId_) return;
    delegate_.onMutualContactChanged();
    delegate_.onContactDetailsUpdated(key);
  };
  contacts_.on(contacts::kEventContactBlocked, blocking);
  contacts_.on(contacts::kEventContactUnblocked, blocking);
}

void ChatContentController::watchContactsOf(const shared_models::MessageModelItem& row) {
  contacts_.watch(contactKeysOf(row));
}

void ChatContentController::registerChatHandlers() {
  // The events of one chat reach this chat only when they are about it.
  chats_.on(chat::kEventChatMuted, [this](const auto& /*args*/) { delegate_.onChatMuted(); });
  chats_.on(chat::kEventChatUnmuted, [this](const auto& /*args*/) { delegate_.onChatUnmuted(); });
  // Beyond the chat filter of chats_, the edit must also name this section's community.
  chats_.on(community::kEventCommunityChannelEdited, [this](const auto& args) {
    if (args.chat.communityId == sectionId_) delegate_.onChatEdited(args.chat);
  });
  chats_.on(chat::kEventChatRenamed,
            [this](const auto& args) { delegate_.onChatRenamed(args.newName); });
  chats_.on(chat::kEventGroupChatDetailsUpdated, [this](const auto& args) {
    delegate_.onGroupChatDetailsUpdated(args.newName, args.newColor, args.newImage);
  });
  // One update can carry several chats. With three in the batch and this one second, the loop
  // makes a single onChatEdited call, for the second.
  chats_.on(chat::kEventChatUpdate, [this](const auto& args) {
    for (const auto& chat : args.chats) {
      if (chat.id == chatId_) delegate_.onChatEdited(chat);
    }
  });
}

chat::ChatDto ChatContentController::getChatDetails() const {
  return services_.chatService.getChatById(chatId_);
}

contacts::ContactsDto ChatContentController::getContactById(const std::string& contactId) {
  return services_.contactService.getContactById(contactId);
}

contacts::ContactDetails ChatContentController::getContactDetails(const std::string& contactId) {
  return services_.contactService.getContactDetails(contactId);
}

// Outside a community the caller gets a default-constructed dto, and the service is not asked.
community::CommunityDto ChatContentController::getCommunityDetails() const {
  // The personal section's id is the profile's key, no community's.
  if (!belongsToCommunity_) return {};
  return services_.communityService.getCommunityById(sectionId_);
}

community::CommunityDto ChatContentController::getCommunityById(
    const std::string& communityId) const {
  return services_.communityService.getCommunityById(communityId);
}

std::pair<message::MessageDto, std::string> ChatContentController::getMessageById(
    const std::string& messageId) {
  return services_.messageService.fetchMessageByMessageId(chatId_, messageId);
}

std::string ChatContentController::getRenderedText(
    const std::vector<message::ParsedText>& parsedText,
    const std::vector<chat::ChatDto>& communityChats) {
  return services_.messageService.getRenderedText(parsedText, communityChats);
}

std::pair<std::string, std::string> ChatContentController::getTransactionDetails(
    const message::MessageDto& message) {
  return services_.messageService.getTransactionDetails(message);
}

std::vector<wallet_account::WalletAccountDtoPtr> ChatContentController::getWalletAccounts() const {
  return services_.messageService.getWalletAccounts();
}

std::vector<contacts::ContactsDto> ChatContentController::getMyMutualContacts() const {
  return services_.contactService.getContactsByGroup(contacts::ContactsGroup::MutualContacts);
}

// The trailing false asks for unpinning; the service has one call for both directions.
void ChatContentController::unpinMessage(const std::string& messageId) {
  services_.messageService.pinUnpinMessage(chatId_, messageId, false);
}

void ChatContentController::muteChat(std::int64_t interval) {
  services_.chatService.muteChat(chatId_, interval);
}

void ChatContentController::unmuteChat() { services_.chatService.unmuteChat(chatId_); }

// The chat id goes in as a contact key, which fits a one-to-one chat, whose id is its partner's
// key.
void ChatContentController::unblockChat() { services_.contactService.unblockContact(chatId_); }

void ChatContentController::markAllMessagesRead() {
  services_.messageService.markAllMessagesRead(chatId_);
}

void ChatContentController::markMessageRead(const std::string& messageId) {
  services_.messageService.markCertainMessagesRead(chatId_, {messageId});
}

void ChatContentController::clearChatHistory() { services_.chatService.clearChatHistory(chatId_); }

void ChatContentController::leaveChat() { services_.chatService.leaveChat(chatId_); }

std::string ChatContentController::getCurrentFleet() const {
  return services_.nodeConfigurationService.getFleetAsString();
}

// A failure after the URL check ends up as text in reason, and an empty reason means success so
// far. The work runs in the calling thread: build the text, write the partial file, rename it. For
// /tmp/chat.json the partial file is /tmp/chat.json.part, in the same directory, so the rename
// need not cross file systems.
bool ChatContentController::downloadMessages(
    const std::vector<shared_models::MessageModelItemPtr>& rows, const std::string& fileUrl) {
  namespace fs = std::filesystem;
  const std::string path = qml::url_toLocalFile(fileUrl);
  if (path.empty()) {
    kLog.error("messages not exported", {{"path", fileUrl}, {"reason", "not a file URL"}});
    return false;
  }
  // Written beside the target, then moved over it: a failed write leaves
  // neither a partial export nor a damaged earlier file.
  const fs::path target(path);
  const fs::path partial = target.string() + ".part";
  const std::string text = exportText(rows);
  std::string reason;
  {
    // Truncation discards what an interrupted export may have left under this name. The enclosing
    // block closes the stream before the rename, which Windows can refuse while the file is open.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) {
      reason = std::strerror(errno);
    } else {
      out << text;
      // Without the flush, text still in the buffer could fail to reach the disk after the check
      // below, and a full disk would pass as success.
      out.flush();
      if (!out) reason = "write failed";
    }
  }
  if (reason.empty()) {
    std::error_code error;
    // An existing target is replaced. The error_code overload reports failure by value instead of
    // throwing, so the cleanup below still runs.
    fs::rename(partial, target, error);
    if (error) reason = error.message();
  }
  if (reason.empty()) return true;
  // Cleanup is best effort: after a failed open there may be no partial file, and a removal error
  // must not hide the reason being logged.
  std::error_code ignored;
  fs::remove(partial, ignored);
  kLog.error("messages not exported", {{"path", path}, {"reason", reason}});
  return false;
}

}  // namespace velkor::chat_section
