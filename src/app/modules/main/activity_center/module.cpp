/*
 * Runs the activity centre by joining its view, its controller and the main module. Notifications
 * arrive from the controller as DTOs, are turned into list items by convertToItems() and go on to
 * the view; requests from the view are range-checked, packed into argument structs and passed to
 * the controller. load() publishes the view to QML and starts the controller before the view, and
 * viewDidLoad() reports back to the main module. On teardown the controller goes first.
 */
#include "app/modules/main/activity_center/module.h"

#include <nlohmann/json.hpp>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/io_interface.h"
#include "codecs/enum_names.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::activity_center {

namespace {

const logging::Logger kLog{"activity-center-module"};
// The limits here are inclusive and guard the casts from int to enum further down. They are plain
// numbers, so adding an enum value does not widen them.
constexpr int kLastGroup = 8;
constexpr int kFirstReadType = 1;
constexpr int kLastReadType = 3;
constexpr int kLastNotificationType = 11;
constexpr const char* kTypeOutOfRange = "the notification type is out of range";

}  // namespace

ActivityCenterModule::ActivityCenterModule(main_module::MainInterface& delegate,
                                           core::EventEmitter& events,
                                           ActivityCenterService& activityCenterService,
                                           contacts::ContactsService& contactsService,
                                           message::MessageService& messageService,
                                           chat::ChatService& chatService,
                                           community::CommunityService& communityService)
    : delegate_(delegate) {
  // The variant wraps the view, so the view must exist first. Both the view and the controller
  // receive this module while it is still being built; starting them is left to load().
  view_ = ActivityCenterView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<ActivityCenterController>(*this, events, activityCenterService,
                                                           contactsService, messageService,
                                                           chatService, communityService);
}

// Covers a module that was never disposed explicitly; after an explicit dispose() the guard there
// makes this call do nothing.
ActivityCenterModule::~ActivityCenterModule() { dispose(); }

void ActivityCenterModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Handlers first: nothing may reach the view once it is gone.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void ActivityCenterModule::load() {
  // The property is set before the view loads, so QML can find the name from then on.
  global::GlobalSingleton::engine().setRootContextProperty("activityCenterModule", viewVariant_);
  controller_->init();
  view_->load();
}

void ActivityCenterModule::viewDidLoad() {
  // Set before the call out, so the module's own state is up to date when the main module reacts.
  moduleLoaded_ = true;
  delegate_.activityCenterDidLoad();
}

void ActivityCenterModule::fetchActivityCenterNotifications() {
  // Uses the view's add path, not its reset path.
  view_->addActivityCenterNotifications(
      convertToItems(controller_->getActivityCenterNotifications()));
}

void ActivityCenterModule::markActivityCenterNotificationReadDone(const Ids& ids) {
  // The view takes one id at a time; an empty list does nothing.
  for (const auto& id : ids) view_->markActivityCenterNotificationReadDone(id);
}

void ActivityCenterModule::markActivityCenterNotificationUnreadDone(const Ids& ids) {
  for (const auto& id : ids) view_->markActivityCenterNotificationUnreadDone(id);
}

std::string ActivityCenterModule::markActivityCenterNotificationRead(
    const std::string& notificationId, const std::string& communityId, const std::string& channelId,
    int nType) {
  // Checked before the cast, since the int may hold a value the enum does not have: 11 passes,
  // while 12 is logged and answered with the error text.
  if (nType < 0 || nType > kLastNotificationType) {
    kLog.warn("notification type out of range", {{"nType", std::to_string(nType)}});
    return kTypeOutOfRange;
  }
  // The struct can also describe a wider request, so isAll is cleared and the lists are filled
  // with just this one id and type.
  MarkAllNotificationsReadArgs args;
  args.isAll = false;
  args.notificationIds = {notificationId};
  args.communityId = communityId;
  args.channelId = channelId;
  args.notificationTypes = {static_cast<ActivityCenterNotificationType>(nType)};
  return controller_->markActivityCenterNotificationRead(notificationId, args);
}

std::string ActivityCenterModule::markActivityCenterNotificationUnread(
    const std::string& notificationId, const std::string& communityId, const std::string& channelId,
    int nType) {
  if (nType < 0 || nType > kLastNotificationType) {
    kLog.warn("notification type out of range", {{"nType", std::to_string(nType)}});
    return kTypeOutOfRange;
  }
  // A different struct from the one for marking read, with no isAll to set here.
  MarkAsReadNotificationArgs args;
  args.notificationIds = {notificationId};
  args.communityId = communityId;
  args.channelId = channelId;
  args.notificationTypes = {static_cast<ActivityCenterNotificationType>(nType)};
  return controller_->markActivityCenterNotificationUnread(notificationId, args);
}

void ActivityCenterModule::addActivityCenterNotifications(
    const std::vector<ActivityCenterNotificationDtoPtr>& notifications) {
  view_->addActivityCenterNotifications(convertToItems(notifications));
}

void ActivityCenterModule::resetActivityCenterNotifications(
    const std::vector<ActivityCenterNotificationDtoPtr>& notifications) {
  view_->resetActivityCenterNotifications(convertToItems(notifications));
}

// Finds the section by id, then the chat within it, and describes both in one JSON text: keys
// starting with s hold section data, those starting with c chat data.
std::string ActivityCenterModule::getDetails(const std::string& sectionId,
                                             const std::string& chatId) {
  for (const chat::ChannelGroupDto& group : controller_->getChannelGroups()) {
    if (group.id != sectionId) continue;
    for (const chat::ChatDto& chat : group.chats) {
      if (chat.id != chatId) continue;
      std::string name = chat.name;
      std::string image = chat.icon;
      if (chat.chatType == chat::ChatType::OneToOne) {
        // A one-to-one chat is shown under the name and image the controller gives for it,
        // replacing the chat's own; the third value is not needed.
        std::tie(name, image, std::ignore) = controller_->getOneToOneChatNameAndImage(chat.id);
      }
      // ordered_json keeps the keys in the order written here, where plain json would sort them.
      return nlohmann::ordered_json{
          {"sType", std::string(codecs::enumName(group.channelGroupType))},
          {"sName", group.name},
          {"sImage", group.images.thumbnail},
          {"sColor", group.color},
          {"cName", name},
          {"cImage", image},
          {"cColor", chat.color},
          {"cEmoji", chat.emoji}}
          .dump();
    }
    // The section was found but does not list the chat, so later groups are not searched.
    return {};
  }
  return {};
}

std::string ActivityCenterModule::getChatDetailsAsJson(const std::string& chatId) {
  // Uses the chat's name and icon as they are, without the one-to-one lookup that getDetails()
  // makes.
  const chat::ChatDto chat = controller_->getChatDetails(chatId);
  return nlohmann::ordered_json{
      {"name", chat.name}, {"icon", chat.icon}, {"color", chat.color}, {"emoji", chat.emoji}}
      .dump();
}

void ActivityCenterModule::setActiveNotificationGroup(int group) {
  // Groups 0 to 8 pass; a value such as 9 is logged and the active group stays as it was.
  if (group < 0 || group > kLastGroup) {
    kLog.warn("notification group out of range", {{"group", std::to_string(group)}});
    return;
  }
  controller_->setActiveNotificationGroup(static_cast<ActivityCenterGroup>(group));
}

void ActivityCenterModule::setActivityCenterReadType(int readType) {
  // Zero is refused here, unlike for groups, because the read types start at 1.
  if (readType < kFirstReadType || readType > kLastReadType) {
    kLog.warn("read type out of range", {{"readType", std::to_string(readType)}});
    return;
  }
  controller_->setActivityCenterReadType(static_cast<ActivityCenterReadType>(readType));
}

// Turns DTOs into list items in the same order, looking up contacts and channels through the
// controller on the way. Null entries are skipped, so the result may be shorter than the input.
std::vector<ActivityCenterItemPtr> ActivityCenterModule::convertToItems(
    const std::vector<ActivityCenterNotificationDtoPtr>& notifications) {
  std::vector<ActivityCenterItemPtr> items;
  items.reserve(notifications.size());
  const std::string myKey = global::GlobalSingleton::userProfile().getPubKey();
  for (const auto& notification : notifications) {
    if (notification == nullptr) continue;
    const ActivityCenterNotificationDto& n = *notification;
    // For example, a notification from community c1 gets section c1, while one with an empty
    // community id gets the user's own public key.
    const std::string sectionId = n.communityId.empty() ? myKey : n.communityId;
    MessageItemPtr messageItem;
    MessageItemPtr repliedMessageItem;
    // Without a message id both pointers stay null, whatever the notification type.
    if (!n.message.id.empty()) {
      // A personal chat's section is the profile's own: no community's
      // channels to look up (asking would log a missing community).
      const std::vector<chat::ChatDto> channels =
          n.communityId.empty() ? std::vector<chat::ChatDto>{}
                                : controller_->getCommunityById(n.communityId).chats;
      messageItem = createMessageItemFromDto(n.message, sectionId, channels);
      // A reply needs a responseTo id before its replyMessage is used; a contact verification
      // below uses replyMessage without that condition.
      if (n.notificationType == ActivityCenterNotificationType::Reply &&
          !n.message.responseTo.empty()) {
        repliedMessageItem = createMessageItemFromDto(n.replyMessage, sectionId, channels);
      } else if (n.notificationType == ActivityCenterNotificationType::ContactVerification) {
        repliedMessageItem = createMessageItemFromDto(n.replyMessage, sectionId, channels);
      }
    }
    // The chat type is not taken from the notification: items built here carry Unknown.
    items.push_back(initItem(n.id, n.chatId, n.communityId, n.membershipDuduve,
                             n.verificationDuduve, sectionId, n.name, n.author, n.notificationType,
                             n.timestamp, n.read, n.dismissed, n.accepted, std::move(messageItem),
                             std::move(repliedMessageItem), chat::ChatType::Unknown));
  }
  return items;
}

// Builds the message object shown inside a notification. The communityId argument receives the
// section id, so for a personal chat it is the user's own public key. The chats are used only for
// rendering the parsed text of the message and of its quote.
MessageItemPtr ActivityCenterModule::createMessageItemFromDto(
    const message::MessageDto& message, const std::string& communityId,
    const std::vector<chat::ChatDto>& chats) {
  const contacts::ContactDetails sender = controller_->getContactDetails(message.from);
  contacts::ContactDetails quotedAuthor;
  if (message.quotedMessage.from.empty()) {
    // no quoted message: empty details
  } else if (message.quotedMessage.from == message.from) {
    // Quoting oneself is answered from the details already fetched, which saves a second lookup.
    quotedAuthor = sender;
  } else {
    quotedAuthor = controller_->getContactDetails(message.quotedMessage.from);
  }
  // An album message is passed on as an album of one, holding its own image and id, while
  // albumImagesCount still carries the count from the DTO. Without an album id both lists are
  // empty.
  const bool inAlbum = !message.albumId.empty();
  // The arguments are positional and many neighbours are strings or bools, so check the order
  // against initItem's declaration when adding one: a swap can compile unnoticed. The text goes in
  // twice, once rendered from its parsed form and once as raw text with public keys replaced by
  // display names. The transaction parameters are a blank item, not data from the message.
  auto row = shared_models::MessageModelItem::initItem(
      message.id, communityId, message.responseTo, message.from, sender.defaultDisplayName,
      sender.optionalName, sender.icon, sender.colorHash, sender.isCurrentUser, sender.dto.added,
      message.outgoingDuduve, controller_->getRenderedText(message.parsedText, chats),
      controller_->replacePubKeysWithDisplayNames(message.text), message.parsedText, message.image,
      message::containsContactMentions(message), message.seen, message.timestamp, message.clock,
      message.contentType, message.messageType, message.contactRequestState, message.sticker.url,
      message.sticker.pack, message.links,
      shared_models::newTransactionParametersItem("", "", "", "", "", "", -1, ""),
      message::mentionedUsersPks(message), sender.dto.trustDuduve, sender.dto.ensVerified,
      message.discordMessage, "", message.mentioned, message.quotedMessage.from,
      message.quotedMessage.text,
      controller_->getRenderedText(message.quotedMessage.parsedText, chats),
      message.quotedMessage.contentType, message.quotedMessage.deleted,
      message.quotedMessage.discordMessage, quotedAuthor, message.albumId,
      inAlbum ? std::vector<std::string>{message.image} : std::vector<std::string>{},
      inAlbum ? std::vector<std::string>{message.id} : std::vector<std::string>{},
      message.albumImagesCount);
  // The row is moved into the message object, so it must not be used after this.
  return shared_models::MessageItem::newMessageItem(std::move(row));
}

}  // namespace velkor::activity_center
