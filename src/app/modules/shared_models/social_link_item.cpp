/*
 * Builds social link rows, either from single values or from a list of stored links, giving each
 * row a new random uuid as its identity.
 */
#include "app/modules/shared_models/social_link_item.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <utility>

namespace velkor::shared_models {

SocialLinkItem initSocialLinkItem(std::string text, std::string url, SocialLinkType linkType,
                                  std::string icon) {
  // Boost's random generator makes version-4 uuids.
  thread_local boost::uuids::random_generator generate;
  return SocialLinkItem{boost::uuids::to_string(generate()), std::move(text), std::move(url),
                        linkType, std::move(icon)};
}

SocialLinkType textToType(std::string_view text) { return common::socialLinkTextToType(text); }

std::vector<SocialLinkItem> toSocialLinkItems(const std::vector<common::SocialLink>& socialLinks) {
  std::vector<SocialLinkItem> items;
  items.reserve(socialLinks.size());
  for (const common::SocialLink& link : socialLinks) {
    // The text does double duty: it stays as the row's text and, through textToType, picks the
    // kind. A second conversion of the same links yields different uuids.
    items.push_back(initSocialLinkItem(link.text, link.url, textToType(link.text), link.icon));
  }
  return items;
}

}  // namespace velkor::shared_models
