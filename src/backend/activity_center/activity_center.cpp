/*
 * Maps each activity-centre action onto one messagingRpc call and returns its reply unchanged.
 * Request objects go through codecs::toJson, id lists are passed as they are, and calls that
 * concern the whole centre carry no arguments.
 */
#include "backend/activity_center/activity_center.h"

#include "backend/call_forms.h"

namespace velkor::backend::activity_center {

RpcResponse activityCenterNotifications(const codecs::ActivityCenterNotificationsRequest& request) {
  // The request becomes a single JSON parameter, so its field names are settled in toJson and not
  // here.
  return messagingRpc("activityCenterNotifications", codecs::toJson(request));
}
RpcResponse activityCenterNotificationsCount(const codecs::ActivityCenterCountRequest& request) {
  return messagingRpc("activityCenterNotificationsCount", codecs::toJson(request));
}
RpcResponse markAllActivityCenterNotificationsRead() {
  return messagingRpc("markAllActivityCenterNotificationsRead");
}
RpcResponse markActivityCenterNotificationsRead(const std::vector<std::string>& ids) {
  // An empty list is still sent; there is no early return for it.
  return messagingRpc("markActivityCenterNotificationsRead", ids);
}
RpcResponse markActivityCenterNotificationsUnread(const std::vector<std::string>& ids) {
  return messagingRpc("markActivityCenterNotificationsUnread", ids);
}
RpcResponse acceptActivityCenterNotifications(const std::vector<std::string>& ids) {
  return messagingRpc("acceptActivityCenterNotifications", ids);
}
RpcResponse dismissActivityCenterNotifications(const std::vector<std::string>& ids) {
  return messagingRpc("dismissActivityCenterNotifications", ids);
}
RpcResponse hasUnseenActivityCenterNotifications() {
  // The seen state has its own pair of methods, separate from the read marks above.
  return messagingRpc("hasUnseenActivityCenterNotifications");
}
RpcResponse markAsSeenActivityCenterNotifications() {
  return messagingRpc("markAsSeenActivityCenterNotifications");
}

}  // namespace velkor::backend::activity_center
