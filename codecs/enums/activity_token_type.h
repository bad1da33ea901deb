#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Kind of token a wallet activity filter selects; written to JSON by name.
enum class ActivityTokenType : std::uint8_t {
  Asset = 0,
  Collectibles = 1,
};

template <>
struct EnumNames<ActivityTokenType> {
  static constexpr std::string_view typeName = "ActivityTokenType";
  static constexpr std::array<EnumName<ActivityTokenType>, 2> values{{
      {"Asset", ActivityTokenType::Asset},
      {"Collectibles", ActivityTokenType::Collectibles},
  }};
};

}  // namespace velkor::codecs
