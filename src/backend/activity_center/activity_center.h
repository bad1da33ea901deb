#pragma once

#include <string>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/messaging/activity_center_count_request.h"
#include "codecs/messaging/activity_center_notifications_request.h"

// Calls of the activity centre: notification pages, counters and read states.
namespace velkor::backend::activity_center {

[[nodiscard]] RpcResponse activityCenterNotifications(
    const codecs::ActivityCenterNotificationsRequest& request);
[[nodiscard]] RpcResponse activityCenterNotificationsCount(
    const codecs::ActivityCenterCountRequest& request);
[[nodiscard]] RpcResponse markAllActivityCenterNotificationsRead();
// The id lists travel as the one element of the params: [["id", ...]].
[[nodiscard]] RpcResponse markActivityCenterNotificationsRead(const std::vector<std::string>& ids);
[[nodiscard]] RpcResponse markActivityCenterNotificationsUnread(
    const std::vector<std::string>& ids);
[[nodiscard]] RpcResponse acceptActivityCenterNotifications(const std::vector<std::string>& ids);
[[nodiscard]] RpcResponse dismissActivityCenterNotifications(const std::vector<std::string>& ids);
[[nodiscard]] RpcResponse hasUnseenActivityCenterNotifications();
[[nodiscard]] RpcResponse markAsSeenActivityCenterNotifications();

}  // namespace velkor::backend::activity_center
