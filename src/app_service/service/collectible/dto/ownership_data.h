#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_service/service/collectible/dto/collectible_dto.h"

namespace velkor::collectible {

enum class CollectiblesOwnershipState {
  Init = 0,
  WatchedContractsLoading = 1,
  WatchedContractsLoaded = 2,
  ChunkLoading = 3,
  ChunkLoaded = 4,
  AllLoaded = 5,
  Error = 6,
};

[[nodiscard]] std::string_view nameOf(CollectiblesOwnershipState state);

// One entry of an address's list; the full record is in the service's cache.
struct CollectibleData {
  CollectibleUniqueId id;
  bool isFromWatchedContract = false;
};
using CollectibleDataPtr = std::shared_ptr<CollectibleData>;

// A request of a record still in flight: the load it belongs to, its kind
// and the cursor it asked with.
struct PendingRequest {
  std::uint64_t generation = 0;
  bool watchedContracts = false;
  std::string cursor;
};

// The ownership record of one address on one chain; shared with the screens.
struct CollectiblesData {
  CollectiblesOwnershipState state = CollectiblesOwnershipState::Init;
  std::int64_t lastLoadCount = 0;
  std::string previousCursor;
  std::string nextCursor;
  bool isRefetching = true;
  std::chrono::system_clock::time_point lastRefetchTimestamp{};  // the Unix epoch
  std::vector<CollectibleDataPtr> collectibles;
  std::vector<CollectibleDataPtr> collectiblesFromWatchedContracts;
  // The current load; a restart starts a new one, and answers to requests of
  // an older load are dropped.
  std::uint64_t generation = 0;
  std::vector<PendingRequest> pending;
};
using CollectiblesDataPtr = std::shared_ptr<CollectiblesData>;

struct OwnershipData {
  CollectiblesDataPtr data = std::make_shared<CollectiblesData>();
  std::vector<std::string> watchedContractAddresses;
};
using OwnershipDataPtr = std::shared_ptr<OwnershipData>;

// Owner address (exact text) to its record, and chain id to those.
using AddressesData = std::map<std::string, OwnershipDataPtr>;
using ChainsData = std::map<std::int64_t, AddressesData>;

[[nodiscard]] bool anyLoaded(const CollectiblesData& data);
[[nodiscard]] bool isError(const CollectiblesData& data);
[[nodiscard]] bool isFetching(const CollectiblesData& data);
[[nodiscard]] bool allLoaded(const CollectiblesData& data);

}  // namespace velkor::collectible
