#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/messaging/social_links.h"

namespace velkor::shared_models {

// The kind of a profile social link; any text but the six keys is Custom.
enum class SocialLinkType : std::uint8_t {
  Custom = 0,
  Twitter = 1,
  PersonalSite = 2,
  Github = 3,
  Youtube = 4,
  Discord = 5,
  Telegram = 6,
};

// One social link as a row: a fresh uuid names it. A plain value.
struct SocialLinkItem {
  std::string uuid;
  std::string text;
  std::string url;
  SocialLinkType linkType = SocialLinkType::Custom;
  std::string icon;

  friend bool operator==(const SocialLinkItem&, const SocialLinkItem&) = default;
};

// A new row with a random version-4 uuid.
[[nodiscard]] SocialLinkItem initSocialLinkItem(std::string text, std::string url,
                                                SocialLinkType linkType, std::string icon);
// The kind of a stored text key, exact and case-sensitive.
[[nodiscard]] SocialLinkType textToType(std::string_view text);
// One new row per stored link, in order, each with a fresh uuid.
[[nodiscard]] std::vector<SocialLinkItem> toSocialLinkItems(
    const std::vector<common::SocialLink>& socialLinks);

}  // namespace velkor::shared_models
