#pragma once

#include <string>
#include <utility>
#include <vector>

#include "codecs/uint256.h"

namespace velkor::stickers_module {

// One sticker: its content hash (what identifies it among the recent ones),
// its pack and its image address. A plain value.
class StickerItem {
 public:
  StickerItem() = default;
  StickerItem(std::string hash, std::string packId, std::string url)
      : hash_(std::move(hash)), packId_(std::move(packId)), url_(std::move(url)) {}

  [[nodiscard]] std::string getHash() const { return hash_; }
  [[nodiscard]] std::string getPackId() const { return packId_; }
  [[nodiscard]] std::string getURL() const { return url_; }

  friend bool operator==(const StickerItem&, const StickerItem&) = default;

 private:
  std::string hash_;
  std::string packId_;
  std::string url_;
};

[[nodiscard]] inline StickerItem initItem(std::string hash, std::string packId, std::string url) {
  return StickerItem(std::move(hash), std::move(packId), std::move(url));
}

// One pack of the market with its stickers; the price in the token's base
// units. A plain value.
struct StickerPackItem {
  std::string id;
  std::string name;
  std::string author;
  codecs::UInt256 price = 0;
  std::string preview;
  std::vector<StickerItem> stickers;
  std::string thumbnail;
};

[[nodiscard]] inline StickerPackItem initPackItem(std::string id, std::string name,
                                                  std::string author, codecs::UInt256 price,
                                                  std::string preview,
                                                  std::vector<StickerItem> stickers,
                                                  std::string thumbnail) {
  return StickerPackItem{std::move(id),       std::move(name),    std::move(author),
                         std::move(price),    std::move(preview), std::move(stickers),
                         std::move(thumbnail)};
}

}  // namespace velkor::stickers_module
