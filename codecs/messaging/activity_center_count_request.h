#pragma once

#include <cstdint>
#include <vector>

#include "codecs/json_values.h"

namespace velkor::codecs {

// One count request of the activity centre; types and read filter travel as numbers.
struct ActivityCenterCountRequest {
  std::vector<std::int64_t> activityTypes;
  std::int64_t readType = 0;

  friend bool operator==(const ActivityCenterCountRequest&,
                         const ActivityCenterCountRequest&) = default;
};

// {"activityTypes", "readType"} in that order, every key always written.
[[nodiscard]] Json toJson(const ActivityCenterCountRequest& record);

}  // namespace velkor::codecs
