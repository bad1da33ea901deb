#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Kind of a channel group; written to JSON by name.
enum class ChannelGroupType : std::uint8_t {
  unknown = 0,
  personal = 1,
  community = 2,
};

template <>
struct EnumNames<ChannelGroupType> {
  static constexpr std::string_view typeName = "ChannelGroupType";
  static constexpr std::array<EnumName<ChannelGroupType>, 3> values{{
      {"unknown", ChannelGroupType::unknown},
      {"personal", ChannelGroupType::personal},
      {"community", ChannelGroupType::community},
  }};
};

}  // namespace velkor::codecs
