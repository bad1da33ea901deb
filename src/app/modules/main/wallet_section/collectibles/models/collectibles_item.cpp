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
  item.id = id;
  item.address = std::move(address);
  item.tokenId = tokenId;
  item.name = name.empty() ? "#" + codecs::toDecimal(tokenId) : std::move(name);
  item.mediaUrl = std::move(mediaUrl);
  item.mediaType = std::move(mediaType);
  item.imageUrl = std::move(imageUrl);
  item.backgroundColor = backgroundColor.empty() ? "transparent" : "#" + backgroundColor;
  item.description = std::move(description);
  item.permalink = std::move(permalink);
  item.properties = std::move(properties);
  item.rankings = std::move(rankings);
  item.stats = std::move(stats);
  item.collectionName = std::move(collectionName);
  item.collectionSlug = std::move(collectionSlug);
  item.collectionImageUrl = std::move(collectionImageUrl);
  item.isPinned = isPinned;
  return item;
}

CollectiblesItem CollectiblesItem::initItem() {
  return initItem(-1, "", 0, "", "", "", "", "", "Collectibles", "", {}, {}, {}, "", "", "", false);
}

CollectiblesItem CollectiblesItem::initLoadingItem() {
  CollectiblesItem item = initItem();
  item.isLoading = true;
  return item;
}

}  // namespace velkor::wallet_section
