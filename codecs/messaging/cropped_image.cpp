/*
 * Reads a picture path and crop rectangle from nested JSON and writes them back as one flat
 * object, so the output of toJson is not valid input for newCroppedImage.
 */
#include "codecs/messaging/cropped_image.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace velkor::codecs {
namespace {

// Throws std::invalid_argument when the level is no object; a missing key fails in at() with
// nlohmann's own error.
const Json& member(const Json& object, const char* key) {
  if (!object.is_object()) {
    throw std::invalid_argument(std::string("cropped image: expected an object holding \"") + key +
                                "\"");
  }
  return object.at(key);
}

std::int64_t coordinate(const Json& value, const char* key) {
  if (value.is_number_integer()) {
    // is_number_integer also holds for unsigned values, and one above the signed maximum would
    // turn negative in the conversion below.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw std::out_of_range(std::string("cropped image: ") + key + " out of range");
    }
    return value.get<std::int64_t>();
  }
  if (value.is_number_float()) {
    const double truncated = std::trunc(value.get<double>());
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0)) {
      throw std::out_of_range(std::string("cropped image: ") + key + " out of range");
    }
    return static_cast<std::int64_t>(truncated);
  }
  // Null, text, booleans and nested values end here.
  return 0;
}

}  // namespace

CroppedImage newCroppedImage(std::string_view json) {
  const Json root = Json::parse(json);
  CroppedImage image;
  const Json& path = member(root, "imagePath");
  if (path.is_string()) {
    image.imagePath = path.get<std::string>();
  }
  const Json& rect = member(root, "cropRect");
  image.x = coordinate(member(rect, "x"), "x");
  image.y = coordinate(member(rect, "y"), "y");
  image.width = coordinate(member(rect, "width"), "width");
  image.height = coordinate(member(rect, "height"), "height");
  return image;
}

Json toJson(const CroppedImage& r) {
  Json out = emptyObject();
  out["imagePath"] = r.imagePath;
  out["x"] = r.x;
  out["y"] = r.y;
  out["width"] = r.width;
  out["height"] = r.height;
  return out;
}

}  // namespace velkor::codecs
