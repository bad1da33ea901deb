/*
 * Turns the wallet's account selection into rows of the collectibles grid. filterChanged stores
 * the selection, requests a page for addresses with nothing loaded and shows the cached rows;
 * later results come in through appendCollectibles, which either adds the new tail or has
 * showRecords rebuild the grid. These paths share chainId_ and addresses_, which decide whether a
 * result is still wanted, and shownAddresses_, which tells whether an address already has rows.
 * The rows, the flags and the end-of-list mark all go to the model held by the view.
 */
#include "app/modules/main/wallet_section/collectibles/module.h"

#include <algorithm>
#include <exception>

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/collectibles/models/collectible_to_item.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

// viewVariant_ wraps the view, so the view has to exist first.
CollectiblesModule::CollectiblesModule(
    WalletSectionInterface& delegate, core::EventEmitter& events,
    collectible::CollectibleService& collectibleService,
    wallet_account::WalletAccountService& walletAccountService,
    network::NetworkService& networkService, node::NodeService& nodeService,
    network_connection::NetworkConnectionService& networkConnectionService)
    : delegate_(delegate) {
  view_ = CollectiblesView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<CollectiblesController>(*this, events, collectibleService,
                                                         walletAccountService, networkService,
                                                         nodeService, networkConnectionService);
  currentCollectibleModule_ = std::make_unique<CurrentCollectibleModule>(*this, collectibleService);
}

// Covers an owner that never called dispose(); after an explicit call this one returns at once.
CollectiblesModule::~CollectiblesModule() { dispose(); }

// The readiness check is reached from two sides: view_->load() calls viewDidLoad() straight back
// on this module, and the detail module has its own callback. The context property is set before
// either of them can report the module as loaded.
void CollectiblesModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionCollectibles",
                                                           viewVariant_);
  controller_->init();
  view_->load();
  currentCollectibleModule_->load();
}

// The view's callback alone is not enough, since the detail module must be loaded too.
// moduleLoaded_ is set before the delegate is told, so isLoaded() is already true inside that call
// and a further callback cannot report twice.
void CollectiblesModule::checkIfModuleDidLoad() {
  if (moduleLoaded_ || !currentCollectibleModule_->isLoaded()) return;
  moduleLoaded_ = true;
  delegate_.collectiblesModuleDidLoad();
}

// Compares the text exactly, so an address written in another letter case counts as not selected.
bool CollectiblesModule::isFilterAddress(const std::string& address) const {
  return std::find(addresses_.begin(), addresses_.end(), address) != addresses_.end();
}

void CollectiblesModule::filterChanged(const std::vector<std::string>& addresses,
                                       const std::vector<std::int64_t>& /*chainIds*/) {
  network::NetworkDtoPtr network;
  try {
    // A failure here is logged and then handled like a null network: chain id 0 and an empty grid.
    network = controller_->getNetwork();
  } catch (const std::exception& failure) {
    logging::Logger("wallet-section-module")
        .error("collectibles chain unavailable", {{"error", failure.what()}});
  }
  // 0 means no chain; fetchOwnedCollectibles and resetCollectibles do nothing while it is set.
  const std::int64_t chainId = network != nullptr ? network->chainId : 0;
  // A wallet tick re-sends the same selection: the grid stays as it is.
  const bool same = shown_ && chainId == chainId_ && addresses == addresses_;
  chainId_ = chainId;
  addresses_ = addresses;
  // Passed on even when the selection is unchanged, so this has to stay ahead of the early return.
  currentCollectibleModule_->setCurrentNetwork(network);
  if (same) return;
  // Until this is set no call counts as a repeat. Otherwise a first call with no network and no
  // addresses would match the initial field values.
  shown_ = true;
  shownAddresses_.clear();
  // The old rows go before the network check, so a missing network leaves an empty grid and not
  // the previous selection's rows.
  view_->model().setItems({});
  if (network == nullptr) return;
  const auto records = controller_->getOwnedCollectibles(chainId_, addresses_);
  // Record i belongs to addresses_[i]. Only addresses without a loaded page are requested, one
  // call each: with A cached and B not, the single request is for B.
  for (std::size_t i = 0; i < records.size() && i < addresses_.size(); ++i) {
    if (!collectible::anyLoaded(*records[i])) {
      controller_->fetchOwnedCollectibles(chainId_, {addresses_[i]});
    }
  }
  setCollectibles(records);
}

void CollectiblesModule::fetchOwnedCollectibles() {
  // This is the slot behind the model's end-of-list request, which can fire with no chain or no
  // account selected.
  if (chainId_ == 0 || addresses_.empty()) return;
  controller_->fetchOwnedCollectibles(chainId_, addresses_);
}

// Fetches for another chain or an unselected address must not switch on this grid's loading state.
void CollectiblesModule::onFetchStarted(std::int64_t chainId, const std::string& address) {
  if (chainId == chainId_ && isFilterAddress(address)) view_->model().setIsFetching(true);
}

// An error with nothing loaded keeps the fetching flag on; an error with rows already loaded turns
// it off. Without an error the record's own fetching state is used.
void CollectiblesModule::applyFlags(const collectible::CollectiblesData& data) {
  auto& model = view_->model();
  model.setIsError(collectible::isError(data));
  model.setIsFetching(collectible::isError(data) ? !collectible::anyLoaded(data)
                                                 : collectible::isFetching(data));
}

// Looks the entry up under chainId_, so callers must pass entries of the current chain only;
// appendCollectibles checks that before it gets here.
CollectiblesItem CollectiblesModule::ownedCollectibleToItem(
    const collectible::CollectibleData& entry) const {
  const auto collectible = controller_->getCollectible(chainId_, entry.id);
  const auto collection = controller_->getCollection(chainId_, collectible->collectionSlug);
  return collectibleToItem(*collectible, *collection, entry.isFromWatchedContract);
}

void CollectiblesModule::setCollectibles(
    const std::vector<collectible::CollectiblesDataPtr>& data) {
  // Every address's whole cached list, once, in the order of the selection
  // (the records come in the selection's order).
  showRecords(data, {});
}

void CollectiblesModule::showRecords(const std::vector<collectible::CollectiblesDataPtr>& data,
                                     const std::string& first) {
  // Sorts indexes and not records, so that i still pairs data[i] with addresses_[i]. For addresses
  // A, B, C and first = B the order grows as [0], [1, 0], [1, 0, 2], giving the rows of B, A, C.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i < addresses_.size() && addresses_[i] == first)
      order.insert(order.begin(), i);
    else
      order.push_back(i);
  }
  std::vector<CollectiblesItem> rows;
  // Rebuilt together with the rows. An address with an empty list stays out, so its first page is
  // appended later and does not trigger a rebuild.
  shownAddresses_.clear();
  for (const std::size_t i : order) {
    const auto& record = data[i];
    // A null record adds no rows and leaves the model's flags alone.
    if (record == nullptr) continue;
    applyFlags(*record);
    for (const auto& entry : record->collectibles) rows.push_back(ownedCollectibleToItem(*entry));
    if (!record->collectibles.empty() && i < addresses_.size())
      shownAddresses_.insert(addresses_[i]);
    view_->model().setAllCollectiblesLoaded(collectible::allLoaded(*record));
  }
  // One replacement after the loop, so the model never holds a half-built list.
  view_->model().setItems(rows);
}

void CollectiblesModule::appendCollectibles(std::int64_t chainId, const std::string& address,
                                            const collectible::CollectiblesData& data) {
  // Drops a result that arrives after the user has moved to another chain or selection.
  if (chainId != chainId_ || !isFilterAddress(address)) return;
  // The first page of an address whose cached rows are on show (it was
  // fetched again): it replaces them, ahead of the other addresses' rows,
  // instead of being appended as duplicates.
  const bool wholeList = data.lastLoadCount > 0 &&
                         static_cast<std::size_t>(data.lastLoadCount) == data.collectibles.size();
  // A list of 50 entries with lastLoadCount 50 is a first page; 100 entries with lastLoadCount 50
  // is a later one. The first page of an address with no rows on show skips this branch and is
  // appended below.
  if (wholeList && shownAddresses_.count(address) > 0) {
    // setItems replaces the whole grid, so the records of every selected address are read again,
    // not just this one's.
    showRecords(controller_->getOwnedCollectibles(chainId_, addresses_), address);
    return;
  }
  applyFlags(data);
  if (data.lastLoadCount > 0) {
    shownAddresses_.insert(address);
    // The new entries are the tail of the list: 120 entries with lastLoadCount 50 give indexes 70
    // to 119. The minimum keeps the start iterator from falling before begin() when the count is
    // larger than the list.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(data.lastLoadCount),
                                             data.collectibles.size());
    std::vector<CollectiblesItem> rows;
    for (auto it = data.collectibles.end() - static_cast<std::ptrdiff_t>(count);
         it != data.collectibles.end(); ++it) {
      rows.push_back(ownedCollectibleToItem(**it));
    }
    view_->model().appendItems(rows);
  }
  // Also runs when the page brought no rows, so an empty page can still mark the end of the list.
  view_->model().setAllCollectiblesLoaded(collectible::allLoaded(data));
}

// Rebuilds the grid from the controller's records without requesting anything.
void CollectiblesModule::resetCollectibles() {
  if (chainId_ == 0) return;
  setCollectibles(controller_->getOwnedCollectibles(chainId_, addresses_));
}

// Answers for the first selected address only. The empty check is needed because front() on an
// empty vector is undefined.
bool CollectiblesModule::getHasCollectiblesCache() {
  if (addresses_.empty()) return false;
  return controller_->getHasCollectiblesCache(addresses_.front());
}

void CollectiblesModule::dispose() {
  if (disposed_) return;
  // Set before the teardown, so a second call, such as the destructor's, finds nothing left to do.
  disposed_ = true;
  controller_->dispose();
  // The variant refers to the view, so it is released before the view is disposed.
  viewVariant_.dispose();
  view_->dispose();
  currentCollectibleModule_->dispose();
}

}  // namespace velkor::wallet_section
