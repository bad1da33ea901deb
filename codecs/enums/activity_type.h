#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Kind of wallet activity entry; written to JSON as its number.
enum class ActivityType : std::uint8_t {
  Send = 0,
  Receive = 1,
  Buy = 2,
  Swap = 3,
  Bridge = 4,
};

template <>
struct EnumNames<ActivityType> {
  static constexpr std::string_view typeName = "ActivityType";
  static constexpr std::array<EnumName<ActivityType>, 5> values{{
      {"Send", ActivityType::Send},
      {"Receive", ActivityType::Receive},
      {"Buy", ActivityType::Buy},
      {"Swap", ActivityType::Swap},
      {"Bridge", ActivityType::Bridge},
  }};
};

}  // namespace velkor::codecs
