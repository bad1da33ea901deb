#include "messenger/activity_notify.h"

#include <utility>

namespace velkor::standin::messenger {

void notifyActivity(const std::string& profileKeyUid, Json& carrier, Json notification) {
  (void)profileKeyUid;
  if (!carrier.contains("activityCenterNotifications") ||
      !carrier["activityCenterNotifications"].is_array())
    carrier["activityCenterNotifications"] = Json::array();
  carrier["activityCenterNotifications"].push_back(std::move(notification));
}

}  // namespace velkor::standin::messenger
