/*
 * Plain value types for what the grid and the detail page show: an item, and the traits it holds
 * in three lists. Both are built by static factories and have no setters, so from outside an item
 * changes only by being assigned or moved as a whole. Most getters return references into the
 * object, which stay usable only while it lives and is not overwritten. The traits are plain
 * vectors here; the list models for QML are filled from them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "codecs/uint256.h"

namespace velkor::wallet_section {

// One trait of a collectible.
class CollectibleTraitItem {
 public:
  // All four arguments are strings, so a swapped pair still compiles; keep to the order of type,
  // value, display type, maximum. They are taken by value and moved into place, which spares a
  // copy for temporaries.
  [[nodiscard]] static CollectibleTraitItem initTrait(std::string traitType, std::string value,
                                                      std::string displayType,
                                                      std::string maxValue) {
    CollectibleTraitItem trait;
    trait.traitType_ = std::move(traitType);
    trait.value_ = std::move(value);
    trait.displayType_ = std::move(displayType);
    trait.maxValue_ = std::move(maxValue);
    return trait;
  }

  [[nodiscard]] const std::string& getTraitType() const { return traitType_; }
  [[nodiscard]] const std::string& getValue() const { return value_; }
  [[nodiscard]] const std::string& getDisplayType() const { return displayType_; }
  [[nodiscard]] const std::string& getMaxValue() const { return maxValue_; }

 private:
  std::string traitType_;
  std::string value_;
  std::string displayType_;
  // Text, even for a maximum; nothing here parses or checks it.
  std::string maxValue_;
};

// One collectible row of the grid, or a placeholder while a page loads.
class CollectiblesItem {
 public:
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
  // The empty collectible with its loading flag set. Placeholders therefore all share id -1 and
  // token id 0, and neither value can tell one from another.
  [[nodiscard]] static CollectiblesItem initLoadingItem();

  [[nodiscard]] std::int64_t getId() const { return id_; }
  [[nodiscard]] const std::string& getAddress() const { return address_; }
  [[nodiscard]] const codecs::UInt256& getTokenId() const { return tokenId_; }
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getMediaUrl() const { return mediaUrl_; }
  [[nodiscard]] const std::string& getMediaType() const { return mediaType_; }
  [[nodiscard]] const std::string& getImageUrl() const { return imageUrl_; }
  [[nodiscard]] const std::string& getBackgroundColor() const { return backgroundColor_; }
  [[nodiscard]] const std::string& getDescription() const { return description_; }
  [[nodiscard]] const std::string& getPermalink() const { return permalink_; }
  [[nodiscard]] const std::vector<CollectibleTraitItem>& getProperties() const {
    return properties_;
  }
  [[nodiscard]] const std::vector<CollectibleTraitItem>& getRankings() const { return rankings_; }
  [[nodiscard]] const std::vector<CollectibleTraitItem>& getStats() const { return stats_; }
  [[nodiscard]] const std::string& getCollectionName() const { return collectionName_; }
  [[nodiscard]] const std::string& getCollectionSlug() const { return collectionSlug_; }
  [[nodiscard]] const std::string& getCollectionImageUrl() const { return collectionImageUrl_; }
  [[nodiscard]] bool getIsLoading() const { return isLoading_; }
  [[nodiscard]] bool getIsPinned() const { return isPinned_; }

 private:
  // Starting values until a factory overwrites them. A bare CollectiblesItem is not the same as
  // initItem(), which also gives it a name, a colour and a description.
  std::int64_t id_ = -1;
  std::string address_;
  // Can be up to 256 bits wide, which is why QML receives it as decimal text.
  codecs::UInt256 tokenId_ = 0;
  std::string name_;
  std::string mediaUrl_;
  // collectibleToItem() puts "image" here when the still image stands in for a missing animation.
  std::string mediaType_;
  std::string imageUrl_;
  std::string backgroundColor_;
  std::string description_;
  std::string permalink_;
  std::vector<CollectibleTraitItem> properties_;
  std::vector<CollectibleTraitItem> rankings_;
  std::vector<CollectibleTraitItem> stats_;
  std::string collectionName_;
  std::string collectionSlug_;
  std::string collectionImageUrl_;
  bool isLoading_ = false;
  bool isPinned_ = false;
};

}  // namespace velkor::wallet_section
