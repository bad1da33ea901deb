/*
 * Defines the calls that the view and the controller may make on the activity centre module,
 * without either depending on the concrete class. Plain requests such as marking, accepting or
 * dismissing return a string, and matching methods ending in Done carry the affected ids back for
 * the view. The default bodies call unimplemented() instead of being pure virtual, so a derived
 * class compiles even when it leaves a method out, and the gap shows only when that method is
 * called.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/modules/main/activity_center/item.h"
#include "app/modules/shared/value_error.h"
#include "codecs/activity_center/notification.h"

namespace velkor::activity_center {

using shared::unimplemented;
using Ids = std::vector<std::string>;
using GroupCounters = std::map<ActivityCenterGroup, std::int64_t>;

// The activity centre module's access interface; the view and the
// controller hold the module through it. GUI thread only.
class ActivityCenterInterface {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so derived classes need
  // this line.
  ActivityCenterInterface() = default;
  // Holders refer to one module by its address, so copying is ruled out, which also prevents
  // slicing through the base.
  ActivityCenterInterface(const ActivityCenterInterface&) = delete;
  ActivityCenterInterface& operator=(const ActivityCenterInterface&) = delete;
  // Virtual, so that deleting through a pointer to this interface runs the derived destructor.
  virtual ~ActivityCenterInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The non-void defaults have no return statement and so depend on unimplemented() not returning.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual bool hasMoreToShow() { unimplemented(); }
  [[nodiscard]] virtual int unreadActivityCenterNotificationsCount() { unimplemented(); }
  [[nodiscard]] virtual bool hasUnseenActivityCenterNotifications() { unimplemented(); }
  virtual void unreadActivityCenterNotificationsCountChanged() { unimplemented(); }
  virtual void hasUnseenActivityCenterNotificationsChanged() { unimplemented(); }
  // The module's version skips null entries, so the result can be shorter than the input and must
  // not be matched to it by index.
  [[nodiscard]] virtual std::vector<ActivityCenterItemPtr> convertToItems(
      const std::vector<ActivityCenterNotificationDtoPtr>& /*notifications*/) {
    unimplemented();
  }
  virtual void fetchActivityCenterNotifications() { unimplemented(); }
  [[nodiscard]] virtual std::string markAllActivityCenterNotificationsRead() { unimplemented(); }
  virtual void markAllActivityCenterNotificationsReadDone() { unimplemented(); }
  virtual void dismissActivityCenterNotificationsDone(const Ids& /*ids*/) { unimplemented(); }
  virtual void markActivityCenterNotificationReadDone(const Ids& /*ids*/) { unimplemented(); }
  virtual void markActivityCenterNotificationUnreadDone(const Ids& /*ids*/) { unimplemented(); }
  virtual void removeActivityCenterNotifications(const Ids& /*ids*/) { unimplemented(); }
  virtual void acceptActivityCenterNotificationsDone(const Ids& /*ids*/) { unimplemented(); }
  // nType is a plain int here; the module accepts 0 to 11 and answers other values with an error
  // text instead of passing them on.
  [[nodiscard]] virtual std::string markActivityCenterNotificationRead(
      const std::string& /*notificationId*/, const std::string& /*communityId*/,
      const std::string& /*channelId*/, int /*nType*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string markActivityCenterNotificationUnread(
      const std::string& /*notificationId*/, const std::string& /*communityId*/,
      const std::string& /*channelId*/, int /*nType*/) {
    unimplemented();
  }
  virtual void markAsSeenActivityCenterNotifications() { unimplemented(); }
  virtual void addActivityCenterNotifications(
      const std::vector<ActivityCenterNotificationDtoPtr>& /*notifications*/) {
    unimplemented();
  }
  virtual void resetActivityCenterNotifications(
      const std::vector<ActivityCenterNotificationDtoPtr>& /*notifications*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string acceptActivityCenterNotifications(const Ids& /*ids*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string dismissActivityCenterNotifications(const Ids& /*ids*/) {
    unimplemented();
  }
  virtual void switchTo(const std::string& /*sectionId*/, const std::string& /*chatId*/,
                        const std::string& /*messageId*/) {
    unimplemented();
  }
  // The module answers with a JSON object as text, or with an empty string when the section or the
  // chat in it is not found.
  [[nodiscard]] virtual std::string getDetails(const std::string& /*sectionId*/,
                                               const std::string& /*chatId*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getChatDetailsAsJson(const std::string& /*chatId*/) {
    unimplemented();
  }
  // Returns nothing, so a caller is not told when the module refuses a group outside 0 to 8; the
  // refusal is only logged.
  virtual void setActiveNotificationGroup(int /*group*/) { unimplemented(); }
  [[nodiscard]] virtual int getActiveNotificationGroup() { unimplemented(); }
  // The accepted range starts at 1, not 0: the module ignores values outside 1 to 3.
  virtual void setActivityCenterReadType(int /*readType*/) { unimplemented(); }
  [[nodiscard]] virtual int getActivityCenterReadType() { unimplemented(); }
  virtual void setActivityGroupCounters(const GroupCounters& /*counters*/) { unimplemented(); }
};

}  // namespace velkor::activity_center
