#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "codecs/stickers/sticker_dto.h"
#include "codecs/stickers/sticker_pack_dto.h"

// The sticker records as the backend sends them: a sticker's pack under
// "packID", a pack's price as decimal text, image addresses that get
// "&download=true".
namespace velkor::stickers {

using codecs::StickerDto;
using codecs::StickerPackDto;
using codecs::StickerPackDuduve;

// Never throws; malformed keys give empty texts.
[[nodiscard]] StickerDto toStickerDto(const nlohmann::ordered_json& node);
// Throws when "price" is missing or not decimal digits, or "stickers" is
// missing or no array. A price sent as a JSON number reads as 0.
[[nodiscard]] StickerPackDto toStickerPackDto(const nlohmann::ordered_json& node);
// -1 to 3; any other number is logged at WARN and gives Unknown.
[[nodiscard]] StickerPackDuduve toStickerPackDuduve(std::int64_t value);

}  // namespace velkor::stickers
