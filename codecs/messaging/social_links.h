#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/enums/social_link_type.h"
#include "codecs/messaging/social_link.h"

namespace velkor::common {

// One profile social link as the backend stores it ({text, url, icon});
// `icon` is derived from `text` when the record is read. The record is the
// one the JSON writers write.
using SocialLink = codecs::SocialLink;
using SocialLinkType = codecs::SocialLinkType;

// A social-links update announced by a backend signal.
struct SocialLinksInfo {
  std::vector<SocialLink> links;
  bool removed = false;
};

// The icon name of a link text: the six predefined kinds ("__twitter", …) have
// their own, every other text "link".
[[nodiscard]] std::string socialLinkTextToIcon(std::string_view text);

// The kind of a link text, from the same table: the six predefined texts have
// their own, every other text is Custom (exact and case-sensitive).
[[nodiscard]] SocialLinkType socialLinkTextToType(std::string_view text);

// Reads a JSON array of {"text", "url"} objects; any other value gives no
// links. An element that is not an object or lacks "text" or "url" is skipped
// with a warning and the others are kept; a member that is not text reads as
// empty.
[[nodiscard]] std::vector<SocialLink> toSocialLinks(const nlohmann::ordered_json& value);

// Reads {"links": [...], "removed": bool}; missing or ill-typed members keep
// the defaults (no links, not removed).
[[nodiscard]] SocialLinksInfo toSocialLinksInfo(const nlohmann::ordered_json& value);

// [{"text", "url", "icon"}, …] in list order.
[[nodiscard]] nlohmann::ordered_json toJsonNode(const std::vector<SocialLink>& links);

}  // namespace velkor::common
