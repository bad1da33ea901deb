/*
 * Turns service records into the item the grid and the detail page show, choosing the media,
 * converting the trait lists and filtering links.
 */
#include "app/modules/main/wallet_section/collectibles/models/collectible_to_item.h"

namespace velkor::wallet_section {
namespace {

std::string httpsLink(const std::string& url) {
  return url.starts_with("https://") ? url : std::string();
}

std::vector<CollectibleTraitItem> traits(const std::vector<collectible::CollectibleTrait>& list) {
  std::vector<CollectibleTraitItem> out;
  out.reserve(list.size());
  for (const auto& trait : list) {
    out.push_back(CollectibleTraitItem::initTrait(trait.traitType, trait.value, trait.displayType,
                                                  trait.maxValue));
  }
  return out;
}

}  // namespace

CollectiblesItem collectibleToItem(const collectible::CollectibleDto& collectible,
                                   const collectible::CollectionDto& collection, bool isPinned) {
  std::string mediaUrl = collectible.animationUrl;
  std::string mediaType = collectible.animationMediaType;
  if (mediaUrl.empty()) {
    mediaUrl = collectible.imageUrl;
    mediaType = "image";
  }
  return CollectiblesItem::initItem(
      collectible.id, collectible.address, collectible.tokenId, collectible.name,
      httpsLink(mediaUrl), mediaType, httpsLink(collectible.imageUrl), collectible.backgroundColor,
      collectible.description, httpsLink(collectible.permalink), traits(collectible.properties),
      traits(collectible.rankings), traits(collectible.statistics), collection.name,
      collection.slug, httpsLink(collection.imageUrl), isPinned);
}

}  // namespace velkor::wallet_section
