/*
 * Answers simple questions about an ownership record's load state and gives the states printable
 * names for logs. Nothing here changes a record.
 */
#include "app_service/service/collectible/dto/ownership_data.h"

namespace velkor::collectible {

std::string_view nameOf(CollectiblesOwnershipState state) {
  switch (state) {
    case CollectiblesOwnershipState::Init:
      return "Init";
    case CollectiblesOwnershipState::WatchedContractsLoading:
      return "WatchedContractsLoading";
    case CollectiblesOwnershipState::WatchedContractsLoaded:
      return "WatchedContractsLoaded";
    case CollectiblesOwnershipState::ChunkLoading:
      return "ChunkLoading";
    case CollectiblesOwnershipState::ChunkLoaded:
      return "ChunkLoaded";
    case CollectiblesOwnershipState::AllLoaded:
      return "AllLoaded";
    case CollectiblesOwnershipState::Error:
      return "Error";
  }
  // Reached only for a value outside the enumerators, for example one made by a cast.
  return "Unknown";
}

// The default timestamp, the epoch, means no page has arrived yet. A restart leaves the timestamp
// alone, so this stays true while a reload runs.
bool anyLoaded(const CollectiblesData& data) {
  return data.lastRefetchTimestamp != std::chrono::system_clock::time_point{};
}

bool isError(const CollectiblesData& data) {
  return data.state == CollectiblesOwnershipState::Error;
}

// Covers both kinds of request; the loaded states between two pages do not count as fetching.
bool isFetching(const CollectiblesData& data) {
  return data.state == CollectiblesOwnershipState::WatchedContractsLoading ||
         data.state == CollectiblesOwnershipState::ChunkLoading;
}

bool allLoaded(const CollectiblesData& data) {
  return data.state == CollectiblesOwnershipState::AllLoaded;
}

}  // namespace velkor::collectible
