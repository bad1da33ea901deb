#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "codecs/uint256.h"

// Collectibles as the backend reports them from the collectibles provider,
// and their JSON readers. No I/O.
namespace velkor::collectible {

using Json = nlohmann::ordered_json;
using codecs::UInt256;

struct CollectibleTrait {
  std::string traitType;
  std::string value;
  std::string displayType;
  std::string maxValue;

  friend bool operator==(const CollectibleTrait&, const CollectibleTrait&) = default;
};

enum class TraitType { Properties = 0, Rankings = 1, Statistics = 2 };

// One collectible; shared by reference between the caches and the screens.
struct CollectibleDto {
  std::int64_t id = 0;
  UInt256 tokenId = 0;
  std::string address;
  std::string collectionSlug;
  std::string name;
  std::string description;
  std::string permalink;
  std::string imageThumbnailUrl;
  std::string imageUrl;
  std::string animationUrl;
  std::string animationMediaType;
  std::string backgroundColor;
  std::vector<CollectibleTrait> properties;
  std::vector<CollectibleTrait> rankings;
  std::vector<CollectibleTrait> statistics;
};
using CollectibleDtoPtr = std::shared_ptr<CollectibleDto>;

struct CollectionTrait {
  double min = 0.0;
  double max = 0.0;
};
using CollectionTraitPtr = std::shared_ptr<CollectionTrait>;

// One collection; shared by reference.
struct CollectionDto {
  std::string name;
  std::string slug;
  std::string imageUrl;
  std::unordered_map<std::string, CollectionTraitPtr> trait;
};
using CollectionDtoPtr = std::shared_ptr<CollectionDto>;

// A collectible's identity: the contract address text (compared exactly) and
// the token id.
struct CollectibleUniqueId {
  std::string contractAddress;
  UInt256 tokenId = 0;

  friend bool operator==(const CollectibleUniqueId&, const CollectibleUniqueId&) = default;
};

struct CollectibleUniqueIdHash {
  std::size_t operator()(const CollectibleUniqueId& id) const noexcept;
};

struct CollectibleBalance {
  UInt256 tokenId = 0;
  UInt256 balance = 0;
};
using CollectibleBalancePtr = std::shared_ptr<CollectibleBalance>;

struct CollectibleOwner {
  std::string address;
  std::vector<CollectibleBalancePtr> balances;
};
using CollectibleOwnerPtr = std::shared_ptr<CollectibleOwner>;

// The holders of one collectible contract.
struct CollectibleOwnershipDto {
  std::string contractAddress;
  std::vector<CollectibleOwnerPtr> owners;
};
using CollectibleOwnershipDtoPtr = std::shared_ptr<CollectibleOwnershipDto>;

// A decimal text read as a 256-bit value: digits, a blank or underscore after
// a digit skipped, the empty text 0. Throws std::invalid_argument for any
// other character and for a value of 2^256 or more.
[[nodiscard]] UInt256 readDecimalUInt256(std::string_view text);

// A whole decimal floating-point number: optional sign, digits with optional
// fraction and exponent, underscores between digits; or "nan"/"inf" in any
// letter case.
[[nodiscard]] bool isNumeric(std::string_view text);

// The readers below fall back to a field's default for a missing or mistyped
// key. They throw std::invalid_argument for a bad decimal text and for
// "traits", "owners" or "tokenBalances" present but not an array; a missing
// one counts as empty.
[[nodiscard]] CollectibleDtoPtr toCollectibleDto(const Json& value);
[[nodiscard]] CollectionDtoPtr toCollectionDto(const Json& value);
[[nodiscard]] std::unordered_map<std::string, CollectionTraitPtr> getCollectionTraits(
    const Json& value);
[[nodiscard]] std::vector<CollectibleTrait> getTrait(const Json& value, TraitType type);
[[nodiscard]] CollectibleOwnershipDtoPtr toCollectibleOwnershipDto(const Json& value);
[[nodiscard]] std::vector<CollectibleOwnerPtr> getCollectibleOwners(const Json& value);
[[nodiscard]] std::vector<CollectibleBalancePtr> getCollectibleBalances(const Json& value);

// Empty records: `id` -1, every text and list empty.
[[nodiscard]] CollectibleDtoPtr newCollectibleDto();
[[nodiscard]] CollectionDtoPtr newCollectionDto();

}  // namespace velkor::collectible
