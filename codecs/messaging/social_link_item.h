#pragma once

#include <cstdint>
#include <string>

#include "codecs/enums/social_link_type.h"
#include "codecs/json_values.h"

namespace velkor::codecs {

// One profile social link as the profile settings models hold it.
struct SocialLinkItem {
  std::string uuid;
  std::string text;
  std::string url;
  SocialLinkType linkType = SocialLinkType::Custom;
  std::string icon;

  friend bool operator==(const SocialLinkItem&, const SocialLinkItem&) = default;
};

// {"uuid", "text", "url", "linkType", "icon"} in that order, every key always written.
[[nodiscard]] Json toJson(const SocialLinkItem& record);

}  // namespace velkor::codecs
