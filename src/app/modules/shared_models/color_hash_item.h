#pragma once

#include <cstdint>
#include <memory>

namespace velkor::shared_models {

// One segment of a key's colour hash, as a row of ColorHashModel. Never
// changed after creation, so rows may be shared between models.
struct ColorHashItem {
  std::int64_t segmentLength = 0;
  std::int64_t colorId = 0;

  [[nodiscard]] static std::shared_ptr<const ColorHashItem> initItem(std::int64_t segmentLength,
                                                                     std::int64_t colorId) {
    return std::make_shared<const ColorHashItem>(ColorHashItem{segmentLength, colorId});
  }
};

using ColorHashItemPtr = std::shared_ptr<const ColorHashItem>;

}  // namespace velkor::shared_models
