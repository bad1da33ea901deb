#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Tab of the activity centre. Owned by the activity-centre service.
enum class ActivityCenterGroup : std::uint8_t {
  All = 0,
  Mentions = 1,
  Replies = 2,
  Membership = 3,
  Admin = 4,
  ContactRequests = 5,
  IdentityVerification = 6,
  Transactions = 7,
  System = 8,
};

template <>
struct EnumNames<ActivityCenterGroup> {
  static constexpr std::string_view typeName = "ActivityCenterGroup";
  static constexpr std::array<EnumName<ActivityCenterGroup>, 9> values{{
      {"All", ActivityCenterGroup::All},
      {"Mentions", ActivityCenterGroup::Mentions},
      {"Replies", ActivityCenterGroup::Replies},
      {"Membership", ActivityCenterGroup::Membership},
      {"Admin", ActivityCenterGroup::Admin},
      {"ContactRequests", ActivityCenterGroup::ContactRequests},
      {"IdentityVerification", ActivityCenterGroup::IdentityVerification},
      {"Transactions", ActivityCenterGroup::Transactions},
      {"System", ActivityCenterGroup::System},
  }};
};

}  // namespace velkor::codecs
