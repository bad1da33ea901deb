#include "messenger/activity_notify.h"

#include <utility>

#include "activity_center_store.h"

namespace velkor::standin::messenger {

namespace {

activity_center::Notification fromNotice(const Json& n) {
  activity_center::Notification out;
  out.id = n.value("id", "");
  out.chatId = n.value("chatId", "");
  out.communityId = n.value("communityId", "");
  out.membershipState = n.value("membershipDuduve", 0);
  out.verificationState = n.value("contactVerificationDuduve", 0);
  out.author = n.value("author", "");
  out.type = n.value("type", 0);
  if (n.contains("message")) out.message = n["message"];
  if (n.contains("replyMessage")) out.replyMessage = n["replyMessage"];
  out.timestamp = n.value("timestamp", std::int64_t{0});
  out.read = n.value("read", false);
  out.dismissed = n.value("dismissed", false);
  out.deleted = n.value("deleted", false);
  out.accepted = n.value("accepted", false);
  return out;
}

}  // namespace

void notifyActivity(Backend& backend, Json& carrier, const Json& notification) {
  Json stored = activity_center::store(backend, fromNotice(notification));
  if (!carrier.contains("activityCenterNotifications") ||
      !carrier["activityCenterNotifications"].is_array())
    carrier["activityCenterNotifications"] = Json::array();
  carrier["activityCenterNotifications"].push_back(std::move(stored));
}

}  // namespace velkor::standin::messenger
