/*
 * Declares the object that QML uses for the activity centre. It keeps little state of its own: the
 * model, the variant that hands the model to QML, and the last group counters; the filters, the
 * unread count and the paging state are asked from the delegate at each read. Calls from the
 * module change the model or the counters, or just emit a signal, while requests from QML go the
 * other way, to the delegate.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/modules/main/activity_center/io_interface.h"
#include "app/modules/main/activity_center/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::activity_center {

// "activityCenterModule" for QML: the notification list, the six group
// counters and every request of the activity centre screens. Owned by the
// activity centre module; GUI thread only.
class ActivityCenterView : public qml::Bridged<ActivityCenterView> {
 public:
  // These names serve both the registration in bridgedType() and the calls of emitSignal(), so one
  // constant keeps the two spellings equal.
  static constexpr std::string_view kActivityNotificationsChanged = "activityNotificationsChanged";
  static constexpr std::string_view kHasMoreToShowChanged = "hasMoreToShowChanged";
  static constexpr std::string_view kUnreadCountChanged =
      "unreadActivityCenterNotificationsCountChanged";
  static constexpr std::string_view kHasUnseenChanged =
      "hasUnseenActivityCenterNotificationsChanged";
  static constexpr std::string_view kActiveNotificationGroupChanged =
      "activeNotificationGroupChanged";
  static constexpr std::string_view kActivityCenterReadTypeChanged =
      "activityCenterReadTypeChanged";
  static constexpr std::string_view kGroupCountersChanged = "groupCountersChanged";

  [[nodiscard]] static const qml::BridgedType<ActivityCenterView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ActivityCenterInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<ActivityCenterView> newView(
      ActivityCenterInterface& delegate);

  // Sets only the delegate; model_, modelVariant_ and releaseLater_ stay empty until newView()
  // fills them.
  explicit ActivityCenterView(ActivityCenterInterface& delegate) : delegate_(delegate) {}
  [[nodiscard]] std::string_view logTopic() const override { return "activity-center-module"; }

  // Does no work of its own: the delegate's viewDidLoad() runs inside this call.
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] ActivityCenterModel& model() const { return *model_; }

  // For the module.
  void addActivityCenterNotifications(const std::vector<ActivityCenterItemPtr>& items);
  // Takes the list by value and moves it into the model, so a caller that moves its vector in
  // avoids copying the item pointers.
  void resetActivityCenterNotifications(std::vector<ActivityCenterItemPtr> items);
  void markActivityCenterNotificationReadDone(const std::string& id);
  void markActivityCenterNotificationUnreadDone(const std::string& id);
  void removeActivityCenterNotifications(const Ids& ids);
  void acceptActivityCenterNotificationsDone(const Ids& ids);
  void dismissActivityCenterNotificationsDone(const Ids& ids);
  void setActivityGroupCounters(const GroupCounters& counters);
  void unreadActivityCenterNotificationsCountChanged() const { emitSignal(kUnreadCountChanged); }
  void hasUnseenActivityCenterNotificationsChanged() const { emitSignal(kHasUnseenChanged); }

  // QML.
  [[nodiscard]] qml::QVariant getActivityNotificationModel() const;
  void markAllActivityCenterNotificationsReadDone();
  void markActivityCenterNotificationRead(const std::string& notificationId,
                                          const std::string& communityId,
                                          const std::string& channelId, int nType);
  void markActivityCenterNotificationUnread(const std::string& notificationId,
                                            const std::string& communityId,
                                            const std::string& channelId, int nType);
  void markAsSeenActivityCenterNotifications();
  // Takes the text of a JSON array, such as ["a","b"]. Gives back the delegate's answer, or a
  // fixed message if the text is not JSON.
  std::string acceptActivityCenterNotifications(const std::string& idsJson);
  std::string acceptActivityCenterNotification(const std::string& id);
  std::string dismissActivityCenterNotifications(const std::string& idsJson);
  std::string dismissActivityCenterNotification(const std::string& id);
  void setActiveNotificationGroup(int group);
  void setActivityCenterReadType(int readType);
  // Reads the stored counters, with no call to the delegate; this holds for the five getters below
  // as well.
  [[nodiscard]] int getAdminCount() const { return counterOf(ActivityCenterGroup::Admin); }
  [[nodiscard]] int getMentionsCount() const { return counterOf(ActivityCenterGroup::Mentions); }
  [[nodiscard]] int getRepliesCount() const { return counterOf(ActivityCenterGroup::Replies); }
  [[nodiscard]] int getContactRequestsCount() const {
    return counterOf(ActivityCenterGroup::ContactRequests);
  }
  [[nodiscard]] int getIdentityVerificationCount() const {
    return counterOf(ActivityCenterGroup::IdentityVerification);
  }
  [[nodiscard]] int getMembershipCount() const {
    return counterOf(ActivityCenterGroup::Membership);
  }

 private:
  [[nodiscard]] int counterOf(ActivityCenterGroup group) const;

  // Not owned: the object behind the interface must outlive the calls made through it.
  ActivityCenterInterface& delegate_;
  ActivityCenterModelPtr model_;
  // Built from *model_; as it is declared after model_, it is destroyed before it.
  qml::QVariant modelVariant_;
  shared_models::ReleaseLaterPtr releaseLater_;
  // Empty until setActivityGroupCounters() first fills it, and until then all six counts read 0.
  GroupCounters groupCounters_;
};

// The ids of a JSON array of strings, in order; an element that is no
// string gives an empty id. Any other JSON value gives no id; text that is
// not JSON gives none (nullopt).
[[nodiscard]] std::optional<Ids> idsFromJson(const std::string& idsJson);

}  // namespace velkor::activity_center
