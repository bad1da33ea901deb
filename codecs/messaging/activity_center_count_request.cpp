/*
 * Writes an activity centre count request as a JSON object with a fixed key order.
 */
#include "codecs/messaging/activity_center_count_request.h"

namespace velkor::codecs {

Json toJson(const ActivityCenterCountRequest& r) {
  Json out = emptyObject();
  out["activityTypes"] = toJsonArray(r.activityTypes);
  out["readType"] = r.readType;
  return out;
}

}  // namespace velkor::codecs
