#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"
#include "codecs/enums/activity_center_group.h"
#include "codecs/enums/activity_center_read_type.h"

namespace velkor::activity_center {

inline constexpr std::string_view kNotificationsLoadedSlot = "asyncActivityNotificationLoaded";

// One page of notifications of a group and read state, from `cursor` on
// (empty for the newest). "group" and "readType" travel as numbers; since no
// read type is 0, a text without "readType" is refused.
struct AsyncActivityNotificationLoadTaskArg : core::QObjectTaskArg {
  std::string cursor;
  std::int64_t limit = 0;
  codecs::ActivityCenterGroup group = codecs::ActivityCenterGroup::All;
  codecs::ActivityCenterReadType readType = codecs::ActivityCenterReadType::All;

  static constexpr std::string_view typeName = "AsyncActivityNotificationLoadTaskArg";
  static constexpr auto fields() {
    using A = AsyncActivityNotificationLoadTaskArg;
    return std::tuple{core::field("cursor", &A::cursor), core::field("limit", &A::limit),
                      core::field("group", &A::group), core::field("readType", &A::readType)};
  }
};

// The page load (pool worker): answers {"activityNotifications": the reply's
// result}, or {"activityNotifications": null, "error": text} when the call
// failed, so that the service always hears back.
void asyncActivityNotificationLoadTask(const std::string& argText);

}  // namespace velkor::activity_center
