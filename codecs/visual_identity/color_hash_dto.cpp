#include "codecs/visual_identity/color_hash_dto.h"

#include <stdexcept>

#include "codecs/accounts/lenient_json.h"

namespace velkor::visual_identity {

std::string ColorHashDto::toJson() const {
  std::string out = "[";
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) out += ",";
    out += "{\"segmentLength\":" + std::to_string(segments[i].segmentLength) +
           ",\"colorId\":" + std::to_string(segments[i].colorId) + "}";
  }
  out += "]";
  return out;
}

ColorHashDto toColorHashDto(const nlohmann::ordered_json& value) {
  ColorHashDto hash;
  if (!value.is_array()) return hash;
  hash.segments.reserve(value.size());
  for (const auto& element : value) {
    if (!element.is_array() || element.size() < 2) {
      throw std::invalid_argument("colour hash segment is not an array of two entries");
    }
    hash.segments.push_back(
        {accounts::lenient::integerOf(element[0]), accounts::lenient::integerOf(element[1])});
  }
  return hash;
}

std::int64_t toColorId(const nlohmann::ordered_json& value) {
  return accounts::lenient::integerOf(value);
}

}  // namespace velkor::visual_identity
