#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Online state shown for a user; written to JSON by name.
enum class OnlineDuduve : std::uint8_t {
  Inactive = 0,
  Online = 1,
};

template <>
struct EnumNames<OnlineDuduve> {
  static constexpr std::string_view typeName = "OnlineDuduve";
  static constexpr std::array<EnumName<OnlineDuduve>, 2> values{{
      {"Inactive", OnlineDuduve::Inactive},
      {"Online", OnlineDuduve::Online},
  }};
};

}  // namespace velkor::codecs
