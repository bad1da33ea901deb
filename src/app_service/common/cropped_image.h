#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkor::common {

// An image a user picked and cropped in QML, flattened for the community and
// chat requests that carry it.
struct CroppedImage {
  std::string imagePath;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Reads {"imagePath": text, "cropRect": {"x", "y", "width", "height"}}.
// Numbers are truncated toward zero; other kinds of value give 0 (a non-text
// path gives the empty path). Throws (nlohmann's errors) when the text is not
// JSON, a level is not an object or a member is missing, and
// std::out_of_range when a number does not fit 64 bits.
[[nodiscard]] CroppedImage newCroppedImage(std::string_view json);

}  // namespace velkor::common
