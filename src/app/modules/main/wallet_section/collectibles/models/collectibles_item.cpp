/*
 * Builds items in one place, so derived texts such as the fallback name come out the same for each
 * caller. The full factory does the work and the other two go through it: the empty item from
 * fixed arguments, the loading item from the empty one.
 */
#include "app/modules/main/wallet_section/collectibles/models/collectibles_item.h"

#include <utility>

namespace velkor::wallet_section {

CollectiblesItem CollectiblesItem::initItem(
    std::int64_t id, std::string address, const codecs::UInt256& tokenId, std::string name,
    std::string mediaUrl, std::string mediaType, std::string imageUrl,
    const std::string& backgroundColor, std::string description, std::string permalink,
    std::vector<CollectibleTraitItem> properties, std::vector<CollectibleTraitItem> rankings,
    std::vector<CollectibleTraitItem> stats, std::string collectionName, std::string collectionSlug,
    std::string collectionImageUrl, bool isPinned) {
  CollectiblesItem item;
  item.id_ = id;
  item.address_ = std::move(address);
  item.tokenId_ = tokenId;
  // With token id 42, an empty name becomes "#42"; the name is moved from only in the other
  // branch.
  item.name_ = name.empty() ? "#" + codecs::toDecimal(tokenId) : std::move(name);
  item.mediaUrl_ = std::move(mediaUrl);
  item.mediaType_ = std::move(mediaType);
  item.imageUrl_ = std::move(imageUrl);
  // The colour is expected without its "#": "ff8800" becomes "#ff8800". The text itself is not
  // checked.
  item.backgroundColor_ = backgroundColor.empty() ? "transparent" : "#" + backgroundColor;
  item.description_ = std::move(description);
  item.permalink_ = std::move(permalink);
  item.properties_ = std::move(properties);
  item.rankings_ = std::move(rankings);
  item.stats_ = std::move(stats);
  item.collectionName_ = std::move(collectionName);
  item.collectionSlug_ = std::move(collectionSlug);
  item.collectionImageUrl_ = std::move(collectionImageUrl);
  item.isPinned_ = isPinned;
  return item;
}

CollectiblesItem CollectiblesItem::initItem() {
  return initItem(-1, "", 0, "", "", "", "", "", "Collectibles", "", {}, {}, {}, "", "", "", false);
}

CollectiblesItem CollectiblesItem::initLoadingItem() {
  CollectiblesItem item = initItem();
  // No other code sets this flag, so getIsLoading() tells placeholders from the empty collectible.
  item.isLoading_ = true;
  return item;
}

}  // namespace velkor::wallet_section
