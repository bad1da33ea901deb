#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/messaging/social_link_item.h"
#include "codecs/messaging/social_links.h"

namespace velkor::shared_models {

// A social link row and its kind are the records the settings writer
// writes: one type, one writer.
using SocialLinkType = codecs::SocialLinkType;
using SocialLinkItem = codecs::SocialLinkItem;

// A new row with a random version-4 uuid.
[[nodiscard]] SocialLinkItem initSocialLinkItem(std::string text, std::string url,
                                                SocialLinkType linkType, std::string icon);
// The kind of a stored text key, exact and case-sensitive.
[[nodiscard]] SocialLinkType textToType(std::string_view text);
// One new row per stored link, in order, each with a fresh uuid.
[[nodiscard]] std::vector<SocialLinkItem> toSocialLinkItems(
    const std::vector<common::SocialLink>& socialLinks);

}  // namespace velkor::shared_models
