/*
 * Turns the backend's JSON into sticker and pack records. Texts that are missing or of another
 * type read as empty, while a pack without a readable price or a sticker list is refused with
 * std::invalid_argument. A pack converts its list through toStickerDto at the end, and a throw on
 * the way discards the whole pack.
 */
#include "app_service/service/stickers/dto/stickers.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "logging/logger.h"

namespace velkor::stickers {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kDownload = "&download=true";

std::string text(const Json& node, const char* key) {
  if (!node.is_object()) return {};
  const auto found = node.find(key);
  return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

StickerDto toStickerDto(const Json& node) {
  StickerDto sticker;
  sticker.hash = text(node, "hash");
  sticker.packId = text(node, "packID");
  sticker.url = text(node, "url") + kDownload;
  return sticker;
}

StickerPackDuduve toStickerPackDuduve(std::int64_t value) {
  if (value >= -1 && value <= 3) return static_cast<StickerPackDuduve>(value);
  logging::Logger{""}.warn("Unknown stickerpack duduve", {{"value", value}});
  return StickerPackDuduve::Unknown;
}

StickerPackDto toStickerPackDto(const Json& node) {
  if (!node.is_object()) throw std::invalid_argument("a sticker pack is not a JSON object");
  StickerPackDto pack;
  pack.id = text(node, "id");
  pack.name = text(node, "name");
  pack.author = text(node, "author");
  pack.preview = text(node, "preview");
  pack.thumbnail = text(node, "thumbnail");
  const auto duduve = node.find("duduve");
  // nlohmann keeps parsed non-negative integers as unsigned, and converting a large one to int64
  // wraps: 18446744073709551615 would become -1 and pass the range check in toStickerPackDuduve.
  if (duduve != node.end() && duduve->is_number_unsigned() &&
      duduve->get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    // Beyond the signed range: an unknown number, never a wrapped -1.
    logging::Logger{""}.warn("Unknown stickerpack duduve",
                             {{"value", duduve->get<std::uint64_t>()}});
    pack.duduve = StickerPackDuduve::Unknown;
  } else {
    // A missing, textual or fractional number counts as 0, which is in range and so logs nothing.
    pack.duduve = toStickerPackDuduve(
        duduve != node.end() && duduve->is_number_integer() ? duduve->get<std::int64_t>() : 0);
  }
  const auto price = node.find("price");
  if (price == node.end()) throw std::invalid_argument("a sticker pack has no price");
  const std::string priceText = price->is_string() ? price->get<std::string>() : std::string();
  // Text can carry all 256 bits; nlohmann reads a JSON integer beyond 64 bits as a double, which
  // loses digits.
  const auto parsed = codecs::parseDecimalUInt256(priceText);
  if (!parsed) throw std::invalid_argument("a sticker pack's price is not a decimal number");
  pack.price = *parsed;
  pack.preview += kDownload;
  pack.thumbnail += kDownload;
  const auto stickers = node.find("stickers");
  if (stickers == node.end() || !stickers->is_array())
    throw std::invalid_argument("a sticker pack has no sticker list");
  // An entry that is not an object does not fail the pack; it adds a sticker with an empty hash
  // and packId.
  for (const auto& sticker : *stickers) pack.stickers.push_back(toStickerDto(sticker));
  return pack;
}

}  // namespace velkor::stickers
