#pragma once

#include <cstdint>

#include "codecs/enum_bounds.h"

namespace velkor::activity_center {

// The kind of an activity-centre notification; the numbers are those the
// backend sends under "type" and those sent in "activityTypes".
enum class ActivityCenterNotificationType : std::uint8_t {
  NoType = 0,
  NewOneToOne = 1,
  NewPrivateGroupChat = 2,
  Mention = 3,
  Reply = 4,
  ContactRequest = 5,
  CommunityInvitation = 6,
  CommunityRequest = 7,
  CommunityMembershipRequest = 8,
  CommunityKicked = 9,
  ContactVerification = 10,
  ContactRemoved = 11,
};

}  // namespace velkor::activity_center

namespace velkor::common {

template <>
struct EnumHighest<activity_center::ActivityCenterNotificationType> {
  static constexpr activity_center::ActivityCenterNotificationType value =
      activity_center::ActivityCenterNotificationType::ContactRemoved;
};

}  // namespace velkor::common
