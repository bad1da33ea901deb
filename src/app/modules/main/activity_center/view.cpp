/*
 * Exposes the notification list, counters and filters to QML and carries QML's requests to the
 * delegate. Some slots are bound straight to the interface; others go through a view method, for
 * instance to parse ids or to emit a signal after the delegate call. Outcomes come back as calls
 * that change the model's rows or replace the counter map. The methods that use the model need a
 * view made by newView(), since the constructor alone leaves model_ null.
 */
#include "app/modules/main/activity_center/view.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::activity_center {

namespace {

// Given back as the result of an accept or dismiss slot whose text cannot be parsed; the delegate
// is not called in that case.
constexpr const char* kNotJson = "the notification ids are not JSON";

}  // namespace

// Lists signals, slots and properties by name. A property names its getter and setter as slots, so
// renaming a slot means changing its property too. Where {} stands for the setter, the property
// has none: only activeNotificationGroup and activityCenterReadType can be written. The six
// counters share one notify signal.
const qml::BridgedType<ActivityCenterView>& ActivityCenterView::bridgedType() {
  using B = qml::BridgedType<ActivityCenterView>;
  using T = qml::QMetaType;
  using V = ActivityCenterView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kActivityNotificationsChanged), B::signal(kHasMoreToShowChanged),
       B::signal(kUnreadCountChanged), B::signal(kHasUnseenChanged),
       B::signal(kActiveNotificationGroupChanged), B::signal(kActivityCenterReadTypeChanged),
       B::signal(kGroupCountersChanged)},
      {B::slot("getActivityNotificationModel", &V::getActivityNotificationModel),
       B::slot("hasMoreToShow", &ActivityCenterInterface::hasMoreToShow),
       B::slot("unreadActivityCenterNotificationsCount",
               &ActivityCenterInterface::unreadActivityCenterNotificationsCount),
       B::slot("hasUnseenActivityCenterNotifications",
               &ActivityCenterInterface::hasUnseenActivityCenterNotifications),
       B::slot("loadMoreNotifications", &ActivityCenterInterface::fetchActivityCenterNotifications),
       B::slot("markAllActivityCenterNotificationsRead",
               &ActivityCenterInterface::markAllActivityCenterNotificationsRead),
       B::slot("markAllActivityCenterNotificationsReadDone",
               &V::markAllActivityCenterNotificationsReadDone),
       B::slot("markActivityCenterNotificationRead", &V::markActivityCenterNotificationRead,
               {"notificationId", "communityId", "channelId", "nType"}),
       B::slot("markActivityCenterNotificationUnread", &V::markActivityCenterNotificationUnread,
               {"notificationId", "communityId", "channelId", "nType"}),
       B::slot("markAsSeenActivityCenterNotifications", &V::markAsSeenActivityCenterNotifications),
       B::slot("acceptActivityCenterNotifications", &V::acceptActivityCenterNotifications,
               {"idsJson"}),
       B::slot("acceptActivityCenterNotification", &V::acceptActivityCenterNotification, {"id"}),
       B::slot("dismissActivityCenterNotifications", &V::dismissActivityCenterNotifications,
               {"idsJson"}),
       B::slot("dismissActivityCenterNotification", &V::dismissActivityCenterNotification, {"id"}),
       B::slot("switchTo", &ActivityCenterInterface::switchTo,
               {"sectionId", "chatId", "messageId"}),
       B::slot("getDetails", &ActivityCenterInterface::getDetails, {"sectionId", "chatId"}),
       B::slot("getChatDetailsAsJson", &ActivityCenterInterface::getChatDetailsAsJson, {"chatId"}),
       B::slot("setActiveNotificationGroup", &V::setActiveNotificationGroup, {"group"}),
       B::slot("getActiveNotificationGroup", &ActivityCenterInterface::getActiveNotificationGroup),
       B::slot("setActivityCenterReadType", &V::setActivityCenterReadType, {"readType"}),
       B::slot("getActivityCenterReadType", &ActivityCenterInterface::getActivityCenterReadType),
       B::slot("getAdminCount", &V::getAdminCount),
       B::slot("getMentionsCount", &V::getMentionsCount),
       B::slot("getRepliesCount", &V::getRepliesCount),
       B::slot("getContactRequestsCount", &V::getContactRequestsCount),
       B::slot("getIdentityVerificationCount", &V::getIdentityVerificationCount),
       B::slot("getMembershipCount", &V::getMembershipCount)},
      {B::property("activityNotificationsModel", T::QVariant, "getActivityNotificationModel", {},
                   kActivityNotificationsChanged),
       B::property("hasMoreToShow", T::Bool, "hasMoreToShow", {}, kHasMoreToShowChanged),
       B::property("unreadActivityCenterNotificationsCount", T::Int,
                   "unreadActivityCenterNotificationsCount", {}, kUnreadCountChanged),
       B::property("hasUnseenActivityCenterNotifications", T::Bool,
                   "hasUnseenActivityCenterNotifications", {}, kHasUnseenChanged),
       B::property("activeNotificationGroup", T::Int, "getActiveNotificationGroup",
                   "setActiveNotificationGroup", kActiveNotificationGroupChanged),
       B::property("activityCenterReadType", T::Int, "getActivityCenterReadType",
                   "setActivityCenterReadType", kActivityCenterReadTypeChanged),
       B::property("adminCount", T::Int, "getAdminCount", {}, kGroupCountersChanged),
       B::property("mentionsCount", T::Int, "getMentionsCount", {}, kGroupCountersChanged),
       B::property("repliesCount", T::Int, "getRepliesCount", {}, kGroupCountersChanged),
       B::property("contactRequestsCount", T::Int, "getContactRequestsCount", {},
                   kGroupCountersChanged),
       B::property("identityVerificationCount", T::Int, "getIdentityVerificationCount", {},
                   kGroupCountersChanged),
       B::property("membershipCount", T::Int, "getMembershipCount", {}, kGroupCountersChanged)}};
  return type;
}

std::shared_ptr<ActivityCenterView> ActivityCenterView::newView(ActivityCenterInterface& delegate) {
  auto view = qml::makeBridged<ActivityCenterView>(delegate);
  // The order matters: the model is created with releaseLater_, and the variant is built from
  // *model_, so each must exist before the next line uses it.
  view->releaseLater_ = shared_models::ReleaseLater::create();
  view->model_ = ActivityCenterModel::newModel(view->releaseLater_);
  view->modelVariant_ = qml::QVariant(*view->model_);
  // The paging cursor, the unread count and the filters live in the service
  // and change without a signal of this view: each read asks again.
  qml::keepNoReadValues(*view);
  return view;
}

// Takes the model down before the releaseLater_ it was created with, and the base object last. The
// null checks cover a view that was constructed without newView() and so has neither pointer set.
void ActivityCenterView::dispose() noexcept {
  if (model_ != nullptr) model_->dispose();
  modelVariant_.dispose();
  if (releaseLater_ != nullptr) releaseLater_->dispose();
  qml::QObject::dispose();
}

qml::QVariant ActivityCenterView::getActivityNotificationModel() const { return modelVariant_; }

void ActivityCenterView::addActivityCenterNotifications(
    const std::vector<ActivityCenterItemPtr>& items) {
  model_->addActivityNotificationItemsToList(items);
}

void ActivityCenterView::resetActivityCenterNotifications(
    std::vector<ActivityCenterItemPtr> items) {
  model_->setNewData(std::move(items));
}

void ActivityCenterView::markActivityCenterNotificationReadDone(const std::string& id) {
  model_->markActivityCenterNotificationRead(id);
}

void ActivityCenterView::markActivityCenterNotificationUnreadDone(const std::string& id) {
  model_->markActivityCenterNotificationUnread(id);
}

void ActivityCenterView::removeActivityCenterNotifications(const Ids& ids) {
  model_->removeNotifications(ids);
}

// An accepted notification leaves the list just as a removed or dismissed one does; all three
// reach the same model call.
void ActivityCenterView::acceptActivityCenterNotificationsDone(const Ids& ids) {
  model_->removeNotifications(ids);
}

void ActivityCenterView::dismissActivityCenterNotificationsDone(const Ids& ids) {
  model_->removeNotifications(ids);
}

void ActivityCenterView::setActivityGroupCounters(const GroupCounters& counters) {
  // The whole map is replaced before the signal, so getters run because of it see the new numbers.
  // A group absent from the new map falls back to 0: after Admin 2 and Mentions 5, a map with only
  // Mentions 4 makes getAdminCount() give 0.
  groupCounters_ = counters;
  emitSignal(kGroupCountersChanged);
}

// Marks rows in the model only. The request itself is a separate slot,
// markAllActivityCenterNotificationsRead, bound to the interface; this one is a slot as well, so
// QML can call it too.
void ActivityCenterView::markAllActivityCenterNotificationsReadDone() { model_->markAllAsRead(); }

void ActivityCenterView::markActivityCenterNotificationRead(const std::string& notificationId,
                                                            const std::string& communityId,
                                                            const std::string& channelId,
                                                            int nType) {
  (void)delegate_.markActivityCenterNotificationRead(notificationId, communityId, channelId, nType);
}

void ActivityCenterView::markActivityCenterNotificationUnread(const std::string& notificationId,
                                                              const std::string& communityId,
                                                              const std::string& channelId,
                                                              int nType) {
  (void)delegate_.markActivityCenterNotificationUnread(notificationId, communityId, channelId,
                                                       nType);
}

void ActivityCenterView::markAsSeenActivityCenterNotifications() {
  delegate_.markAsSeenActivityCenterNotifications();
  // Emitted after the delegate call, because the property's getter asks the delegate again and
  // should find the state left by that call.
  emitSignal(kHasUnseenChanged);
}

std::optional<Ids> idsFromJson(const std::string& idsJson) {
  // The false turns off exceptions: malformed text gives a discarded value, which the next line
  // turns into nullopt.
  const auto parsed = nlohmann::ordered_json::parse(idsJson, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  Ids ids;
  // Valid JSON of another kind, such as 5 or {"a":1}, gives an empty list and not nullopt, so
  // accept and dismiss still call the delegate, with no ids.
  if (!parsed.is_array()) return ids;
  for (const auto& element : parsed) {
    // Keeps one entry per element, so positions match the input: ["a",7,"b"] becomes "a", "", "b".
    ids.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return ids;
}

std::string ActivityCenterView::acceptActivityCenterNotifications(const std::string& idsJson) {
  const auto ids = idsFromJson(idsJson);
  if (!ids) return kNotJson;
  return delegate_.acceptActivityCenterNotifications(*ids);
}

std::string ActivityCenterView::acceptActivityCenterNotification(const std::string& id) {
  // Wraps the id as a one-element array, so 0x1 becomes ["0x1"], and takes the same path as a
  // list. dump() escapes quotes and backslashes, which the parser undoes; it throws if the id is
  // not valid UTF-8.
  return acceptActivityCenterNotifications(nlohmann::ordered_json::array({id}).dump());
}

std::string ActivityCenterView::dismissActivityCenterNotifications(const std::string& idsJson) {
  const auto ids = idsFromJson(idsJson);
  if (!ids) return kNotJson;
  return delegate_.dismissActivityCenterNotifications(*ids);
}

std::string ActivityCenterView::dismissActivityCenterNotification(const std::string& id) {
  return dismissActivityCenterNotifications(nlohmann::ordered_json::array({id}).dump());
}

void ActivityCenterView::setActiveNotificationGroup(int group) {
  delegate_.setActiveNotificationGroup(group);
  // No comparison with the old group is made, so setting the same value again emits the signal
  // too.
  emitSignal(kActiveNotificationGroupChanged);
}

void ActivityCenterView::setActivityCenterReadType(int readType) {
  delegate_.setActivityCenterReadType(readType);
  emitSignal(kActivityCenterReadTypeChanged);
}

int ActivityCenterView::counterOf(ActivityCenterGroup group) const {
  // find() leaves the map as it is; a group with no entry counts as 0.
  const auto found = groupCounters_.find(group);
  if (found == groupCounters_.end()) return 0;
  // The stored count can be wider than the int QML reads, so it is clamped: with a 32-bit int,
  // 3000000000 comes out as 2147483647, where a plain cast would give an unrelated number.
  return static_cast<int>(std::clamp<std::int64_t>(found->second, INT_MIN, INT_MAX));
}

}  // namespace velkor::activity_center
