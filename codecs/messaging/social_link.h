#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"

namespace velkor::codecs {

// One social link of the profile settings, as stored by the settings call.
struct SocialLink {
  std::string text;
  std::string url;
  std::string icon;

  friend bool operator==(const SocialLink&, const SocialLink&) = default;
};

// {"text", "url", "icon"} in that order, every key always written.
[[nodiscard]] Json toJson(const SocialLink& record);

}  // namespace velkor::codecs
