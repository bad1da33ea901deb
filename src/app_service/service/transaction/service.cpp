/*
 * Loads the transfer histories of accounts chain by chain on the thread pool and announces the
 * results as events. A wallet signal or a caller enters loadTransactions, which starts one task
 * per network; the JSON answers come back to onTransactionsLoaded, which merges them into a cache
 * by address and hash. txCounter_ lists the chains still outstanding for an address: it holds back
 * a second load meanwhile, and its emptying marks the round as complete. newsPending_,
 * reloadPending_ and historyKnown_ decide which transfers are announced as arrivals and whether
 * another round follows. init starts the listening and dispose ends it.
 */
#include "app_service/service/transaction/service.h"

#include <algorithm>
#include <exception>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/network/service.h"
#include "app_service/service/transaction/async_tasks/transaction_task_args.h"
#include "backend/chain/chain.h"
#include "codecs/conversion.h"
#include "logging/logger.h"

namespace velkor::transaction {

namespace {

const logging::Logger kLog{"transaction-service"};

// Into the account from someone else (another of its own accounts counts).
bool isIncoming(const TransactionDto& transfer, const std::string& address) {
  // A transfer from an account to itself matches on both sides and is not counted as incoming.
  return common::sameAddress(transfer.to, address) &&
         !common::sameAddress(transfer.fromAddress, address);
}

}  // namespace

const qml::BridgedType<TransactionService>& TransactionService::bridgedType() {
  using B = qml::BridgedType<TransactionService>;
  // Task answers are addressed by these slot names: loadTransactions puts "onTransactionsLoaded"
  // into its argument as plain text, so a slot renamed here must be renamed there too.
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("watchTransactionResult", &TransactionService::watchTransactionResult,
               {"watchTxResult"}),
       B::slot("onTransactionsLoaded", &TransactionService::onTransactionsLoaded, {"historyJSON"}),
       B::slot("suggestedRoutesReady", &TransactionService::suggestedRoutesReady,
               {"suggestedRoutes"}),
       B::slot("onFetchCryptoServices", &TransactionService::onFetchCryptoServices, {"response"}),
       B::slot("onActivityPageRequested", &TransactionService::onActivityPageRequested, {"answer"}),
       B::slot("onActivityRecordsFetched", &TransactionService::onActivityRecordsFetched,
               {"answer"}),
       B::slot("onActivityRecipientsLoaded", &TransactionService::onActivityRecipientsLoaded,
               {"answer"})},
      {}};
  return type;
}

// Only references are kept, so the emitter, the pool and the three services must outlive this
// object; the destructor still uses the emitter through dispose.
TransactionService::TransactionService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                       network::NetworkService& networkService,
                                       settings::SettingsService& settingsService,
                                       token::TokenService& tokenService)
    : events_(events),
      threadpool_(threadpool),
      networkService_(networkService),
      settingsService_(settingsService),
      tokenService_(tokenService) {}

TransactionService::~TransactionService() { dispose(); }

void TransactionService::init() {
  // The held handler id doubles as the guard: a second call while subscribed would otherwise
  // register another handler and handle each signal twice.
  if (walletHandler_) return;
  initialised_ = true;
  walletHandler_ = events_.onWithUUID(
      core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
      [this](const core::WalletSignal& signal) { onWalletHistorySignal(signal); });
}

void TransactionService::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  // The handler captures `this`, so it has to be gone before the object is. Disconnecting comes
  // before the watcher's stop, which may wait, so that no wallet signal starts new loads from then
  // on.
  if (walletHandler_) {
    events_.disconnect(*walletHandler_);
    walletHandler_.reset();
  }
  watcher_.stop();
}

void TransactionService::onWalletHistorySignal(const core::WalletSignal& signal) {
  const auto historyArgs = [&] {
    auto payload = std::make_shared<HistoryArgs>();
    payload->addresses = signal.accounts;
    return payload;
  };
  const std::string& type = signal.eventType;
  if (type == "recent-history-fetching") {
    events_.emit(kEventHistoryFetching, historyArgs());
  } else if (type == "recent-history-ready") {
    // This only starts the loads; the event below goes out without waiting for their pages, which
    // arrive through onTransactionsLoaded. Event types not named in this chain are ignored.
    for (const auto& account : signal.accounts) {
      loadTransactions(account, 0, kHistoryPageSize, false);
    }
    events_.emit(kEventHistoryReady, historyArgs());
  } else if (type == "non-archival-node-detected") {
    events_.emit(kEventHistoryNonArchivalNode);
  } else if (type == "fetching-history-error") {
    events_.emit(kEventHistoryError);
  } else if (type == "new-transfers") {
    for (const auto& account : signal.accounts) {
      newsPending_.insert(account);
      // A load already out may have been answered before the transfer:
      // the history is asked again once it is in.
      if (txCounter_.contains(account)) reloadPending_.insert(account);
      // Must follow the check above: loadTransactions itself fills txCounter_, so a later check
      // would find this very load and ask for a needless second round. If a load is already out,
      // this call starts no task and the reload mark does the work.
      loadTransactions(account, 0, kHistoryPageSize, false);
    }
    events_.emit(kEventNewTransfers, historyArgs());
  }
}

std::optional<codecs::UInt256> TransactionService::oldestLoadedBlock(const std::string& address,
                                                                     std::int64_t chainId) const {
  const auto found = allTransactions_.find(address);
  if (found == allTransactions_.end()) return std::nullopt;
  std::optional<codecs::UInt256> oldest;
  for (const auto& [hash, transfer] : found->second) {
    // An empty block number has to be skipped here, because parseHexUInt256 reads it as 0 and it
    // would win the minimum.
    if (transfer->chainId != chainId || transfer->blockNumber.empty()) continue;
    try {
      // Compared as numbers, since as text "0x10" would sort before "0x9".
      const codecs::UInt256 block = parseHexUInt256(transfer->blockNumber);
      if (!oldest || block < *oldest) oldest = block;
    } catch (const std::exception&) {
      // A block number that does not read bounds nothing.
    }
  }
  return oldest;
}

void TransactionService::loadTransactions(const std::string& address,
                                          const codecs::UInt256& toBlock, std::int64_t limit,
                                          bool loadMore) {
  std::vector<network::NetworkDtoPtr> networks;
  try {
    networks = networkService_.getNetworks();
  } catch (const std::exception& e) {
    // Without the chain list nothing can load; the next load asks again.
    kLog.error("error loading transactions", {{"errDescription", e.what()}});
  }
  allTxLoaded_.erase(address);
  // One round per address at a time: a request made meanwhile is dropped, whatever its limit or
  // `loadMore`.
  if (txCounter_.contains(address)) return;
  // Leaves before txCounter_ gets an entry. With no chains there would be no answer to remove it,
  // and later loads of the address would be held back for good.
  if (networks.empty()) return;
  auto& outstanding = txCounter_[address];
  for (const auto& network : networks) {
    // Noted before the task starts so that its answer finds the chain listed. For chains 1 and 10
    // the entry becomes {1, 10}, and the round ends when both have been struck off.
    outstanding.push_back(network->chainId);
    LoadTransactionsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = "onTransactionsLoaded";
    arg.chainId = network->chainId;
    arg.address = address;
    // The chains' histories reach back differently far: each continues from
    // its own oldest loaded block.
    arg.toBlock =
        loadMore ? oldestLoadedBlock(address, network->chainId).value_or(toBlock) : toBlock;
    // The limit goes to each chain's task undivided, so one round can bring several times as many
    // transfers.
    arg.limit = limit;
    arg.collectiblesLimit = kCollectiblesLimit;
    arg.loadMore = loadMore;
    threadpool_.start(arg, &loadTransactionsTask);
  }
}

// Handles the answer of one chain: reads the page into the cache, updates the round's bookkeeping,
// then emits the page, any arrivals and, after the last chain, the completion.
void TransactionService::onTransactionsLoaded(const std::string& historyJSON) {
  try {
    const Json answer = Json::parse(historyJSON);
    const std::string address = answer.value("address", std::string());
    const std::int64_t chainId = answer.value("chainId", std::int64_t{0});
    const bool wasFetchMore = answer.contains("loadMore") && answer["loadMore"].is_boolean() &&
                              answer["loadMore"].get<bool>();
    const bool pageComplete = answer.contains("allTxLoaded") &&
                              answer["allTxLoaded"].is_boolean() &&
                              answer["allTxLoaded"].get<bool>();
    auto page = std::make_shared<TransactionsLoadedArgs>();
    page->address = address;
    page->wasFetchMore = wasFetchMore;
    auto arrived = std::make_shared<TransactionsLoadedArgs>();
    arrived->address = address;
    // An older page also brings hashes the cache lacks, though nothing new has happened, so
    // answers to `loadMore` announce no arrivals.
    const bool news =
        !wasFetchMore && newsPending_.contains(address) && historyKnown_.contains(address);
    const Json history = answer.value("history", Json());
    if (history.is_array()) {
      auto& cache = allTransactions_[address];
      for (const auto& element : history) {
        // Caught per element, so one unreadable transfer costs only itself and not the rest of the
        // page.
        try {
          const TransactionDtoPtr transfer = toTransactionDto(element);
          // Must be asked before the next line stores the hash. A transfer seen again replaces its
          // cached record, but is not announced a second time.
          const bool unseen = !cache.contains(transfer->txHash);
          cache[transfer->txHash] = transfer;
          page->transactions.push_back(transfer);
          if (news && unseen && isIncoming(*transfer, address))
            arrived->transactions.push_back(transfer);
        } catch (const std::exception& e) {
          kLog.warn("skipping a transfer that cannot be read",
                    {{"chainId", chainId}, {"errDescription", e.what()}});
        }
      }
    }
    const Json collectibles = answer.value("collectibles", Json());
    if (collectibles.is_object() && collectibles.contains("assets") &&
        collectibles["assets"].is_array()) {
      for (const auto& asset : collectibles["assets"]) {
        try {
          page->collectibles.push_back(collectible::toCollectibleDto(asset));
        } catch (const std::exception& e) {
          kLog.warn("skipping a collectible that cannot be read", {{"errDescription", e.what()}});
        }
      }
    }
    const auto flag = allTxLoaded_.find(address);
    // The first answer sets the flag and later ones can only lower it: true, false, true ends as
    // false. The address counts as fully loaded only if no chain has more to give.
    const bool combined = flag == allTxLoaded_.end() ? pageComplete : flag->second && pageComplete;
    allTxLoaded_[address] = combined;
    // The bookkeeping comes first, so that a failing subscriber cannot leave
    // the address's load outstanding.
    bool lastChain = false;
    const auto outstanding = txCounter_.find(address);
    if (outstanding != txCounter_.end()) {
      auto& chains = outstanding->second;
      const auto chain = std::find(chains.begin(), chains.end(), chainId);
      if (chain != chains.end()) {
        chains.erase(chain);
        if (chains.empty()) {
          // `chains` refers into this entry and must not be used after the erase. The entry also
          // has to go before the reload below, which loadTransactions would otherwise refuse.
          txCounter_.erase(outstanding);
          lastChain = true;
        }
      }
    }
    events_.emit(kEventTransactionsLoaded, page);
    if (!arrived->transactions.empty()) events_.emit(kEventTransfersArrived, arrived);
    // True only for the answer that emptied the list, so an answer from a chain not listed cannot
    // announce completion again.
    if (!lastChain) return;
    auto complete = std::make_shared<TransactionsLoadedArgs>();
    complete->address = address;
    complete->allTxLoaded = combined;
    // `news` was worked out earlier in this call, so the round that first completes a history
    // announces none of its transfers as arrivals.
    historyKnown_.insert(address);
    events_.emit(kEventTransactionsLoadingCompleteForAllNetworks, complete);
    // The news mark survives when another round is due, since that round may be the one that
    // brings the transfer; it is cleared once a round ends with no reload waiting.
    if (reloadPending_.erase(address) > 0) {
      loadTransactions(address, 0, kHistoryPageSize, false);
    } else {
      newsPending_.erase(address);
    }
  } catch (const std::exception& e) {
    kLog.error("error handling a history page", {{"errDescription", e.what()}});
  }
}

// The order is that of the hashes, not of time, so callers must sort for display. The pointers are
// shared with the cache: a change made through one is seen by its other holders.
std::vector<TransactionDtoPtr> TransactionService::getAllTransactions(
    const std::string& address) const {
  std::vector<TransactionDtoPtr> out;
  const auto found = allTransactions_.find(address);
  if (found == allTransactions_.end()) return out;
  for (const auto& [hash, transfer] : found->second) out.push_back(transfer);
  return out;
}

// Asks the backend directly on the calling thread, not through the pool. A failed call or an
// answer without a textual "number" gives "", which callers must test for, since parseHexUInt256
// would read it as block 0.
std::string TransactionService::getLatestBlockNumber(std::int64_t chainId) {
  try {
    const backend::RpcResponse response = backend::chain::getBlockByNumber(chainId, "latest");
    const Json result = response.result.value_or(Json());
    if (result.is_object() && result.contains("number") && result["number"].is_string()) {
      return result["number"].get<std::string>();
    }
  } catch (const std::exception& e) {
    kLog.error("Error getting latest block number", {{"message", e.what()}});
  }
  return "";
}

}  // namespace velkor::transaction
