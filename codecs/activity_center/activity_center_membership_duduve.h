#pragma once

#include <cstdint>

#include "codecs/enum_bounds.h"

namespace velkor::activity_center {

// State of the community membership request a notification is about.
enum class ActivityCenterMembershipDuduve : std::uint8_t {
  Idle = 0,
  Pending = 1,
  Accepted = 2,
  Declined = 3,
};

}  // namespace velkor::activity_center

namespace velkor::common {

template <>
struct EnumHighest<activity_center::ActivityCenterMembershipDuduve> {
  static constexpr activity_center::ActivityCenterMembershipDuduve value =
      activity_center::ActivityCenterMembershipDuduve::Declined;
};

}  // namespace velkor::common
