/*
 * Builds the list of notification exemptions and keeps it current, joining chat, contact and
 * community data with the rules stored for each id. `load` starts the controller and then the
 * view, whose own `load` calls back into `viewDidLoad`; that fills the model and reports to the
 * delegate. Later changes come through the add, edit, remove and rename methods, which find rows
 * by id in the model held by the view. Changed rules go to the controller before the model, so a
 * refused save never shows.
 */
#include "app/modules/main/profile_section/notifications/module.h"

#include <algorithm>

#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "logging/logger.h"

namespace velkor::profile_section::notifications {

namespace {

const logging::Logger kLog{""};

// Chats of other types get no row. The first fill and both `addChat` overloads ask here, so they
// agree on what is listed.
bool hasOwnRow(const chat::ChatDto& chat) {
  return chat.chatType == chat::ChatType::OneToOne ||
         chat.chatType == chat::ChatType::PrivateGroupChat;
}

}  // namespace

// The controller receives `*this` before `view_` is set, so its constructor must not call back
// into the module. `viewVariant_` wraps the finished view and therefore has to be initialized
// last.
NotificationsModule::NotificationsModule(ProfileSectionInterface& delegate,
                                         core::EventEmitter& events,
                                         settings::SettingsService& settingsService,
                                         chat::ChatService& chatService,
                                         contacts::ContactsService& contactService)
    : delegate_(delegate),
      controller_(std::make_unique<NotificationsController>(*this, events, settingsService,
                                                            chatService, contactService)),
      view_(NotificationsView::newView(*this)),
      viewVariant_(*view_) {}

NotificationsModule::~NotificationsModule() { dispose(); }

// The destructor calls this too; the flag makes an earlier explicit call and the later destruction
// tear down once.
void NotificationsModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

// The view's `load` runs `viewDidLoad` before it returns, and that already queries the controller,
// so `init` has to come first.
void NotificationsModule::load() {
  controller_->init();
  view_->load();
}

void NotificationsModule::viewDidLoad() {
  std::vector<NotificationsItem> items;
  for (const auto& group : controller_->getChannelGroups()) {
    // The personal group is expanded into one row per listed chat, while a community becomes a
    // single row for the whole group and its chats are not looked at. Groups of other types add
    // nothing.
    if (group.channelGroupType == chat::ChannelGroupType::personal) {
      for (const auto& chat : group.chats) {
        if (hasOwnRow(chat)) items.push_back(createChatItem(chat));
      }
    } else if (group.channelGroupType == chat::ChannelGroupType::community) {
      items.push_back(createItem(group.id, group.name, group.images.thumbnail, group.color, 0,
                                 NotificationsItemType::Community));
    }
  }
  // Newest first. Communities carry the timestamp 0, so they follow all chats with a positive one,
  // and the stable sort keeps equal entries in the controller's order. Chats joined at 50 and 90
  // plus two communities come out as 90, 50, then the communities as they were delivered.
  std::stable_sort(items.begin(), items.end(),
                   [](const NotificationsItem& a, const NotificationsItem& b) {
                     return a.joinedTimestamp > b.joinedTimestamp;
                   });
  // The model is filled before the flag is set and the delegate told, so whoever reacts to the
  // report finds the rows in place.
  view_->exemptionsModel().setItems(std::move(items));
  moduleLoaded_ = true;
  delegate_.notificationsModuleDidLoad();
}

NotificationsItem NotificationsModule::createItem(const std::string& id, const std::string& name,
                                                  const std::string& image,
                                                  const std::string& color,
                                                  std::int64_t joinedTimestamp,
                                                  NotificationsItemType itemType) {
  // The rules are looked up on each build, so a rebuilt row takes them from the controller and not
  // from the row it replaces.
  const auto rules = controller_->getNotifSettingExemptions(id);
  return initItem(id, name, image, color, joinedTimestamp, itemType, rules.muteAllMessages,
                  rules.personalMentions, rules.globalMentions, rules.otherMessages);
}

// A one-to-one chat is named and pictured by its contact, looked up with the chat's own id; a
// group keeps the chat's name and icon. Colour and joining time come from the chat in both cases.
NotificationsItem NotificationsModule::createChatItem(const chat::ChatDto& chat) {
  std::string name = chat.name;
  std::string image = chat.icon;
  NotificationsItemType type = NotificationsItemType::GroupChat;
  if (chat.chatType == chat::ChatType::OneToOne) {
    const auto contact = controller_->getContactDetails(chat.id);
    name = contact.dto.displayName;
    image = contact.icon;
    type = NotificationsItemType::OneToOneChat;
  }
  return createItem(chat.id, name, image, chat.color, chat.joined, type);
}

NotificationsItem NotificationsModule::createCommunityItem(
    const community::CommunityDto& community) {
  return createItem(community.id, community.name, community.images.thumbnail, community.color, 0,
                    NotificationsItemType::Community);
}

void NotificationsModule::sendTestNotification(const std::string& title,
                                               const std::string& message) {
  global::GlobalSingleton::globalEvents().showTestNotification(title, message);
}

void NotificationsModule::saveExemptions(const std::string& itemId, bool muteAllMessages,
                                         const std::string& personalMentions,
                                         const std::string& globalMentions,
                                         const std::string& otherMessages) {
  const settings::NotificationExemptions rules{muteAllMessages, personalMentions, globalMentions,
                                               otherMessages};
  // A refused save leaves the row with its old rules, so the list doesn't show values that were
  // not stored.
  if (!controller_->setNotifSettingExemptions(itemId, rules)) return;
  view_->exemptionsModel().updateExemptions(itemId, muteAllMessages, personalMentions,
                                            globalMentions, otherMessages);
}

void NotificationsModule::addCommunity(const community::CommunityDto& community) {
  NotificationsModel& model = view_->exemptionsModel();
  // -1 means no row has this id. A community already listed is left untouched here; its changes go
  // through `editCommunity`.
  if (model.findIndexForItemId(community.id) != -1) return;
  model.addItem(createCommunityItem(community));
}

// Replaces the row instead of patching it, so name, image, colour and rules are all read anew.
// There is no lookup first: a community without a row gets one.
void NotificationsModule::editCommunity(const community::CommunityDto& community) {
  NotificationsModel& model = view_->exemptionsModel();
  model.removeItemById(community.id);
  model.addItem(createCommunityItem(community));
}

void NotificationsModule::removeItemWithId(const std::string& itemId) {
  // If the rules can't be deleted the row stays, so it still stands for what is stored.
  // `removeLeftItem` decides this the other way.
  if (!controller_->removeNotifSettingExemptions(itemId)) return;
  view_->exemptionsModel().removeItemById(itemId);
}

void NotificationsModule::removeLeftItem(const std::string& itemId) {
  // What was left has no place in the list even when its rules stay stored.
  if (!controller_->removeNotifSettingExemptions(itemId)) {
    kLog.error("the exemptions of a left chat could not be deleted", {{"id", itemId}});
  }
  view_->exemptionsModel().removeItemById(itemId);
}

void NotificationsModule::addChat(const chat::ChatDto& chat) {
  NotificationsModel& model = view_->exemptionsModel();
  if (!hasOwnRow(chat)) return;
  // For a listed chat at most the name changes. A group row "Team" becomes "Crew" on an update
  // named "Crew", but an update with an empty name leaves "Team" in place.
  if (const int row = model.findIndexForItemId(chat.id); row != -1) {
    // A member's rename of a group arrives as an update of the chat; a
    // one-to-one row is named by the contact instead.
    if (chat.chatType == chat::ChatType::PrivateGroupChat && !chat.name.empty() &&
        model.items()[static_cast<std::size_t>(row)].name != chat.name)
      model.updateName(chat.id, chat.name);
    // Leaving here keeps one row per id when the same chat is announced again.
    return;
  }
  model.addItem(createChatItem(chat));
}

// The row is looked for before the chat's details are fetched, so a listed chat costs no fetch and
// is not renamed by this overload.
void NotificationsModule::addChat(const std::string& chatId) {
  if (view_->exemptionsModel().findIndexForItemId(chatId) != -1) return;
  const auto chat = controller_->getChatDetails(chatId);
  if (hasOwnRow(chat)) addChat(chat);
}

// Touches only the displayed name; nothing is passed to the controller and the rules stay as they
// are.
void NotificationsModule::setName(const std::string& itemId, const std::string& name) {
  view_->exemptionsModel().updateName(itemId, name);
}

}  // namespace velkor::profile_section::notifications
