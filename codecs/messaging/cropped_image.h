#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"

namespace velkor::codecs {

// A picture and the crop rectangle chosen in the UI, sent as a community banner or chat image.
struct CroppedImage {
  std::string imagePath;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  friend bool operator==(const CroppedImage&, const CroppedImage&) = default;
};

// {"imagePath", "x", "y", "width", "height"} in that order, every key always written.
[[nodiscard]] Json toJson(const CroppedImage& record);

}  // namespace velkor::codecs
