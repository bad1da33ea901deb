/*
 * Connects one chat section to the event bus and the services, in both directions. init()
 * registers handlers on events_ that turn events into calls on delegate_, and dispose()
 * disconnects them. The other way, commands go to the services held in services_. Muting, leaving
 * and marking as read do not touch the module directly, which is updated by the handlers of the
 * matching events; creating a chat gets its answer at once and passes the new chat straight to
 * delegate_. Where events or chats must be told apart by section, sectionId_ and
 * isCommunitySection_ decide.
 */
#include "app/modules/main/chat_section/controller.h"

#include <memory>

#include "app/global/global_singleton.h"
#include "app/global/make_section_chat_active_args.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/message/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/visual_identity/service.h"

namespace velkor::chat_section {

// events_ is built from the services parameter and not from services_, because events_ is declared
// earlier in the class and members are initialised in declaration order: services_ does not exist
// yet at that point.
ChatSectionController::ChatSectionController(ChatSectionInterface& delegate, std::string sectionId,
                                             bool isCommunity,
                                             const main_module::SectionBuildingServices& services)
    : delegate_(delegate),
      sectionId_(std::move(sectionId)),
      isCommunitySection_(isCommunity),
      events_(services.events),
      services_(services) {}

// The values are matched by position, so their order has to follow the order in
// ChatBuildingServices. The bundle is put together anew on each call and goes to the module with
// each chat it may have to build.
ChatBuildingServices ChatSectionController::chatBuildingServices() const {
  return ChatBuildingServices{services_.settingsService,  services_.nodeConfigurationService,
                              services_.contactsService,  services_.chatService,
                              services_.communityService, services_.messageService,
                              services_.gifService,       services_.mailserversService};
}

void ChatSectionController::init() { registerEveryHandler(); }

// The handlers capture this as a raw pointer, so they have to be disconnected before the
// controller goes away.
void ChatSectionController::dispose() { events_.disconnect(); }

// The community and membership handlers are not called here because
// registerContactAndChatHandlers() registers them on its way.
void ChatSectionController::registerEveryHandler() {
  registerContactAndChatHandlers();
  registerPersonalHandlers();
  registerHistoryHandlers();
}

// Whether the chat belongs to a community is read from the chat itself and not from the section:
// an empty communityId passes false, any other value true. Chat updates call this with
// setChatAsActive false so that they do not pull the user away from the open chat, while a newly
// created chat passes true.
void ChatSectionController::addOrUpdateChat(const chat::ChatDto& chat, bool setChatAsActive) {
  delegate_.addOrUpdateChat(chat, !chat.communityId.empty(), events_, chatBuildingServices(),
                            setChatAsActive, true);
}

void ChatSectionController::registerContactAndChatHandlers() {
  events_.on(chat::kEventMessageSendingSuccess, [this](const auto& args) {
    delegate_.updateLastMessageTimestamp(args.chat.id, args.chat.timestamp);
  });
  // Batches for other sections and empty batches stop here, and the second check is what makes
  // front() valid further down. As an example, a batch from me, A and B gives two calls, for A and
  // for B, and a batch with two messages of mine gives one call, for the first. Each call repeats
  // the same timestamp and unread counts, since these belong to the batch and not to a message.
  events_.on(message::kEventNewMessageReceived, [this](const message::MessagesArgs& args) {
    if (args.sectionId != sectionId_ || args.messages.empty()) return;
    // Every message of someone else counts, not only the first of
    // the batch: the user's own (sent from another device) would
    // otherwise hide the others.
    const std::string me = global::GlobalSingleton::userProfile().getPubKey();
    bool considered = false;
    for (const auto& message : args.messages) {
      if (message.from == me) continue;
      considered = true;
      delegate_.onNewMessagesReceived(args.sectionId, args.chatId, args.chatType,
                                      args.lastMessageTimestamp, args.unviewedMessagesCount,
                                      args.unviewedMentionsCount, message);
    }
    // A batch with only the user's own messages still has to deliver its timestamp and counts, so
    // the first message carries them.
    if (!considered) {
      delegate_.onNewMessagesReceived(args.sectionId, args.chatId, args.chatType,
                                      args.lastMessageTimestamp, args.unviewedMessagesCount,
                                      args.unviewedMentionsCount, args.messages.front());
    }
  });
  // Muting and unmuting end in the same module method with opposite flags. The chat id is passed
  // on without a section check here.
  events_.on(chat::kEventChatMuted, [this](const chat::ChatArgs& args) {
    delegate_.changeMutedOnChat(args.chatId, true);
  });
  events_.on(chat::kEventChatUnmuted, [this](const chat::ChatArgs& args) {
    delegate_.changeMutedOnChat(args.chatId, false);
  });
  events_.on(message::kEventMessagesMarkedAsRead, [this](const auto& args) {
    onMessagesMarkedAsRead(args.chatId, args.allMessagesMarked, args.messagesCount,
                           args.messagesWithMentionsCount);
  });
  // Leaving a chat and losing a community channel share one path in the module.
  events_.on(chat::kEventChannelLeft, [this](const chat::ChatArgs& args) {
    delegate_.onCommunityChannelDeletedOrChatLeft(args.chatId);
  });
  events_.on(contacts::kEventContactAdded,
             [this](const auto& args) { delegate_.onContactAdded(args.contactId); });
  // The module has no separate call for a removal here: a removed contact is reported as a
  // rejected one.
  events_.on(contacts::kEventContactRemoved,

             [this](const auto& args) { delegate_.onContactRejected(args.contactId); });
  events_.on(contacts::kEventContactBlocked,

             [this](const auto& args) { delegate_.onContactBlocked(args.contactId); });
  events_.on(contacts::kEventContactUnblocked,

             [this](const auto& args) { delegate_.onContactUnblocked(args.contactId); });
  // The whole batch is enclosed in one begin and end pair, so the module can treat many chats as a
  // single change to its list. Chats are added or updated one by one in the order they arrive, and
  // none of them becomes active.
  events_.on(chat::kEventChatUpdate, [this](const chat::ChatUpdateArgs& args) {
    delegate_.beginChatListChanges();
    try {
      for (const auto& chat : args.chats) {
        // A channel its known community does not list yet comes with the
        // community's own update of the same signal, under its category:
        // added now, it would be drawn outside one and moved when that comes.
        if (isCommunitySection_ && chat.communityId == sectionId_ &&
            !delegate_.doesCatOrChatExist(chat.id) &&
            services_.communityService.listsChannel(sectionId_, chat.id) == false) {
          // Skips just this chat, and only if all four conditions hold. A channel the module
          // already has is updated even when the community does not list it, and a chat of another
          // community is not held back by this test.
          continue;
        }
        addOrUpdateChat(chat, false);
      }
    } catch (...) {
      // The pair has to be closed on failure too, otherwise the list would stay in its changing
      // state. The exception then goes on to the caller, and chats handled before it stay applied.
      delegate_.endChatListChanges();
      throw;
    }
    delegate_.endChatListChanges();
  });
  // A chat that was just created is opened straight away, unlike one that arrives with an update.
  events_.on(chat::kEventChatCreated,

             [this](const chat::ChatCreatedArgs& args) { addOrUpdateChat(args.chat, true); });
  // The requester name is the same constant for every controller, so it cannot tell sections
  // apart. The pending community id does that: a section with no request waiting has an empty id
  // and ignores the event.
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated, [this](const auto& args) {
    // The section that asked completes the request, whichever
    // community it asked to join.
    if (args.uniqueIdentifier != kAuthenticationRequester || tmpRequestToJoinCommunityId_.empty()) {
      return;
    }
    delegate_.onUserAuthenticated(args.pin, args.password, args.keyUid);
  });
  // Community sections only: channels, categories, permissions, membership.
  registerCommunityHandlers();
  registerMembershipHandlers();

  // These two events carry the key in contactId and the trust events below carry it in publicKey.
  // That is why there are two loops, although both end in the same module call.
  for (const auto& name :
       {contacts::kEventContactNicknameChanged, contacts::kEventContactUpdated}) {
    events_.on(name,
               [this](const auto& args) { delegate_.onContactDetailsUpdated(args.contactId); });
  }
  for (const auto& name : {contacts::kEventContactUntrustworthy, contacts::kEventContactTrusted,
                           contacts::kEventRemovedTrustDuduve}) {
    events_.on(name,
               [this](const auto& args) { delegate_.onContactDetailsUpdated(args.publicKey); });
  }
  events_.on(chat::kEventChatRenamed, [this](const chat::ChatRenameArgs& args) {
    delegate_.onChatRenamed(args.id, args.newName);
  });
  events_.on(chat::kEventGroupChatDetailsUpdated, [this](const chat::ChatUpdateDetailsArgs& args) {
    delegate_.onGroupChatDetailsUpdated(args.id, args.newName, args.newColor, args.newImage);
  });
  // The chat is made active before the scroll, so that the message is looked for in the chat now
  // on display. Requests for other sections are ignored.
  events_.on(global::kMakeSectionChatActive, [this](const auto& args) {
    if (args.sectionId != sectionId_) return;
    delegate_.makeChatWithIdActive(args.chatId);
    delegate_.scrollChatToMessage(args.chatId, args.messageId);
  });
}

// In a community section this registers nothing, so a request to open a one-to-one chat is
// answered by the personal section and the chat is not created again by each community.
void ChatSectionController::registerPersonalHandlers() {
  if (isCommunitySection_) return;
  events_.on(chat::kEventSwitchToOrCreateOneToOneChat, [this](const auto& args) {
    delegate_.createOneToOneChat(args.communityId, args.chatId, args.ensName);
  });
}

// The history events are taken without arguments, so the loading flag stands for the section as a
// whole and not for one chat. A completed event clears it however many started events came before.
void ChatSectionController::registerHistoryHandlers() {
  events_.on(contacts::kEventContactsDuduveUpdated,
             [this](const auto& args) { delegate_.contactsDuduveUpdated(args.duduveUpdates); });
  events_.on(mailservers::kEventHistoryRequestStarted,
             [this] { delegate_.setLoadingHistoryMessagesInProgress(true); });
  events_.on(mailservers::kEventHistoryRequestCompleted,
             [this] { delegate_.setLoadingHistoryMessagesInProgress(false); });
}

// Applies a read event to the chat service and then tells the module, provided the chat belongs to
// this section. Community section X drops chats of community Y and chats with no community; the
// personal section drops every chat that has a community id. The test comes before the service
// call, so a section that does not own the chat leaves its counts alone.
void ChatSectionController::onMessagesMarkedAsRead(const std::string& chatId,
                                                   bool allMessagesMarked,
                                                   std::int64_t messagesCount,
                                                   std::int64_t messagesWithMentionsCount) {
  // This is a copy taken before the counts are updated, and the module receives it as it stood
  // then.
  const chat::ChatDto chat = services_.chatService.getChatById(chatId, true);
  if (isCommunitySection_ && chat.communityId != sectionId_) return;
  if (!isCommunitySection_ && !chat.communityId.empty()) return;
  services_.chatService.updateUnreadMessagesAndMentions(chatId, allMessagesMarked, messagesCount,
                                                        messagesWithMentionsCount);
  delegate_.onMarkAllMessagesRead(chat);
}

// The id is stored even when the section is not shown, but nothing is loaded or announced then.
// Raising the flag with setIsCurrentSectionActive() does not catch up on its own: setActiveItem()
// has to be called again afterwards. With an empty id in a shown section no messages are loaded,
// yet the module is still told that no chat is active.
void ChatSectionController::setActiveItem(const std::string& itemId) {
  activeItemId_ = itemId;
  if (!isCurrentSectionActive_) return;
  if (!activeItemId_.empty())
    services_.messageService.asyncLoadInitialMessagesForChat(activeItemId_);
  // A copy: the callee may set another active chat meanwhile.
  const std::string id = activeItemId_;
  delegate_.activeItemSet(id);
}

// Fetches the section's channel group by section id and hands it to the module together with the
// event emitter and services it needs to build each chat.
void ChatSectionController::getChatsAndBuildUI() {
  const chat::ChannelGroupDto channelGroup = services_.chatService.getChannelGroupById(sectionId_);
  delegate_.onChatsLoaded(channelGroup, events_, chatBuildingServices());
}

// ---- chats -------------------------------------------------------------------------

std::pair<std::int64_t, std::int64_t> ChatSectionController::sectionUnreadMessagesAndMentionsCount(
    const std::string& communityId) const {
  return services_.chatService.sectionUnreadMessagesAndMentionsCount(communityId);
}

chat::ChatDto ChatSectionController::getChatDetails(const std::string& chatId) const {
  return services_.chatService.getChatById(chatId, true);
}

bool ChatSectionController::chatsWithCategoryHaveUnreadMessages(
    const std::string& communityId, const std::string& categoryId) const {
  return services_.chatService.chatsWithCategoryHaveUnreadMessages(communityId, categoryId);
}

void ChatSectionController::switchToOrCreateOneToOneChat(const std::string& chatId,
                                                         const std::string& ensName) {
  services_.chatService.switchToOrCreateOneToOneChat(chatId, ensName);
}

// The module is not told here; the chat is taken out of its list by the handler of
// kEventChannelLeft.
void ChatSectionController::leaveChat(const std::string& chatId) {
  services_.chatService.leaveChat(chatId);
}

// Only passes the request on. The muted mark in the module is set by the kEventChatMuted handler,
// so it follows the service and not the click.
void ChatSectionController::muteChat(const std::string& chatId, std::int64_t interval) {
  services_.chatService.muteChat(chatId, interval);
}

void ChatSectionController::unmuteChat(const std::string& chatId) {
  services_.chatService.unmuteChat(chatId);
}

// This goes to the message service, while the unread counts are adjusted in the chat service by
// onMessagesMarkedAsRead() when the matching event arrives.
void ChatSectionController::markAllMessagesRead(const std::string& chatId) {
  services_.messageService.markAllMessagesRead(chatId);
}

void ChatSectionController::clearChatHistory(const std::string& chatId) {
  services_.chatService.clearChatHistory(chatId);
}

std::string ChatSectionController::getCurrentFleet() const {
  return services_.nodeConfigurationService.getFleetAsString();
}

std::string ChatSectionController::getRenderedText(
    const std::vector<message::ParsedText>& parsedText,
    const std::vector<chat::ChatDto>& communityChats) const {
  return services_.messageService.getRenderedText(parsedText, communityChats);
}

// ---- contacts ------------------------------------------------------------------------

std::vector<contacts::ContactsDto> ChatSectionController::getContacts(
    contacts::ContactsGroup group) const {
  return services_.contactsService.getContactsByGroup(group);
}

contacts::ContactsDto ChatSectionController::getContactById(const std::string& publicKey) const {
  return services_.contactsService.getContactById(publicKey);
}

contacts::ContactDetails ChatSectionController::getContactDetails(
    const std::string& publicKey) const {
  return services_.contactsService.getContactDetails(publicKey);
}

core::DuduveUpdateDto ChatSectionController::getDuduveForContactWithId(
    const std::string& publicKey) const {
  return services_.contactsService.getDuduveForContactWithId(publicKey);
}

void ChatSectionController::acceptContactRequest(const std::string& publicKey,
                                                 const std::string& contactRequestId) {
  services_.contactsService.acceptContactRequest(publicKey, contactRequestId);
}

void ChatSectionController::dismissContactRequest(const std::string& publicKey,
                                                  const std::string& contactRequestId) {
  services_.contactsService.dismissContactRequest(publicKey, contactRequestId);
}

void ChatSectionController::blockContact(const std::string& publicKey) {
  services_.contactsService.blockContact(publicKey);
}

// The colour hash and the colour id are derived from the key alone by free functions, so they also
// work for keys that are not among the contacts.
visual_identity::ColorHashDto ChatSectionController::getColorHash(
    const std::string& publicKey) const {
  return visual_identity::colorHashOf(publicKey);
}

std::int64_t ChatSectionController::getColorId(const std::string& publicKey) const {
  return visual_identity::colorIdOf(publicKey);
}

// ---- one-to-one and group chats ---------------------------------------------------------

std::string ChatSectionController::groupCommunityId() const {
  // Lets the group commands below serve both kinds of section: a community section sends its own
  // id, the personal section an empty one.
  return isCommunitySection_ ? sectionId_ : std::string();
}

// The service answers at once with the chat and a success flag. On failure the chat is ignored and
// the module hears nothing. On success the chat is added as one outside any community, whatever
// communityId was given, and becomes active. Its id then serves as the peer's public key for the
// contact lookup.
void ChatSectionController::createOneToOneChat(const std::string& communityId,
                                               const std::string& chatId,
                                               const std::string& ensName) {
  const auto [chat, success] =
      services_.chatService.createOneToOneChat(communityId, chatId, ensName);
  if (success) {
    delegate_.addOrUpdateChat(chat, false, events_, chatBuildingServices(), true, true);
    // A peer met by key alone: the name it published is asked for now,
    // rather than when its presence next comes round.
    if (services_.contactsService.getContactById(chat.id).displayName.empty())
      services_.contactsService.requestContactInfo(chat.id);
  }
}

// As with a one-to-one chat, the new group is added and opened only on success, and a failure
// leaves the module unchanged.
void ChatSectionController::createGroupChat(const std::string& communityId,
                                            const std::string& groupName,
                                            const std::vector<std::string>& pubKeys) {
  const auto [chat, success] =
      services_.chatService.createGroupChat(communityId, groupName, pubKeys);
  if (success) {
    delegate_.addOrUpdateChat(chat, false, events_, chatBuildingServices(), true, true);
  }
}

// The group already exists elsewhere under chatId, so the caller supplies the id and the
// administrator's key in place of a member list.
void ChatSectionController::joinGroupChatFromInvitation(const std::string& groupName,
                                                        const std::string& chatId,
                                                        const std::string& adminPK) {
  const auto [chat, success] =
      services_.chatService.createGroupChatFromInvitation(groupName, chatId, adminPK);
  if (success) {
    delegate_.addOrUpdateChat(chat, false, events_, chatBuildingServices(), true, true);
  }
}

void ChatSectionController::addGroupMembers(const std::string& chatId,
                                            const std::vector<std::string>& pubKeys) {
  services_.chatService.addGroupMembers(groupCommunityId(), chatId, pubKeys);
}

// Takes the community id from the caller and forwards it as it is, unlike addGroupMembers(), which
// fills in the section's own.
void ChatSectionController::removeMemberFromGroupChat(const std::string& communityId,
                                                      const std::string& chatId,
                                                      const std::string& pubKey) {
  services_.chatService.removeMemberFromGroupChat(communityId, chatId, pubKey);
}

void ChatSectionController::removeMembersFromGroupChat(const std::string& communityId,
                                                       const std::string& chatId,
                                                       const std::vector<std::string>& pubKeys) {
  services_.chatService.removeMembersFromGroupChat(communityId, chatId, pubKeys);
}

void ChatSectionController::renameGroupChat(const std::string& chatId, const std::string& newName) {
  services_.chatService.renameGroupChat(groupCommunityId(), chatId, newName);
}

// Name, colour and image travel together in one call, so a caller that changes one of them has to
// pass the present values of the others as well.
void ChatSectionController::updateGroupChatDetails(const std::string& chatId,
                                                   const std::string& newGroupName,
                                                   const std::string& newGroupColor,
                                                   const std::string& newGroupImage) {
  services_.chatService.updateGroupChatDetails(groupCommunityId(), chatId, newGroupName,
                                               newGroupColor, newGroupImage);
}

void ChatSectionController::makeAdmin(const std::string& communityId, const std::string& chatId,
                                      const std::string& pubKey) {
  services_.chatService.makeAdmin(communityId, chatId, pubKey);
}

}  // namespace velkor::chat_section
