#include "app_service/service/activity_center/service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/activity_center/async_tasks/activity_center_task_args.h"
#include "backend/activity_center/activity_center.h"
#include "codecs/lenient_fields.h"
#include "logging/logger.h"

namespace velkor::activity_center {

namespace {

using Json = nlohmann::ordered_json;
using Type = ActivityCenterNotificationType;

const logging::Logger kLog{"activity-center-service"};

constexpr std::string_view kErrorGettingNotifications =
    "Error getting activity center notifications";

struct Page {
  std::string cursor;
  std::vector<ActivityCenterNotificationDtoPtr> notifications;
};

// One unreadable notification costs only itself.
std::vector<ActivityCenterNotificationDtoPtr> readNotifications(const Json& list,
                                                                std::string_view key) {
  std::vector<ActivityCenterNotificationDtoPtr> out;
  std::int64_t index = 0;
  for (const Json& element : codecs::requireArray(list, key)) {
    try {
      if (!element.is_object()) throw std::runtime_error("not a JSON object");
      out.push_back(toActivityCenterNotificationDto(element));
    } catch (const std::exception& e) {
      kLog.warn("skipping an unreadable activity center notification",
                {{"list", std::string(key)}, {"index", index}, {"error", e.what()}});
    }
    ++index;
  }
  return out;
}

// A page as the backend answers it; one that is no object (null included) is empty.
Page readPage(const Json& page) {
  Page read;
  if (!page.is_object()) return read;
  if (const auto it = page.find("notifications"); it != page.end() && !it->is_null()) {
    read.notifications = readNotifications(*it, "notifications");
  }
  if (const auto it = page.find("cursor"); it != page.end()) read.cursor = codecs::lenientText(*it);
  return read;
}

codecs::ActivityCenterNotificationsRequest pageRequest(const std::string& cursor,
                                                       ActivityCenterGroup group,
                                                       ActivityCenterReadType readType) {
  codecs::ActivityCenterNotificationsRequest request;
  request.cursor = cursor;
  request.limit = kActivityCenterPageSize;
  request.activityTypes = activityCenterNotificationTypesByGroup(group);
  request.readType = static_cast<std::int64_t>(readType);
  return request;
}

std::int64_t sumOf(const std::map<std::int64_t, std::int64_t>& counts,
                   const std::vector<std::int64_t>& types) {
  std::int64_t sum = 0;
  for (const std::int64_t type : types) {
    if (const auto it = counts.find(type); it != counts.end()) sum += it->second;
  }
  return sum;
}

}  // namespace

std::shared_ptr<ActivityCenterService> ActivityCenterService::newService(
    core::EventEmitter& events, core::ThreadPool& threadpool) {
  return qml::makeBridged<ActivityCenterService>(events, threadpool);
}

ActivityCenterService::ActivityCenterService(core::EventEmitter& events,
                                             core::ThreadPool& threadpool)
    : threadpool_(threadpool), events_(events) {}

ActivityCenterService::~ActivityCenterService() {
  if (subscription_) events_.disconnect(*subscription_);
  dispose();
}

const qml::BridgedType<ActivityCenterService>& ActivityCenterService::bridgedType() {
  using B = qml::BridgedType<ActivityCenterService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(std::string(kNotificationsLoadedSlot),
               &ActivityCenterService::asyncActivityNotificationLoaded, {"rpcResponse"})},
      {}};
  return type;
}

void ActivityCenterService::init() {
  if (subscription_) return;
  subscription_ =
      events_.onWithUUID(core::signalEvent<core::MessageSignal>(core::SignalType::MessagesNew),
                         [this](const core::MessageSignal& signal) {
                           if (!signal.activityCenterNotifications.empty()) {
                             handleNewNotificationsLoaded(signal.activityCenterNotifications);
                           }
                         });
}

void ActivityCenterService::dispose() noexcept {
  loadInFlight_.reset();
  loadRequested_ = false;
  qml::QObject::dispose();
}

// ---- paging ----------------------------------------------------------------

void ActivityCenterService::resetCursor() {
  cursor_.clear();
  ++generation_;
}

void ActivityCenterService::setActiveNotificationGroup(ActivityCenterGroup group) {
  activeGroup_ = group;
  ++generation_;
}

void ActivityCenterService::setActivityCenterReadType(ActivityCenterReadType readType) {
  readType_ = readType;
  ++generation_;
}

void ActivityCenterService::asyncActivityNotificationLoad() {
  if (loadInFlight_) {
    loadRequested_ = true;
    return;
  }
  startLoad();
}

void ActivityCenterService::startLoad() {
  if (isNil()) return;
  try {
    AsyncActivityNotificationLoadTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kNotificationsLoadedSlot);
    arg.cursor = cursor_;
    arg.limit = kActivityCenterPageSize;
    arg.group = activeGroup_;
    arg.readType = readType_;
    threadpool_.start(arg, &asyncActivityNotificationLoadTask);
    loadInFlight_ = generation_;
  } catch (const std::exception& e) {
    kLog.error(kErrorGettingNotifications, {{"msg", e.what()}});
  }
}

void ActivityCenterService::asyncActivityNotificationLoaded(const std::string& rpcResponse) {
  if (!loadInFlight_) return;  // nothing was asked for (or the service was released)
  const bool stale = *loadInFlight_ != generation_;
  loadInFlight_.reset();
  // Whatever this answer brings, a load asked for meanwhile goes out next.
  struct NextLoad {
    ActivityCenterService& service;
    ~NextLoad() {
      if (std::exchange(service.loadRequested_, false)) service.startLoad();
    }
  } next{*this};
  if (stale) {
    kLog.debug("dropping a page asked for before the filters or the cursor changed");
    return;
  }
  Page page;
  try {
    const Json answer = Json::parse(rpcResponse);
    if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
    if (const auto error = answer.find("error"); error != answer.end() && !error->is_null()) {
      throw std::runtime_error(codecs::lenientText(*error));
    }
    const auto notifications = answer.find("activityNotifications");
    if (notifications == answer.end() || notifications->is_null()) return;
    page = readPage(*notifications);
  } catch (const std::exception& e) {
    kLog.error(kErrorGettingNotifications, {{"msg", e.what()}});
    return;
  }
  cursor_ = std::move(page.cursor);
  auto args = std::make_shared<ActivityCenterNotificationsArgs>();
  args->activityCenterNotifications = std::move(page.notifications);
  events_.emit(kEventActivityCenterNotificationsLoaded, std::move(args));
}

std::vector<ActivityCenterNotificationDtoPtr>
ActivityCenterService::getActivityCenterNotifications() {
  try {
    const auto response = backend::activity_center::activityCenterNotifications(
        pageRequest(cursor_, activeGroup_, readType_));
    Page page = readPage(response.result.value_or(Json()));
    cursor_ = std::move(page.cursor);
    // A background page asked for from the old cursor would repeat this one.
    ++generation_;
    return std::move(page.notifications);
  } catch (const std::exception& e) {
    kLog.error(kErrorGettingNotifications, {{"msg", e.what()}});
    return {};
  }
}

// ---- counters --------------------------------------------------------------

std::map<std::int64_t, std::int64_t> ActivityCenterService::getActivityCenterNotificationsCounters(
    const std::vector<std::int64_t>& activityTypes, ActivityCenterReadType readType) {
  std::map<std::int64_t, std::int64_t> counts;
  try {
    codecs::ActivityCenterCountRequest request;
    request.activityTypes = activityTypes;
    request.readType = static_cast<std::int64_t>(readType);
    const auto response = backend::activity_center::activityCenterNotificationsCount(request);
    const Json result = response.result.value_or(Json());
    if (result.is_null()) return counts;
    for (const std::int64_t type : activityTypes) {
      if (const auto it = result.find(std::to_string(type)); it != result.end()) {
        counts[type] = codecs::lenientInt(*it);
      }
    }
  } catch (const std::exception& e) {
    kLog.error("Error getting unread activity center notifications count", {{"msg", e.what()}});
    counts.clear();
  }
  return counts;
}

// A group's count is its unread notifications, as the bell counts them,
// whichever read filter the list shows.
std::map<ActivityCenterGroup, std::int64_t> ActivityCenterService::getActivityGroupCounters() {
  const auto counts = getActivityCenterNotificationsCounters(
      activityCenterNotificationTypesByGroup(ActivityCenterGroup::All),
      ActivityCenterReadType::Unread);
  std::map<ActivityCenterGroup, std::int64_t> groups;
  for (const ActivityCenterGroup group : kCountedGroups) {
    groups[group] = sumOf(counts, activityCenterNotificationTypesByGroup(group));
  }
  return groups;
}

std::int64_t ActivityCenterService::getUnreadActivityCenterNotificationsCount() {
  const auto types = activityCenterNotificationTypesByGroup(ActivityCenterGroup::All);
  return sumOf(getActivityCenterNotificationsCounters(types, ActivityCenterReadType::Unread),
               types);
}

bool ActivityCenterService::getHasUnseenActivityCenterNotifications() {
  try {
    const Json result =
        backend::activity_center::hasUnseenActivityCenterNotifications().result.value_or(Json());
    return codecs::lenientBool(result);
  } catch (const std::exception& e) {
    kLog.error("Error getting unseen activity center notifications", {{"msg", e.what()}});
    return false;
  }
}

// ---- marks -----------------------------------------------------------------

template <typename T>
void ActivityCenterService::emitAfterMark(const core::Event<T>& event,
                                          std::type_identity_t<std::shared_ptr<const T>> payload,
                                          std::string_view failureText) {
  try {
    events_.emit(event, std::move(payload));
  } catch (const std::exception& e) {
    kLog.error(failureText, {{"msg", e.what()}, {"event", event.name()}});
  }
}

template <typename T>
std::string ActivityCenterService::finishMark(
    const core::Event<T>& event, std::type_identity_t<std::shared_ptr<const T>> payload,
    std::string_view failureText) {
  emitAfterMark(event, std::move(payload), failureText);
  emitAfterMark(kEventActivityCenterNotificationsCountMayChanged,
                std::make_shared<const core::NoPayload>(), failureText);
  return {};
}

std::string ActivityCenterService::markAllActivityCenterNotificationsRead() {
  constexpr std::string_view failure = "Error marking all as read";
  try {
    (void)backend::activity_center::markAllActivityCenterNotificationsRead();
  } catch (const std::exception& e) {
    kLog.error(failure, {{"msg", e.what()}});
    return e.what();
  }
  auto args = std::make_shared<MarkAllNotificationsReadArgs>();
  args->isAll = true;
  args->notificationTypes = {Type::Mention, Type::Reply};
  return finishMark(kEventMarkNotificationsAsRead, std::move(args), failure);
}

std::string ActivityCenterService::markActivityCenterNotificationRead(
    const std::string& notificationId, const MarkAllNotificationsReadArgs& markAsReadProps) {
  constexpr std::string_view failure = "Error marking as read";
  try {
    (void)backend::activity_center::markActivityCenterNotificationsRead({notificationId});
  } catch (const std::exception& e) {
    kLog.error(failure, {{"msg", e.what()}});
    return e.what();
  }
  return finishMark(kEventMarkNotificationsAsRead,
                    std::make_shared<MarkAllNotificationsReadArgs>(markAsReadProps), failure);
}

std::string ActivityCenterService::markActivityCenterNotificationUnread(
    const std::string& notificationId, const MarkAsReadNotificationArgs& markAsUnreadProps) {
  constexpr std::string_view failure = "Error marking as unread";
  try {
    (void)backend::activity_center::markActivityCenterNotificationsUnread({notificationId});
  } catch (const std::exception& e) {
    kLog.error(failure, {{"msg", e.what()}});
    return e.what();
  }
  return finishMark(kEventMarkNotificationsAsUnread,
                    std::make_shared<MarkAsReadNotificationArgs>(markAsUnreadProps), failure);
}

void ActivityCenterService::markAsSeenActivityCenterNotifications() {
  try {
    (void)backend::activity_center::markAsSeenActivityCenterNotifications();
  } catch (const std::exception& e) {
    kLog.error("Error marking as seen", {{"msg", e.what()}});
  }
}

std::string ActivityCenterService::acceptActivityCenterNotifications(
    const std::vector<std::string>& notificationIds) {
  constexpr std::string_view failure = "Error marking as accepted";
  try {
    (void)backend::activity_center::acceptActivityCenterNotifications(notificationIds);
  } catch (const std::exception& e) {
    kLog.error(failure, {{"msg", e.what()}});
    return e.what();
  }
  auto args = std::make_shared<ActivityCenterNotificationIdsArgs>();
  args->notificationIds = notificationIds;
  return finishMark(kEventMarkNotificationsAsAccepted, std::move(args), failure);
}

std::string ActivityCenterService::dismissActivityCenterNotifications(
    const std::vector<std::string>& notificationIds) {
  constexpr std::string_view failure = "Error marking as dismissed";
  try {
    (void)backend::activity_center::dismissActivityCenterNotifications(notificationIds);
  } catch (const std::exception& e) {
    kLog.error(failure, {{"msg", e.what()}});
    return e.what();
  }
  auto args = std::make_shared<ActivityCenterNotificationIdsArgs>();
  args->notificationIds = notificationIds;
  return finishMark(kEventMarkNotificationsAsDismissed, std::move(args), failure);
}

// ---- pushed notifications --------------------------------------------------

void ActivityCenterService::parseActivityCenterNotifications(const Json& notifications) {
  handleNewNotificationsLoaded(readNotifications(notifications, "activityCenterNotifications"));
}

void ActivityCenterService::parseActivityCenterResponse(const codecs::RpcResponse& response) {
  if (!response.result || !response.result->is_object()) return;
  const auto it = response.result->find("activityCenterNotifications");
  if (it == response.result->end() || it->is_null()) return;
  parseActivityCenterNotifications(*it);
}

void ActivityCenterService::handleNewNotificationsLoaded(
    const std::vector<ActivityCenterNotificationDtoPtr>& notifications) {
  const auto types = activityCenterNotificationTypesByGroup(activeGroup_);
  auto shown = std::make_shared<ActivityCenterNotificationsArgs>();
  auto removed = std::make_shared<RemovedActivityCenterNotificationsArgs>();
  // Read elsewhere (the chat was read, the community joined) while only
  // unread ones are listed: a listed row still says unread.
  auto read = std::make_shared<MarkAllNotificationsReadArgs>();
  for (const auto& notification : notifications) {
    if (!notification) continue;
    const bool passesRead = readType_ == ActivityCenterReadType::All || !notification->read;
    const auto type = static_cast<std::int64_t>(notification->notificationType);
    const bool inGroup = std::find(types.begin(), types.end(), type) != types.end();
    if (passesRead && inGroup) {
      shown->activityCenterNotifications.push_back(notification);
    } else if (inGroup && notification->read && !notification->deleted) {
      read->notificationIds.push_back(notification->id);
      read->notificationTypes.push_back(notification->notificationType);
    }
    if (notification->deleted) removed->notificationIds.push_back(notification->id);
  }
  if (!shown->activityCenterNotifications.empty()) {
    events_.emit(kEventActivityCenterNotificationsLoaded, std::move(shown));
  }
  if (!removed->notificationIds.empty()) {
    events_.emit(kEventActivityCenterNotificationsRemoved, std::move(removed));
  }
  if (!read->notificationIds.empty()) events_.emit(kEventMarkNotificationsAsRead, std::move(read));
  events_.emit(kEventActivityCenterNotificationsCountMayChanged);
}

}  // namespace velkor::activity_center
