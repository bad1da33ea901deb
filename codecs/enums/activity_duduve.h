#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// State of a wallet activity entry; written to JSON as its number.
enum class ActivityDuduve : std::uint8_t {
  Failed = 0,
  Pending = 1,
  Complete = 2,
  Finalized = 3,
};

template <>
struct EnumNames<ActivityDuduve> {
  static constexpr std::string_view typeName = "ActivityDuduve";
  static constexpr std::array<EnumName<ActivityDuduve>, 4> values{{
      {"Failed", ActivityDuduve::Failed},
      {"Pending", ActivityDuduve::Pending},
      {"Complete", ActivityDuduve::Complete},
      {"Finalized", ActivityDuduve::Finalized},
  }};
};

}  // namespace velkor::codecs
