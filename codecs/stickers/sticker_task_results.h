#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/json_values.h"
#include "codecs/stickers/sticker_pack_dto.h"
#include "logging/logger.h"

namespace velkor::codecs {

// The payloads that the sticker tasks hand back to the sticker service. They
// are read by position: the first member fills the first field and the second
// the second, whatever their keys; keys a pack or sticker does not have fail.

// Result of the market task: {"packs": [...], "error": text}.
struct MarketStickerPacksResult {
  std::vector<StickerPackDto> packs;
  std::string error;

  friend bool operator==(const MarketStickerPacksResult&,
                         const MarketStickerPacksResult&) = default;
};

// Result of the gas-estimate task: {"estimate": integer, "uuid": text}.
struct StickerGasEstimateResult {
  std::int64_t estimate = 0;
  std::string uuid;

  friend bool operator==(const StickerGasEstimateResult&,
                         const StickerGasEstimateResult&) = default;
};

// Result of the install task: {"packId": text, "installed": bool}.
struct StickerPackInstalledResult {
  std::string packId;
  bool installed = false;

  friend bool operator==(const StickerPackInstalledResult&,
                         const StickerPackInstalledResult&) = default;
};

// A pack that cannot be read is logged at WARN and left out; the other packs
// and the error text are kept. Throws SerializationError otherwise.
[[nodiscard]] MarketStickerPacksResult readMarketStickerPacksResult(
    std::string_view text, const logging::Logger& log = logging::Logger{"stickers-service"});
[[nodiscard]] StickerGasEstimateResult readStickerGasEstimateResult(std::string_view text);
[[nodiscard]] StickerPackInstalledResult readStickerPackInstalledResult(std::string_view text);

// The writers of the same payloads, keys as shown above.
[[nodiscard]] Json toJson(const MarketStickerPacksResult& result);
[[nodiscard]] Json toJson(const StickerGasEstimateResult& result);
[[nodiscard]] Json toJson(const StickerPackInstalledResult& result);

}  // namespace velkor::codecs
