#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/json_values.h"

namespace velkor::codecs {

// One page request of the activity centre; types and read filter travel as numbers.
struct ActivityCenterNotificationsRequest {
  std::string cursor;
  std::int64_t limit = 0;
  std::vector<std::int64_t> activityTypes;
  std::int64_t readType = 0;

  friend bool operator==(const ActivityCenterNotificationsRequest&,
                         const ActivityCenterNotificationsRequest&) = default;
};

// {"cursor", "limit", "activityTypes", "readType"} in that order, every key always written.
[[nodiscard]] Json toJson(const ActivityCenterNotificationsRequest& record);

}  // namespace velkor::codecs
