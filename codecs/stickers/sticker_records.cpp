#include "codecs/stickers/sticker_dto.h"
#include "codecs/stickers/sticker_pack_dto.h"
#include "codecs/stickers/sticker_task_results.h"

namespace velkor::codecs {

Json toJson(const StickerDto& sticker) {
  Json out = emptyObject();
  out["hash"] = sticker.hash;
  out["packId"] = sticker.packId;
  out["url"] = sticker.url;
  return out;
}

Json toJson(const StickerPackDto& pack) {
  Json out = emptyObject();
  out["id"] = pack.id;
  out["name"] = pack.name;
  out["author"] = pack.author;
  out["price"] = jsonU256(pack.price);
  out["preview"] = pack.preview;
  out["stickers"] = toJsonArray(pack.stickers);
  out["thumbnail"] = pack.thumbnail;
  out["duduve"] = jsonOrdinal(pack.duduve);
  return out;
}

MarketStickerPacksResult readMarketStickerPacksResult(std::string_view text,
                                                      const logging::Logger& log) {
  JsonReader reader(text);
  MarketStickerPacksResult result;
  readTuple(
      reader, "MarketStickerPacksResult",
      [&] { readListSkippingBad(reader, result.packs, log, "sticker packs"); },
      [&] { result.error = reader.readString(); });
  return result;
}

StickerGasEstimateResult readStickerGasEstimateResult(std::string_view text) {
  JsonReader reader(text);
  StickerGasEstimateResult result;
  readTuple(
      reader, "StickerGasEstimateResult", [&] { result.estimate = reader.readInt(); },
      [&] { result.uuid = reader.readString(); });
  return result;
}

StickerPackInstalledResult readStickerPackInstalledResult(std::string_view text) {
  JsonReader reader(text);
  StickerPackInstalledResult result;
  readTuple(
      reader, "StickerPackInstalledResult", [&] { result.packId = reader.readString(); },
      [&] { result.installed = reader.readBool(); });
  return result;
}

Json toJson(const MarketStickerPacksResult& result) {
  Json out = emptyObject();
  out["packs"] = toJsonArray(result.packs);
  out["error"] = result.error;
  return out;
}

Json toJson(const StickerGasEstimateResult& result) {
  Json out = emptyObject();
  out["estimate"] = result.estimate;
  out["uuid"] = result.uuid;
  return out;
}

Json toJson(const StickerPackInstalledResult& result) {
  Json out = emptyObject();
  out["packId"] = result.packId;
  out["installed"] = result.installed;
  return out;
}

}  // namespace velkor::codecs
