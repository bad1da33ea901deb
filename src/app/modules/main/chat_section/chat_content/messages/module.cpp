/*
 * Runs the life cycle of one chat's message list and the parts of it that are not real messages:
 * the chat identifier row and the button for older history. load() starts the controller and then
 * the view, and viewDidLoad() fills in those rows and the user's rights before reporting to the
 * parent. Chat and community data are read afresh through the controller, and the results go to
 * the view or its model. A request for older history spans two calls, requestMoreMessages() and
 * onMailserverSynced(), joined by olderThanClock_.
 */
#include "app/modules/main/chat_section/chat_content/messages/module.h"

#include <algorithm>
#include <limits>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/io_interface.h"
#include "app_service/service/community/service.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

using shared_models::MessageModelItem;
using shared_models::MessageModelItemPtr;

// Builds a row that stands for no message: it has no sender or text, and its clock alone decides
// its place. The arguments of initItem are positional and neighbours often share a type, so a
// shifted argument may still compile.
MessageModelItemPtr syntheticRow(std::string id, std::string chatId, std::string name,
                                 std::string icon, std::string colorHash, bool added,
                                 std::int64_t clock, shared_models::ContentType contentType) {
  return MessageModelItem::initItem(
      std::move(id), "", "", std::move(chatId), std::move(name), "", std::move(icon),
      std::move(colorHash), false, added, "", "", "", {}, "", false, true, 0, clock, contentType,
      -1, 0, "", -1, {}, shared_models::newEmptyTransactionParametersItem(), {},
      shared_models::TrustDuduve::Unknown, false, {}, "", false, "", "", "",
      shared_models::ContentType::Unknown, false, {}, {}, "", {}, {}, 0);
}

}  // namespace

// view_ is declared before viewVariant_ and controller_, so the view exists when the variant wraps
// it. The controller receives a module that is not yet complete and must not call back during its
// construction.
MessagesModule::MessagesModule(ChatContentInterface& delegate, core::EventEmitter& events,
                               std::string sectionId, std::string chatId, bool belongsToCommunity,
                               contacts::ContactsService& contactService,
                               community::CommunityService& communityService,
                               chat::ChatService& chatService,
                               message::MessageService& messageService,
                               mailservers::MailserversService& mailserversService)
    : delegate_(delegate),
      view_(MessagesView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<MessagesController>(
          *this, events, std::move(sectionId), std::move(chatId), belongsToCommunity,
          contactService, communityService, chatService, messageService, mailserversService)) {}

MessagesModule::~MessagesModule() { dispose(); }

// The flag is set before any work, so a repeated call, such as the destructor's after an explicit
// dispose, does nothing. The controller goes first so that its events stop before the view is
// taken down, and a waiting search retry is cancelled for the same reason.
void MessagesModule::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  if (searchRetry_ != nullptr) searchRetry_->dispose();
  view_->disposeView();
  viewVariant_.dispose();
}

void MessagesModule::load() {
  // The controller is started first, so it is ready before anything the view's loading sets off.
  controller_->init();
  view_->load();
}

void MessagesModule::viewDidLoad() {
  if (chat::hasMoreMessagesToRequest(controller_->getChatDetails())) {
    model().insertItemBasedOnClock(createFetchMoreMessagesItem());
  }
  updateChatIdentifier();
  if (controller_->belongsToCommunity()) {
    // One copy of the community, which holds all its channels, for each
    // channel's list that loads.
    updateCommunityDetails(controller_->getCommunityDetails());
  } else {
    view_->setAmIChatAdmin(amIChatAdmin());
    view_->setIsPinMessageAllowedForMembers(pinMessageAllowedForMembers());
  }
  // Set before the parent is told, so a parent that checks isLoaded() in response gets true.
  moduleLoaded_ = true;
  delegate_.messagesDidLoad();
}

void MessagesModule::setChatDetails(const chat::ChatDto& chat) {
  view_->setChatColor(chat.color);
  view_->setChatIcon(chat.icon);
  view_->setChatType(static_cast<std::int64_t>(chat.chatType));
}

// Clock -1 here and -2 for the chat identifier keep the two rows in a fixed order: the identifier
// counts as older than the button, and both as older than any message with a clock of zero or
// more.
MessageModelItemPtr MessagesModule::createFetchMoreMessagesItem() const {
  return syntheticRow(kFetchMoreMessagesId, controller_->getMyChatId(), "", "", "", false, -1,
                      shared_models::ContentType::FetchMoreMessagesButton);
}

MessageModelItemPtr MessagesModule::createChatIdentifierItem() {
  const chat::ChatDto chat = controller_->getChatDetails();
  std::string name = chat.name;
  std::string icon;
  std::string colorHash;
  bool added = false;
  // In a one-to-one chat the chat id doubles as the partner's contact id. Name, picture, colour
  // hash and added state then come from the contact; other chats keep their own name and leave the
  // rest empty or false.
  if (chat.chatType == chat::ChatType::OneToOne) {
    const contacts::ContactDetails partner = controller_->getContactDetails(chat.id);
    colorHash = partner.colorHash;
    added = partner.dto.added;
    const auto [displayName, thumbnail, large] = controller_->getOneToOneChatNameAndImage();
    name = displayName;
    icon = large;
  }
  auto row =
      syntheticRow(kChatIdentifierId, chat.id, std::move(name), std::move(icon),
                   std::move(colorHash), added, -2, shared_models::ContentType::ChatIdentifier);
  return row;
}

void MessagesModule::updateChatIdentifier() {
  setChatDetails(controller_->getChatDetails());
  // The row's id is fixed, so the old row is removed before a rebuilt one with the current name
  // and picture goes in.
  model().removeItem(kChatIdentifierId);
  model().insertItemBasedOnClock(createChatIdentifierItem());
}

void MessagesModule::updateChatFetchMoreMessages() {
  // Removing first and inserting only if history remains covers both cases: the button disappears
  // when there is nothing left to request and is otherwise replaced.
  model().removeItem(kFetchMoreMessagesId);
  if (chat::hasMoreMessagesToRequest(controller_->getChatDetails())) {
    model().insertItemBasedOnClock(createFetchMoreMessagesItem());
  }
}

bool MessagesModule::amIChatAdmin() {
  const auto isAdmin = [](chat::MemberRole role) {
    return role == chat::MemberRole::Owner || role == chat::MemberRole::Admin;
  };
  if (controller_->belongsToCommunity()) {
    return isAdmin(controller_->getCommunityDetails().memberRole);
  }
  const std::string me = global::GlobalSingleton::userProfile().getPubKey();
  // A user missing from the member list falls through to false.
  for (const auto& member : controller_->getChatDetails().members) {
    if (member.id == me) return isAdmin(member.role);
  }
  return false;
}

bool MessagesModule::pinMessageAllowedForMembers() {
  if (!controller_->belongsToCommunity()) return false;
  return controller_->getCommunityDetails().adminSettings.pinMessageAllMembersEnabled;
}

void MessagesModule::updateCommunityDetails(const community::CommunityDto& community) {
  // The same test as in amIChatAdmin(), applied to the community passed in; a change to which
  // roles count must be made in both places.
  view_->setAmIChatAdmin(community.memberRole == chat::MemberRole::Admin ||
                         community.memberRole == chat::MemberRole::Owner);
  view_->setIsPinMessageAllowedForMembers(community.adminSettings.pinMessageAllMembersEnabled);
}

std::vector<MessageModelItemPtr> MessagesModule::getMessages() { return model().items(); }

void MessagesModule::reevaluateViewLoadingState() {
  // Any one condition keeps the view loading. With the first messages loaded and the first unseen
  // one settled, a search still under way is enough to hold it at true.
  view_->setLoading(!initialMessagesLoaded_ || !firstUnseen_.initialized ||
                    firstUnseen_.requestPending || view_->getMessageSearchOngoing());
}

namespace {

// Screens out synthetic and gap rows for the clock comparisons below. If the chat identifier
// passed, its clock of -2 would become the oldest and no fetched message would count as older.
bool isMessage(const shared_models::MessageModelItem& row) {
  return static_cast<int>(row.contentType()) > 0 && row.contentType() != common::ContentType::Gap;
}

}  // namespace

// Scans the whole list for the lowest clock instead of relying on row order. With no messages
// listed the bound stays at the maximum, so practically everything that arrives counts as older.
// The -1 given to the view means there is no count yet.
void MessagesModule::requestMoreMessages() {
  // What the history nodes bring is what is listed below the oldest shown now.
  olderThanClock_ = std::numeric_limits<std::int64_t>::max();
  for (const auto& row : model().items()) {
    if (row && isMessage(*row)) olderThanClock_ = std::min(olderThanClock_, row->clock());
  }
  view_->setOlderMessagesFetch(true, -1, "");
  controller_->requestMoreMessages();
}

void MessagesModule::onMailserverSynced(std::int64_t syncedFrom, const std::string& error) {
  // A failed request leaves the button row in place, so the user can try again, and reports -1
  // instead of a count.
  if (!error.empty()) {
    view_->setOlderMessagesFetch(false, -1, error);
    return;
  }
  // Judged with the point the sync reached. This step only removes the button; putting it back is
  // left to updateChatFetchMoreMessages().
  if (!chat::hasMoreMessagesToRequest(controller_->getChatDetails(), syncedFrom)) {
    model().removeItem(kFetchMoreMessagesId);
  }
  int found = 0;
  // The comparison is strict, so the message that set the bound is not counted. With clocks 500
  // and 300 listed at the request, the bound is 300; if rows at 200 and 100 have joined since, the
  // result is 2.
  for (const auto& row : model().items()) {
    if (row && isMessage(*row) && row->clock() < olderThanClock_) ++found;
  }
  // Zero is a real answer here: the request succeeded but no older message is listed.
  view_->setOlderMessagesFetch(false, found, "");
}

}  // namespace velkor::chat_section
