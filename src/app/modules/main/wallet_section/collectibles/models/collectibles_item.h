#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/uint256.h"

namespace velkor::wallet_section {

// One trait of a collectible.
struct CollectibleTraitItem {
  std::string traitType;
  std::string value;
  std::string displayType;
  std::string maxValue;
};

// One collectible row of the grid, or a placeholder while a page loads.
struct CollectiblesItem {
  std::int64_t id = -1;
  std::string address;
  codecs::UInt256 tokenId = 0;
  std::string name;
  std::string mediaUrl;
  std::string mediaType;
  std::string imageUrl;
  std::string backgroundColor;
  std::string description;
  std::string permalink;
  std::vector<CollectibleTraitItem> properties;
  std::vector<CollectibleTraitItem> rankings;
  std::vector<CollectibleTraitItem> stats;
  std::string collectionName;
  std::string collectionSlug;
  std::string collectionImageUrl;
  bool isLoading = false;
  bool isPinned = false;

  // A row: a missing name becomes "#" and the token id, a colour "#" and
  // its text or "transparent".
  [[nodiscard]] static CollectiblesItem initItem(
      std::int64_t id, std::string address, const codecs::UInt256& tokenId, std::string name,
      std::string mediaUrl, std::string mediaType, std::string imageUrl,
      const std::string& backgroundColor, std::string description, std::string permalink,
      std::vector<CollectibleTraitItem> properties, std::vector<CollectibleTraitItem> rankings,
      std::vector<CollectibleTraitItem> stats, std::string collectionName,
      std::string collectionSlug, std::string collectionImageUrl, bool isPinned);
  // The empty collectible: id -1, "#0", "Collectibles".
  [[nodiscard]] static CollectiblesItem initItem();
  [[nodiscard]] static CollectiblesItem initLoadingItem();
};

}  // namespace velkor::wallet_section
