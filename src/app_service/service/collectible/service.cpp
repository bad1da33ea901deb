/*
 * Loads the collectibles owned by each address on each chain page by page, and caches collectible
 * and collection records per chain. A fetch moves the ownership record into a loading state, notes
 * a pending request and starts a pool task; the answer returns through a slot, is matched to its
 * request, fills the caches and then extends the address's list. Watched contracts, when there are
 * any, are loaded before the general owner pages. Restarting a load gives the record a new
 * generation number, by which late answers are told apart. Events announce each step to listeners.
 */
#include "app_service/service/collectible/service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/collectible/async_tasks/collectible_task_args.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::collectible {

namespace {

const logging::Logger kLog{"collectible-service"};

// Logged when an answer cannot be read, as opposed to one that carries its own error text.
constexpr const char* kUnreadable = "Could not get data from response";

using State = CollectiblesOwnershipState;

}  // namespace

// The slot names here must match the `slot` texts put into the task arguments below, because
// answers are delivered by that name. The description is built once, on first use.
const qml::BridgedType<CollectibleService>& CollectibleService::bridgedType() {
  using B = qml::BridgedType<CollectibleService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("onRxCollectibles", &CollectibleService::onRxCollectibles, {"response"}),
       B::slot("onRxOwnedCollectibles", &CollectibleService::onRxOwnedCollectibles, {"response"}),
       B::slot("onRxOwnedCollectiblesFromWatchedContractAddresses",
               &CollectibleService::onRxOwnedCollectiblesFromWatchedContractAddresses,
               {"response"})},
      {}};
  return type;
}

CollectibleService::CollectibleService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                       network::NetworkService& networkService)
    : events_(events), threadpool_(threadpool), networkService_(networkService) {}

// Subscribes to the wallet signals and to account deletion. The handlers capture `this`, so the
// service must live as long as they can be called.
void CollectibleService::init() {
  initialised_ = true;
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) {
               // Other wallet signals are ignored; this one restarts the load of every known
               // address.
               if (signal.eventType == "wallet-tick-reload") {
                 refetchAllOwnedCollectibles();
               }
             });
  events_.on(wallet_account::kEventAccountDeleted,
             [this](const wallet_account::AccountDeletedArgs& payload) {
               removeAddress(payload.address);
             });
}

// Shared by all ownership events, which carry only chain and address; listeners fetch the record
// itself through getOwnedCollectibles.
void CollectibleService::emitOwned(const core::Event<OwnedCollectiblesUpdateArgs>& event,
                                   std::int64_t chainId, const std::string& address) {
  auto args = std::make_shared<OwnedCollectiblesUpdateArgs>();
  args->chainId = chainId;
  args->address = address;
  events_.emit(event, args);
}

// A miss gives a fresh empty record with id -1, so callers get no null pointer. The placeholder is
// not put in the cache.
CollectibleDtoPtr CollectibleService::getCollectible(std::int64_t chainId,
                                                     const CollectibleUniqueId& id) const {
  const auto chain = collectibles_.find(chainId);
  if (chain == collectibles_.end()) return newCollectibleDto();
  const auto found = chain->second.find(id);
  return found == chain->second.end() ? newCollectibleDto() : found->second;
}

CollectionDtoPtr CollectibleService::getCollection(std::int64_t chainId,
                                                   const std::string& slug) const {
  const auto chain = collections_.find(chainId);
  if (chain == collections_.end()) return newCollectionDto();
  const auto found = chain->second.find(slug);
  return found == chain->second.end() ? newCollectionDto() : found->second;
}

// Finds the record or creates it, so merely asking for an address makes it known to later reloads.
// Code that handles answers uses findOwnershipData instead.
OwnershipDataPtr CollectibleService::prepareOwnershipData(std::int64_t chainId,
                                                          const std::string& address) {
  OwnershipDataPtr& own = accountsOwnershipData_[chainId][address];
  if (own == nullptr) {
    own = std::make_shared<OwnershipData>();
    // Numbers come from one counter for the whole service, so a record made again after removal
    // does not reuse its old generation.
    own->data->generation = nextGeneration_++;
  }
  return own;
}

// Gives null instead of creating a record, so a late answer cannot bring a removed address back.
OwnershipDataPtr CollectibleService::findOwnershipData(std::int64_t chainId,
                                                       const std::string& address) const {
  const auto chain = accountsOwnershipData_.find(chainId);
  if (chain == accountsOwnershipData_.end()) return nullptr;
  const auto found = chain->second.find(address);
  return found == chain->second.end() ? nullptr : found->second;
}

// Returns one live record per address, in the order given. They are shared, so later pages show up
// in them without another call.
std::vector<CollectiblesDataPtr> CollectibleService::getOwnedCollectibles(
    std::int64_t chainId, const std::vector<std::string>& addresses) {
  std::vector<CollectiblesDataPtr> out;
  for (const auto& address : addresses) out.push_back(prepareOwnershipData(chainId, address)->data);
  return out;
}

// Starts the next step of each address's load. One call requests at most one page per address:
// from Init the watched contracts if there are any, otherwise the next owner page. Later pages
// need further calls.
void CollectibleService::fetchOwnedCollectibles(std::int64_t chainId,
                                                const std::vector<std::string>& addresses) {
  for (const auto& address : addresses) {
    const OwnershipDataPtr own = prepareOwnershipData(chainId, address);
    CollectiblesData& data = *own->data;
    switch (data.state) {
      case State::Init:
        if (!own->watchedContractAddresses.empty()) {
          // The state changes before the task starts, so a second call while the request is in
          // flight finds the address busy and does not ask twice.
          data.state = State::WatchedContractsLoading;
          fetchOwnedCollectiblesFromWatchedContracts(chainId, address);
          break;
        }
        // Without watched contracts the load goes straight to the first owner page.
        [[fallthrough]];
      case State::WatchedContractsLoaded:
      case State::ChunkLoaded:
        data.state = State::ChunkLoading;
        fetchNextOwnedCollectiblesChunk(chainId, address, kOwnedCollectiblesPageLimit);
        break;
      case State::WatchedContractsLoading:
      case State::ChunkLoading:
      case State::AllLoaded:
      case State::Error:
        // Busy, complete or failed: only a restart moves it on. The other
        // addresses of the call still load.
        continue;
    }
    // Reached only when a request was started; the `continue` above skips it.
    emitOwned(kEventOwnedCollectiblesUpdateStarted, chainId, address);
  }
}

// Asks for the page at the record's next cursor, which is empty for the first page. The caller
// must already have set the state to ChunkLoading, or updateOwnedCollectibles will treat the page
// as an error.
void CollectibleService::fetchNextOwnedCollectiblesChunk(std::int64_t chainId,
                                                         const std::string& address,
                                                         std::int64_t limit) {
  CollectiblesData& data = *prepareOwnershipData(chainId, address)->data;
  FetchOwnedCollectiblesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onRxOwnedCollectibles";
  arg.chainId = chainId;
  arg.address = address;
  arg.cursor = data.nextCursor;
  arg.limit = limit;
  // Noted before the task starts, so the answer finds its request. It also has to precede the move
  // of `arg`, whose cursor is copied here.
  data.pending.push_back(PendingRequest{data.generation, false, arg.cursor});
  threadpool_.start(std::move(arg), &fetchOwnedCollectiblesTask);
}

// Asks for the address's collectibles under its watched contracts. The caller sets the state to
// WatchedContractsLoading first.
void CollectibleService::fetchOwnedCollectiblesFromWatchedContracts(std::int64_t chainId,
                                                                    const std::string& address) {
  const OwnershipDataPtr own = prepareOwnershipData(chainId, address);
  FetchOwnedCollectiblesFromContractAddressesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onRxOwnedCollectiblesFromWatchedContractAddresses";
  arg.chainId = chainId;
  arg.address = address;
  arg.contractAddresses = own->watchedContractAddresses;
  arg.cursor = "";
  arg.limit = 0;
  // Marked as a watched-contracts request, because the first owner page also asks with an empty
  // cursor and the two must not be confused.
  own->data->pending.push_back(PendingRequest{own->data->generation, true, ""});
  threadpool_.start(std::move(arg), &fetchOwnedCollectiblesFromContractAddressesTask);
}

// Starts the address's load from the beginning. The list shown so far stays until the first new
// page arrives, when `isRefetching` makes updateOwnedCollectibles replace it.
void CollectibleService::refetchOwnedCollectibles(std::int64_t chainId,
                                                  const std::string& address) {
  CollectiblesData& data = *prepareOwnershipData(chainId, address)->data;
  // fetchOwnedCollectibles does nothing for a busy, complete or failed record, so the state must
  // return to Init before the call below.
  data.state = State::Init;
  data.lastLoadCount = 0;
  data.previousCursor.clear();
  data.nextCursor.clear();
  data.isRefetching = true;
  // Answers still in flight belong to the load being replaced.
  data.generation = nextGeneration_++;
  // Sent before fetching, so listeners hear of the restart ahead of the update-started event.
  emitOwned(kEventOwnedCollectiblesRefetch, chainId, address);
  fetchOwnedCollectibles(chainId, {address});
}

void CollectibleService::refetchAllOwnedCollectibles() {
  // The keys are copied first because each refetch emits events, and a listener that adds or
  // removes an address would change the maps during the walk.
  std::vector<std::pair<std::int64_t, std::string>> all;
  for (const auto& [chainId, addresses] : accountsOwnershipData_) {
    for (const auto& [address, own] : addresses) all.emplace_back(chainId, address);
  }
  for (const auto& [chainId, address] : all) refetchOwnedCollectibles(chainId, address);
}

// True once one chain has delivered a page for the address; it does not wait for the others.
bool CollectibleService::areCollectionsLoaded(const std::string& address) const {
  for (const auto& [chainId, addresses] : accountsOwnershipData_) {
    const auto found = addresses.find(address);
    if (found != addresses.end() && anyLoaded(*found->second->data)) return true;
  }
  return false;
}

// Drops the address on every chain together with its pending requests, so answers still under way
// find no record. The collectible and collection caches keep their entries.
void CollectibleService::removeAddress(const std::string& address) {
  for (auto& [chainId, addresses] : accountsOwnershipData_) addresses.erase(address);
}

// Reads an answer into `page` and returns whether it was readable. On false the page may be partly
// filled, so callers must not use it.
bool CollectibleService::processCollectiblesResult(const Json& answer, Page& page) {
  try {
    const auto found = answer.find("collectibles");
    if (found == answer.end() || !found->is_object()) return false;
    const Json& result = *found;
    const auto previous = result.find("previous");
    const auto next = result.find("next");
    // Both cursors are required even when empty: without them the page could not be placed in the
    // list, nor the last page recognised.
    if (previous == result.end() || !previous->is_string() || next == result.end() ||
        !next->is_string())
      return false;
    page.previousCursor = previous->get<std::string>();
    page.nextCursor = next->get<std::string>();
    const auto assets = result.find("assets");
    // A page without assets is valid and empty; its cursors still count.
    if (assets == result.end() || !assets->is_array()) return true;
    for (const Json& asset : *assets) {
      // One bad asset, or one without a collection object, rejects the whole page, and so does a
      // malformed token id, which throws into the catch below.
      if (!asset.is_object()) return false;
      page.collectibles.push_back(toCollectibleDto(asset));
      const auto collection = asset.find("collection");
      if (collection == asset.end() || !collection->is_object()) return false;
      page.collections.push_back(toCollectionDto(*collection));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Stores the page's records under their chain, replacing older ones. Whoever still holds an older
// pointer keeps the older record.
void CollectibleService::updateCollectiblesCache(std::int64_t chainId, const Page& page) {
  auto& collectibles = collectibles_[chainId];
  auto& collections = collections_[chainId];
  for (const auto& collection : page.collections) collections[collection->slug] = collection;
  auto args = std::make_shared<CollectiblesUpdateArgs>();
  args->chainId = chainId;
  for (const auto& collectible : page.collectibles) {
    // The key is the contract address text plus the token id, so the same token under an address
    // spelled in another letter case is a separate entry.
    CollectibleUniqueId id{collectible->address, collectible->tokenId};
    collectibles[id] = collectible;
    args->ids.push_back(std::move(id));
  }
  // Emitted after both caches are filled, so a listener can look up every id it is given.
  events_.emit(kEventCollectiblesUpdated, args);
}

// Adds a page to the address's list, moves the state on and tells the listeners. The caches should
// be filled first, since the list holds only ids.
void CollectibleService::updateOwnedCollectibles(std::int64_t chainId, const std::string& address,
                                                 const Page& page) {
  const OwnershipDataPtr own = findOwnershipData(chainId, address);
  if (own == nullptr) return;
  CollectiblesData& data = *own->data;
  // A page is taken only if it continues where the list ended. With next cursor "abc" the page
  // must name "abc" as its previous one; at the start of a load both are empty.
  if (data.nextCursor != page.previousCursor) return;
  bool fromWatched = false;
  switch (data.state) {
    case State::WatchedContractsLoading:
      data.state = State::WatchedContractsLoaded;
      // The owner pages are a separate sequence with their own cursors, so they must begin from an
      // empty one after the watched contracts.
      data.previousCursor.clear();
      data.nextCursor.clear();
      fromWatched = true;
      break;
    case State::ChunkLoading:
      // An empty next cursor marks the last page; with any other, the next fetch continues from
      // it.
      data.state = page.nextCursor.empty() ? State::AllLoaded : State::ChunkLoaded;
      data.previousCursor = page.previousCursor;
      data.nextCursor = page.nextCursor;
      break;
    default:
      kLog.error("Invalid state", {{"errDescription", std::string(nameOf(data.state))}});
      processOwnedCollectiblesError(chainId, address);
      break;
  }
  // True only for the first page of a load. The old entries go now, not at the restart, so the
  // list is not empty in between; later pages append.
  if (data.isRefetching) {
    data.isRefetching = false;
    data.lastRefetchTimestamp = std::chrono::system_clock::now();
    data.collectibles.clear();
    data.collectiblesFromWatchedContracts.clear();
  }
  std::int64_t count = 0;
  for (const auto& collectible : page.collectibles) {
    CollectibleUniqueId id{collectible->address, collectible->tokenId};
    const bool known =
        std::any_of(data.collectibles.begin(), data.collectibles.end(),
                    [&](const CollectibleDataPtr& entry) { return entry->id == id; });
    // A collectible can arrive with the watched contracts and again in an owner page. It is listed
    // once and keeps its mark as coming from a watched contract.
    if (known) continue;
    auto entry = std::make_shared<CollectibleData>(CollectibleData{std::move(id), fromWatched});
    data.collectibles.push_back(entry);
    // Both lists share the same entry object.
    if (fromWatched) data.collectiblesFromWatchedContracts.push_back(entry);
    ++count;
  }
  // Counts only the new entries: a page of 50 with 2 already listed gives 48.
  data.lastLoadCount = count;
  if (data.state == State::WatchedContractsLoaded) {
    emitOwned(kEventOwnedCollectiblesFromWatchedContractsFetched, chainId, address);
  }
  emitOwned(kEventOwnedCollectiblesUpdateFinished, chainId, address);
}

// Ends the load as failed and tells the listeners. Entries already listed stay, and only
// refetchOwnedCollectibles gets the address loading again. An unknown address is ignored.
void CollectibleService::processOwnedCollectiblesError(std::int64_t chainId,
                                                       const std::string& address) {
  const OwnershipDataPtr own = findOwnershipData(chainId, address);
  if (own == nullptr) return;
  own->data->lastLoadCount = 0;
  own->data->isRefetching = false;
  own->data->state = State::Error;
  emitOwned(kEventOwnedCollectiblesUpdateError, chainId, address);
}

// Handles the answers of both owned requests: find the record, read the page, match it to a
// pending request, then apply it, only cache it, or mark the record failed. `watchedContracts`
// says which kind of request the slot serves.
void CollectibleService::applyOwnedAnswer(const std::string& response, bool watchedContracts) {
  const std::string logText = watchedContracts
                                  ? "error onRxOwnedCollectiblesFromWatchedContractAddresses: "
                                  : "error onRxOwnedCollectibles: ";
  // With exceptions turned off, unreadable text gives a discarded value, which is no object and so
  // ends in the check below.
  const Json parsed = Json::parse(response, nullptr, false);
  const auto chainId = parsed.is_object() ? parsed.find("chainId") : parsed.end();
  const auto address = parsed.is_object() ? parsed.find("address") : parsed.end();
  if (!parsed.is_object() || chainId == parsed.end() || !chainId->is_number_integer() ||
      address == parsed.end() || !address->is_string()) {
    // No record to mark: the answer does not say whose it is.
    kLog.error(logText, {{"errDesription", kUnreadable}});
    return;
  }
  const auto chain = chainId->get<std::int64_t>();
  const auto owner = address->get<std::string>();
  const OwnershipDataPtr own = findOwnershipData(chain, owner);
  // The address was removed while the request was under way, so there is nothing to update.
  if (own == nullptr) return;
  CollectiblesData& data = *own->data;

  const auto cursorIt = parsed.find("cursor");
  const std::string cursor =
      cursorIt != parsed.end() && cursorIt->is_string() ? cursorIt->get<std::string>() : "";
  const std::string error = common::answerError(parsed);
  Page page;
  // The page is read only when the answer carries no error; `pageRead` then steers both the
  // matching and what follows.
  const bool pageRead = error.empty() && processCollectiblesResult(parsed, page);

  // Which request this answers: a restart can leave an older request with the
  // same cursor in flight, and the answer does not say which it is. A page is
  // taken as the current load's and a failure as the replaced load's: a stale
  // failure then never ends the new load; at worst the replaced request's
  // page is the one shown.
  const auto sameRequest = [&](const PendingRequest& p) {
    return p.watchedContracts == watchedContracts && p.cursor == cursor;
  };
  // With generation 7 current and requests of generations 4 and 7 pending on the same cursor, a
  // readable page picks 7 and a failure picks 4.
  auto request = std::find_if(data.pending.begin(), data.pending.end(), [&](const auto& p) {
    return sameRequest(p) && (p.generation == data.generation) == pageRead;
  });
  // No request fits the preferred load, so another with the same kind and cursor is taken. If only
  // generation 4 is pending, a readable page is matched to it and counts as outdated.
  if (request == data.pending.end()) {
    request = std::find_if(data.pending.begin(), data.pending.end(), sameRequest);
  }
  // Worked out before the erase, which makes the iterator unusable.
  const bool current = request != data.pending.end() && request->generation == data.generation;
  if (request != data.pending.end()) data.pending.erase(request);

  // Also covers an answer with no matching request. Neither the state nor the list changes, and a
  // failure passes without an error event.
  if (!current) {
    // A load that a restart replaced: its page only feeds the caches.
    if (pageRead) updateCollectiblesCache(chain, page);
    return;
  }
  if (!error.empty()) {
    processOwnedCollectiblesError(chain, owner);
    kLog.error(logText, {{"errorStr", error}});
    return;
  }
  if (!pageRead) {
    processOwnedCollectiblesError(chain, owner);
    kLog.error(logText, {{"errDesription", kUnreadable}});
    return;
  }
  // Caches come before the list, so when the update-finished event goes out the records behind the
  // new ids can already be looked up.
  updateCollectiblesCache(chain, page);
  updateOwnedCollectibles(chain, owner, page);
}

void CollectibleService::onRxOwnedCollectibles(const std::string& response) {
  applyOwnedAnswer(response, false);
}

void CollectibleService::onRxOwnedCollectiblesFromWatchedContractAddresses(
    const std::string& response) {
  applyOwnedAnswer(response, true);
}

// Handles answers that belong to no address: the page only fills the caches, and errors are only
// logged, since there is no ownership record to mark.
void CollectibleService::onRxCollectibles(const std::string& response) {
  const Json parsed = Json::parse(response, nullptr, false);
  const auto chainId = parsed.is_object() ? parsed.find("chainId") : parsed.end();
  // For text that is no object, `chainId` is the end iterator, so this one check covers that case
  // too.
  if (chainId == parsed.end() || !chainId->is_number_integer()) {
    kLog.error("error onRxCollectibles: ", {{"errDesription", kUnreadable}});
    return;
  }
  if (const std::string error = common::answerError(parsed); !error.empty()) {
    kLog.error("error onRxCollectibles: ", {{"errorStr", error}});
    return;
  }
  Page page;
  if (!processCollectiblesResult(parsed, page)) {
    kLog.error("error onRxCollectibles: ", {{"errDesription", kUnreadable}});
    return;
  }
  updateCollectiblesCache(chainId->get<std::int64_t>(), page);
}

}  // namespace velkor::collectible
