#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velkor::visual_identity {

// One segment of a colour hash ring.
struct ColorHashSegment {
  std::int64_t segmentLength = 0;
  std::int64_t colorId = 0;

  friend bool operator==(const ColorHashSegment&, const ColorHashSegment&) = default;
};

// The colour hash of a chat key: its segments in the backend's order. A plain
// value; the empty list stands for "no colour hash".
struct ColorHashDto {
  std::vector<ColorHashSegment> segments;

  // [{"segmentLength":1,"colorId":5},...] with no blanks; [] when empty.
  [[nodiscard]] std::string toJson() const;

  friend bool operator==(const ColorHashDto&, const ColorHashDto&) = default;
};

// An array of [segment length, colour id] arrays (an entry that is not an
// integer reads as 0); any other value gives the empty hash. Throws
// std::invalid_argument for an element that is not an array of at least two
// entries.
[[nodiscard]] ColorHashDto toColorHashDto(const nlohmann::ordered_json& value);

// The colour id of an integer; 0 for anything else.
[[nodiscard]] std::int64_t toColorId(const nlohmann::ordered_json& value);

}  // namespace velkor::visual_identity
