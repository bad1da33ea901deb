/*
 * Reads social links and their update notices from JSON and writes link lists back. One constant
 * table gives both the icon and the kind of a predefined text. toSocialLinksInfo hands its list to
 * toSocialLinks, which derives each icon from the link's text.
 */
#include "codecs/messaging/social_links.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "codecs/lenient_fields.h"

namespace velkor::common {
namespace {

using Json = nlohmann::ordered_json;

// The six predefined link texts, each with its kind and its icon.
struct FixedLink {
  std::string_view text;
  SocialLinkType type;
  std::string_view icon;
};

constexpr std::array<FixedLink, 6> kFixedLinks = {{
    {"__twitter", SocialLinkType::Twitter, "twitter"},
    {"__personal_site", SocialLinkType::PersonalSite, "language"},
    {"__github", SocialLinkType::Github, "github"},
    {"__youtube", SocialLinkType::Youtube, "youtube"},
    {"__discord", SocialLinkType::Discord, "discord"},
    {"__telegram", SocialLinkType::Telegram, "telegram"},
}};

// Returns a pointer into the constant table, valid for the whole run, or null when no text matches
// exactly.
const FixedLink* fixedLink(std::string_view text) {
  for (const FixedLink& link : kFixedLinks) {
    if (text == link.text) return &link;
  }
  return nullptr;
}

// A missing key throws, while a value that is no text gives an empty string, so {"text": 5, "url":
// "u"} is kept with an empty text.
std::string textMember(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) {
    throw std::invalid_argument(std::string("social link without \"") + key + "\"");
  }
  return it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// "__personal_site" gives "language"; "My blog" gives "link".
std::string socialLinkTextToIcon(std::string_view text) {
  const FixedLink* link = fixedLink(text);
  return link != nullptr ? std::string(link->icon) : std::string("link");
}

SocialLinkType socialLinkTextToType(std::string_view text) {
  const FixedLink* link = fixedLink(text);
  return link != nullptr ? link->type : SocialLinkType::Custom;
}

std::vector<SocialLink> toSocialLinks(const Json& value) {
  std::vector<SocialLink> links;
  if (!value.is_array()) {
    return links;
  }
  links.reserve(value.size());
  // One link that cannot be read costs only itself.
  codecs::readEachElement(value, "settings-service", "socialLinks", [&](const Json& element) {
    if (!element.is_object()) {
      throw std::invalid_argument("a social link is not an object");
    }
    SocialLink link;
    link.text = textMember(element, "text");
    link.url = textMember(element, "url");
    // An "icon" in the input is never read: the text alone decides it, so this must come after the
    // text is set.
    link.icon = socialLinkTextToIcon(link.text);
    links.push_back(std::move(link));
  });
  return links;
}

SocialLinksInfo toSocialLinksInfo(const Json& value) {
  SocialLinksInfo info;
  if (!value.is_object()) {
    return info;
  }
  if (const auto removed = value.find("removed"); removed != value.end()) {
    // The type check comes first because get<bool> throws on a value that is not boolean.
    info.removed = removed->is_boolean() && removed->get<bool>();
  }
  if (const auto links = value.find("links"); links != value.end()) {
    info.links = toSocialLinks(*links);
  }
  return info;
}

Json toJsonNode(const std::vector<SocialLink>& links) {
  // Starts as an explicit array so that an empty list is written as [] and not as null.
  Json array = Json::array();
  for (const SocialLink& link : links) {
    array.push_back(codecs::toJson(link));
  }
  return array;
}

}  // namespace velkor::common
