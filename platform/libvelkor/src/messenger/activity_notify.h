#pragma once

#include <string>

#include "json_util.h"

namespace velkor::standin::messenger {

// Hands a new or changed activity-centre notification of the profile on:
// for now it is only added to the "activityCenterNotifications" of the reply
// or "messages.new" event being built (`carrier`).
void notifyActivity(const std::string& profileKeyUid, Json& carrier, Json notification);

}  // namespace velkor::standin::messenger
