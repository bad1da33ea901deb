/*
 * Writes an activity centre page request as JSON, with the cursor and limit ahead of the filters.
 */
#include "codecs/messaging/activity_center_notifications_request.h"

namespace velkor::codecs {

Json toJson(const ActivityCenterNotificationsRequest& r) {
  Json out = emptyObject();
  out["cursor"] = r.cursor;
  out["limit"] = r.limit;
  out["activityTypes"] = toJsonArray(r.activityTypes);
  out["readType"] = r.readType;
  return out;
}

}  // namespace velkor::codecs
