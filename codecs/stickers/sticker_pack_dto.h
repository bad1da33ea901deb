#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/enums/sticker_pack_duduve.h"
#include "codecs/json_values.h"
#include "codecs/record_reader.h"
#include "codecs/stickers/sticker_dto.h"
#include "codecs/uint256.h"

namespace velkor::codecs {

// A sticker pack of the market. Owned by the sticker service.
struct StickerPackDto {
  std::string id;
  std::string name;
  std::string author;
  UInt256 price = 0;
  std::string preview;
  std::vector<StickerDto> stickers;
  std::string thumbnail;
  StickerPackDuduve duduve = StickerPackDuduve::Available;

  friend bool operator==(const StickerPackDto&, const StickerPackDto&) = default;
};

namespace detail {
// The price by the shared 256-bit reader (decimal text or a non-negative integer).
inline void readPackPrice(JsonReader& reader, StickerPackDto& pack) {
  pack.price = readUInt256(reader);
}
}  // namespace detail

template <>
struct RecordFields<StickerPackDto> {
  static constexpr std::string_view typeName = "StickerPackDto";
  static constexpr std::array<FieldEntry<StickerPackDto>, 8> fields{{
      {"id", &readMember<&StickerPackDto::id>},
      {"name", &readMember<&StickerPackDto::name>},
      {"author", &readMember<&StickerPackDto::author>},
      {"price", &detail::readPackPrice},
      {"preview", &readMember<&StickerPackDto::preview>},
      {"stickers", &readMember<&StickerPackDto::stickers>},
      {"thumbnail", &readMember<&StickerPackDto::thumbnail>},
      {"duduve", &readMember<&StickerPackDto::duduve>},
  }};
};

// The pack as the market task writes it: keys in field order, the price as
// a decimal string, the state as its number.
[[nodiscard]] Json toJson(const StickerPackDto& pack);

}  // namespace velkor::codecs
