#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"

namespace velkor::codecs {

// A GIF of the GIF service, written into its task payloads.
struct GifDto {
  std::string id;
  std::string title;
  std::string url;
  std::string tinyUrl;
  std::int64_t height = 0;
  bool isFavorite = false;

  friend bool operator==(const GifDto&, const GifDto&) = default;
};

// {"id", "title", "url", "tinyUrl", "height", "isFavorite"} in that order, every key always
// written.
[[nodiscard]] Json toJson(const GifDto& record);

}  // namespace velkor::codecs
