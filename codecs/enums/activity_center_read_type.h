#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Read filter of the activity centre (there is no value 0). Owned by the activity-centre service.
enum class ActivityCenterReadType : std::uint8_t {
  Read = 1,
  Unread = 2,
  All = 3,
};

template <>
struct EnumNames<ActivityCenterReadType> {
  static constexpr std::string_view typeName = "ActivityCenterReadType";
  static constexpr std::array<EnumName<ActivityCenterReadType>, 3> values{{
      {"Read", ActivityCenterReadType::Read},
      {"Unread", ActivityCenterReadType::Unread},
      {"All", ActivityCenterReadType::All},
  }};
};

}  // namespace velkor::codecs
