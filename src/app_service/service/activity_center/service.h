#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/activity_center/activity_center_args.h"
#include "codecs/activity_center/notification.h"
#include "codecs/rpc_response.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::activity_center {

inline constexpr core::Event<ActivityCenterNotificationsArgs>
    kEventActivityCenterNotificationsLoaded{"activityCenterNotificationsLoaded"};
inline constexpr core::Event<RemovedActivityCenterNotificationsArgs>
    kEventActivityCenterNotificationsRemoved{"activityCenterNotificationsRemoved"};
inline constexpr core::Event<MarkAllNotificationsReadArgs> kEventMarkNotificationsAsRead{
    "markNotificationsAsRead"};
inline constexpr core::Event<MarkAsReadNotificationArgs> kEventMarkNotificationsAsUnread{
    "markNotificationsAsUnread"};
inline constexpr core::Event<ActivityCenterNotificationIdsArgs> kEventMarkNotificationsAsAccepted{
    "markNotificationsAsAccepted"};
inline constexpr core::Event<ActivityCenterNotificationIdsArgs> kEventMarkNotificationsAsDismissed{
    "markNotificationsAsDismissed"};
inline constexpr core::Event<core::NoPayload> kEventActivityCenterNotificationsCountMayChanged{
    "activityCenterNotificationsCountMayChanged"};

inline constexpr std::int64_t kActivityCenterPageSize = 20;

// The groups that get a counter, in the order they are summed.
inline constexpr ActivityCenterGroup kCountedGroups[] = {
    ActivityCenterGroup::Mentions,        ActivityCenterGroup::Replies,
    ActivityCenterGroup::Membership,      ActivityCenterGroup::Admin,
    ActivityCenterGroup::ContactRequests, ActivityCenterGroup::IdentityVerification,
};

// The one service behind the activity centre: pages the notifications of the
// active group and read filter, counts them, carries out the marks and turns
// pushed notifications ("messages.new", community and contact replies) into
// the same events. It keeps no list or counter, only the paging cursor and
// the two filters. Created, initialised and disposed by the app controller; a
// bridged object only so that the page-loading task can answer it. GUI
// thread only.
class ActivityCenterService : public qml::Bridged<ActivityCenterService> {
 public:
  [[nodiscard]] static std::shared_ptr<ActivityCenterService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool);

  ActivityCenterService(core::EventEmitter& events, core::ThreadPool& threadpool);
  ~ActivityCenterService() override;

  [[nodiscard]] static const qml::BridgedType<ActivityCenterService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "activity-center-service"; }

  // Subscribes to "messages.new"; a second call does nothing.
  void init();
  // Releases the bridged object; answers still on their way are dropped.
  void dispose() noexcept;

  // Loads the page at the cursor on the task pool; it arrives as
  // "activityCenterNotificationsLoaded". While a load is out, another request
  // waits for its answer and then goes out from the cursor that answer left.
  void asyncActivityNotificationLoad();
  // The slot the page-loading task answers.
  void asyncActivityNotificationLoaded(const std::string& rpcResponse);
  // Loads the page at the cursor on the calling thread; no event.
  [[nodiscard]] std::vector<ActivityCenterNotificationDtoPtr> getActivityCenterNotifications();

  [[nodiscard]] bool hasMoreToShow() const { return !cursor_.empty(); }
  void resetCursor();
  void setActiveNotificationGroup(ActivityCenterGroup group);
  [[nodiscard]] ActivityCenterGroup getActiveNotificationGroup() const { return activeGroup_; }
  void setActivityCenterReadType(ActivityCenterReadType readType);
  [[nodiscard]] ActivityCenterReadType getActivityCenterReadType() const { return readType_; }
  [[nodiscard]] const std::string& cursor() const { return cursor_; }

  // Type number -> count; a type the backend does not name has no entry.
  [[nodiscard]] std::map<std::int64_t, std::int64_t> getActivityCenterNotificationsCounters(
      const std::vector<std::int64_t>& activityTypes, ActivityCenterReadType readType);
  // Exactly the six counted groups, each its unread notifications, from one
  // count query.
  [[nodiscard]] std::map<ActivityCenterGroup, std::int64_t> getActivityGroupCounters();
  [[nodiscard]] std::int64_t getUnreadActivityCenterNotificationsCount();
  [[nodiscard]] bool getHasUnseenActivityCenterNotifications();

  // The marks answer "" on success and the failure's text otherwise; a
  // subscriber's failure during the events does not undo a mark the backend took.
  [[nodiscard]] std::string markAllActivityCenterNotificationsRead();
  [[nodiscard]] std::string markActivityCenterNotificationRead(
      const std::string& notificationId, const MarkAllNotificationsReadArgs& markAsReadProps);
  [[nodiscard]] std::string markActivityCenterNotificationUnread(
      const std::string& notificationId, const MarkAsReadNotificationArgs& markAsUnreadProps);
  void markAsSeenActivityCenterNotifications();
  [[nodiscard]] std::string acceptActivityCenterNotifications(
      const std::vector<std::string>& notificationIds);
  [[nodiscard]] std::string dismissActivityCenterNotifications(
      const std::vector<std::string>& notificationIds);

  // Pushed notifications. A value that is not an array throws
  // codecs::JsonKindError; an unreadable element is skipped with a WARN.
  void parseActivityCenterNotifications(const nlohmann::ordered_json& notifications);
  // The reply's "activityCenterNotifications", when present and not null.
  void parseActivityCenterResponse(const codecs::RpcResponse& response);
  void handleNewNotificationsLoaded(
      const std::vector<ActivityCenterNotificationDtoPtr>& notifications);

 private:
  void startLoad();
  // Emits one event of a mark the backend took; a subscriber's failure is
  // logged and goes no further.
  template <typename T>
  void emitAfterMark(const core::Event<T>& event,
                     std::type_identity_t<std::shared_ptr<const T>> payload,
                     std::string_view failureText);
  template <typename T>
  [[nodiscard]] std::string finishMark(const core::Event<T>& event,
                                       std::type_identity_t<std::shared_ptr<const T>> payload,
                                       std::string_view failureText);

  core::ThreadPool& threadpool_;
  core::EventEmitter& events_;
  std::string cursor_;
  ActivityCenterGroup activeGroup_ = ActivityCenterGroup::All;
  ActivityCenterReadType readType_ = ActivityCenterReadType::All;

  // Bumped whenever the cursor's meaning changes (reset, group, filter, a
  // direct load): an answer for an older request is stale.
  std::uint64_t generation_ = 0;
  std::optional<std::uint64_t> loadInFlight_;  // the generation it was sent under
  bool loadRequested_ = false;                 // asked for while one was out
  std::optional<core::HandlerId> subscription_;
};

}  // namespace velkor::activity_center
