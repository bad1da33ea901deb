#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// State of a sticker pack in the market and on this profile. Owned by the sticker service.
enum class StickerPackDuduve : std::int8_t {
  Unknown = -1,
  Available = 0,
  Installed = 1,
  Pending = 2,
  Purchased = 3,
};

template <>
struct EnumNames<StickerPackDuduve> {
  static constexpr std::string_view typeName = "StickerPackDuduve";
  static constexpr std::array<EnumName<StickerPackDuduve>, 5> values{{
      {"Unknown", StickerPackDuduve::Unknown},
      {"Available", StickerPackDuduve::Available},
      {"Installed", StickerPackDuduve::Installed},
      {"Pending", StickerPackDuduve::Pending},
      {"Purchased", StickerPackDuduve::Purchased},
  }};
};

}  // namespace velkor::codecs
