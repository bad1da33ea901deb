/*
 * Keeps two layers of collectible data: ownership records per chain and address, and a per-chain
 * cache of collectible and collection records that does not depend on the wallet. A fetch call
 * starts a loading step, its answer returns as text to one of the onRx slots, and the parsed Page
 * feeds both layers. Callers read through the getters and learn of changes from the events, which
 * carry keys (chain, address or ids) rather than the records.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/collectible/dto/ownership_data.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::network {
class NetworkService;
}

namespace velkor::collectible {

// Declared ahead because the event constants below name these types as template arguments before
// their definitions.
struct CollectiblesUpdateArgs;
struct OwnedCollectiblesUpdateArgs;

// The template argument ties the event name to the type of its arguments, and inline gives every
// including source file the same object.
inline constexpr core::Event<OwnedCollectiblesUpdateArgs> kEventOwnedCollectiblesUpdateStarted{
    "ownedCollectiblesUpdateStarted"};
inline constexpr core::Event<OwnedCollectiblesUpdateArgs> kEventOwnedCollectiblesUpdateFinished{
    "ownedCollectiblesUpdateFinished"};
inline constexpr core::Event<OwnedCollectiblesUpdateArgs> kEventOwnedCollectiblesUpdateError{
    "ownedCollectiblesUpdateError"};
inline constexpr core::Event<OwnedCollectiblesUpdateArgs> kEventOwnedCollectiblesRefetch{
    "ownedCollectiblesRefetch"};
inline constexpr core::Event<OwnedCollectiblesUpdateArgs>
    kEventOwnedCollectiblesFromWatchedContractsFetched{
        "ownedCollectiblesFromWatchedContractsFetched"};
inline constexpr core::Event<CollectiblesUpdateArgs> kEventCollectiblesUpdated{
    "collectiblesUpdated"};

// Page size for one loading step: with 100, a wallet owning 250 collectibles needs three steps, of
// 100, 100 and 50.
inline constexpr std::int64_t kOwnedCollectiblesPageLimit = 100;

struct OwnedCollectiblesUpdateArgs : core::Args {
  std::int64_t chainId = 0;
  std::string address;
};

// Names no wallet, because the cached records are kept per chain and not per address; the chain is
// needed to look the ids up.
struct CollectiblesUpdateArgs : core::Args {
  std::int64_t chainId = 0;
  std::vector<CollectibleUniqueId> ids;
};

// Which collectibles each wallet address owns on each chain, loaded page by
// page through the backend as pool tasks, with a cache of the collectible and
// collection records per chain. Every step is announced on the bus. Created
// by the app controller; GUI thread only except the task procedures.
class CollectibleService : public qml::Bridged<CollectibleService> {
 public:
  CollectibleService(core::EventEmitter& events, core::ThreadPool& threadpool,
                     network::NetworkService& networkService);

  [[nodiscard]] static const qml::BridgedType<CollectibleService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "collectible-service"; }

  // Subscribes to the wallet signal ("wallet-tick-reload" restarts every
  // address) and to "walletAccount/accountDeleted".
  void init();
  // Marks the service released; a second call does nothing.
  void dispose() noexcept { disposed_ = true; }
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // Const, so looking up an unknown chain or id cannot add an entry to the cache.
  [[nodiscard]] CollectibleDtoPtr getCollectible(std::int64_t chainId,
                                                 const CollectibleUniqueId& id) const;
  [[nodiscard]] CollectionDtoPtr getCollection(std::int64_t chainId, const std::string& slug) const;
  // One shared record per address, created when missing.
  std::vector<CollectiblesDataPtr> getOwnedCollectibles(std::int64_t chainId,
                                                        const std::vector<std::string>& addresses);
  // One loading step per address; an address that is loading, complete or
  // failed is skipped.
  void fetchOwnedCollectibles(std::int64_t chainId, const std::vector<std::string>& addresses);
  // The way to load an address again once it is complete or has failed, since
  // fetchOwnedCollectibles skips it in those states.
  void refetchOwnedCollectibles(std::int64_t chainId, const std::string& address);
  void refetchAllOwnedCollectibles();
  [[nodiscard]] bool areCollectionsLoaded(const std::string& address) const;

  // Slots of the task answers.
  void onRxCollectibles(const std::string& response);
  // The text is the slot's only input, so it has to identify the request it answers: several
  // addresses can be loading at once.
  void onRxOwnedCollectibles(const std::string& response);
  void onRxOwnedCollectiblesFromWatchedContractAddresses(const std::string& response);

 private:
  // One parsed answer, held apart from the service's state until it is applied.
  struct Page {
    std::vector<CollectibleDtoPtr> collectibles;
    std::vector<CollectionDtoPtr> collections;
    std::string previousCursor;
    std::string nextCursor;
  };

  OwnershipDataPtr prepareOwnershipData(std::int64_t chainId, const std::string& address);
  [[nodiscard]] OwnershipDataPtr findOwnershipData(std::int64_t chainId,
                                                   const std::string& address) const;
  void fetchNextOwnedCollectiblesChunk(std::int64_t chainId, const std::string& address,
                                       std::int64_t limit);
  void fetchOwnedCollectiblesFromWatchedContracts(std::int64_t chainId, const std::string& address);
  // Static, so parsing cannot touch the caches or ownership records; the result reaches them only
  // through the update methods that take the Page.
  static bool processCollectiblesResult(const Json& answer, Page& page);
  void updateCollectiblesCache(std::int64_t chainId, const Page& page);
  void updateOwnedCollectibles(std::int64_t chainId, const std::string& address, const Page& page);
  void processOwnedCollectiblesError(std::int64_t chainId, const std::string& address);
  // Takes no chain: ownership is recorded per chain, so a deleted account has to be dropped from
  // each of them.
  void removeAddress(const std::string& address);
  void applyOwnedAnswer(const std::string& response, bool watchedContracts);
  void emitOwned(const core::Event<OwnedCollectiblesUpdateArgs>& event, std::int64_t chainId,
                 const std::string& address);

  // These three are held by reference and not owned, so they must outlive the service.
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  ChainsData accountsOwnershipData_;
  // Keyed by chain first, then by id, so equal ids on two chains keep separate records.
  std::unordered_map<std::int64_t, std::unordered_map<CollectibleUniqueId, CollectibleDtoPtr,
                                                      CollectibleUniqueIdHash>>
      collectibles_;
  std::unordered_map<std::int64_t, std::unordered_map<std::string, CollectionDtoPtr>> collections_;
  std::uint64_t nextGeneration_ = 1;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::collectible
