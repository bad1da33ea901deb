#pragma once

#include "json_util.h"

namespace velkor::standin {
class Backend;
}

namespace velkor::standin::messenger {

// Stores a new or changed activity-centre notification of the logged-in
// profile (so the centre pages and counts it) and adds what was stored to the
// "activityCenterNotifications" of the reply or "messages.new" event being
// built (`carrier`). Backend lock held.
void notifyActivity(Backend& backend, Json& carrier, const Json& notification);

}  // namespace velkor::standin::messenger
