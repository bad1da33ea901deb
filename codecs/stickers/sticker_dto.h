#pragma once

#include <array>
#include <string>
#include <string_view>

#include "codecs/json_values.h"
#include "codecs/record_reader.h"

namespace velkor::codecs {

// One sticker of a pack. Owned by the sticker service.
struct StickerDto {
  std::string hash;
  std::string packId;
  std::string url;

  friend bool operator==(const StickerDto&, const StickerDto&) = default;
};

template <>
struct RecordFields<StickerDto> {
  static constexpr std::string_view typeName = "StickerDto";
  static constexpr std::array<FieldEntry<StickerDto>, 3> fields{{
      {"hash", &readMember<&StickerDto::hash>},
      {"packId", &readMember<&StickerDto::packId>},
      {"url", &readMember<&StickerDto::url>},
  }};
};

// {"hash", "packId", "url"}.
[[nodiscard]] Json toJson(const StickerDto& sticker);

}  // namespace velkor::codecs
