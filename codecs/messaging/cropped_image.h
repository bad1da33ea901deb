#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Reads the form QML hands in: {"imagePath": text, "cropRect": {"x", "y",
// "width", "height"}}. Numbers are truncated toward zero; other kinds of value
// give 0 (a non-text path gives the empty path). Throws (nlohmann's errors)
// when the text is not JSON, a level is not an object or a member is missing,
// and std::out_of_range when a number does not fit 64 bits.
[[nodiscard]] CroppedImage newCroppedImage(std::string_view json);

// {"imagePath", "x", "y", "width", "height"} in that order, every key always written.
[[nodiscard]] Json toJson(const CroppedImage& record);

}  // namespace velkor::codecs
