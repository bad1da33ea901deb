#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "app_service/service/transaction/dto/crypto_ramp_dto.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/route_readers.h"
#include "app_service/service/transaction/dto/send_transaction_details.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"
#include "app_service/service/transaction/transaction_watcher.h"
#include "codecs/rpc_response.h"
#include "codecs/uint256.h"
#include "codecs/wallet/activity_filter.h"
#include "codecs/wallet/transaction_bridge_dto.h"
#include "codecs/wallet/transaction_identity.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::core {
struct WalletSignal;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::transaction {

struct CryptoServicesArgs;
struct HistoryArgs;
struct SuggestedRoutesArgs;
struct TransactionSentArgs;
struct TransactionsLoadedArgs;

inline constexpr core::Event<HistoryArgs> kEventHistoryFetching{"historyFetching"};
inline constexpr core::Event<HistoryArgs> kEventHistoryReady{"historyReady"};
inline constexpr core::Event<core::NoPayload> kEventHistoryNonArchivalNode{
    "historyNonArchivalNode"};
inline constexpr core::Event<core::NoPayload> kEventHistoryError{"historyError"};
inline constexpr core::Event<HistoryArgs> kEventNewTransfers{"newTransfers"};
inline constexpr core::Event<TransactionsLoadedArgs> kEventTransactionsLoaded{"transactionsLoaded"};
inline constexpr core::Event<TransactionsLoadedArgs>
    kEventTransactionsLoadingCompleteForAllNetworks{"transactionsLoadingCompleteForAllNetworks"};
// Transfers into an account that its history shows for the first time after
// the backend's news of new transfers ("new-transfers"): each once.
inline constexpr core::Event<TransactionsLoadedArgs> kEventTransfersArrived{"transfersArrived"};
inline constexpr core::Event<CryptoServicesArgs> kEventCryptoServicesReady{"cryptoServicesReady"};
inline constexpr core::Event<SuggestedRoutesArgs> kEventSuggestedRoutesReady{
    "suggestedRoutesReady"};
inline constexpr core::Event<TransactionSentArgs> kEventTransactionSent{"transactionSent"};
struct ActivityAnswerArgs;
inline constexpr core::Event<ActivityAnswerArgs> kEventActivityPageRequested{
    "activityPageRequested"};
inline constexpr core::Event<ActivityAnswerArgs> kEventActivityRecordsFetched{
    "activityRecordsFetched"};
inline constexpr core::Event<ActivityAnswerArgs> kEventActivityRecipientsLoaded{
    "activityRecipientsLoaded"};

// The page size of the reloads that the wallet history signals start.
inline constexpr std::int64_t kHistoryPageSize = 20;
inline constexpr std::int64_t kCollectiblesLimit = 200;

struct HistoryArgs : core::Args {
  std::vector<std::string> addresses;
};

struct TransactionsLoadedArgs : core::Args {
  std::vector<TransactionDtoPtr> transactions;
  std::vector<collectible::CollectibleDtoPtr> collectibles;
  std::string address;
  bool wasFetchMore = false;
  bool allTxLoaded = false;
  std::int64_t tempLoadingTx = 0;
};

struct CryptoServicesArgs : core::Args {
  std::vector<CryptoRampDtoPtr> data;
};

// The route task's answer text, unchanged.
struct SuggestedRoutesArgs : core::Args {
  std::string suggestedRoutes;
};

// An activity task's answer, read (an unreadable one is an object holding
// only "error").
struct ActivityAnswerArgs : core::Args {
  nlohmann::ordered_json answer;
};

// {"result", "success", "uuid"} or {"success", "uuid", "error"}.
struct TransactionSentArgs : core::Args {
  std::string result;
};

// The wallet's transactions: paged transfer history per address and chain,
// pending transactions watched until mined, on-ramp providers, fee
// suggestions, routes and multi-chain transfers. Created by the app
// controller, initialised after login; GUI thread only except the task
// procedures and the watches.
class TransactionService : public qml::Bridged<TransactionService> {
 public:
  TransactionService(core::EventEmitter& events, core::ThreadPool& threadpool,
                     network::NetworkService& networkService,
                     settings::SettingsService& settingsService, token::TokenService& tokenService);
  ~TransactionService() override;

  [[nodiscard]] static const qml::BridgedType<TransactionService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "transaction-service"; }

  void init();
  // Stops listening, drops later watch answers and waits for running
  // watches. A second call does nothing.
  void dispose() noexcept;
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // History. With `loadMore` each chain continues from its own oldest loaded
  // block (the given block for a chain with nothing loaded yet).
  void loadTransactions(const std::string& address, const codecs::UInt256& toBlock,
                        std::int64_t limit, bool loadMore);
  [[nodiscard]] std::vector<TransactionDtoPtr> getAllTransactions(const std::string& address) const;
  [[nodiscard]] std::string getLatestBlockNumber(std::int64_t chainId);

  // Pending transactions. One watch runs per chain and hash.
  void watchTransaction(const std::string& hash, const std::string& fromAddress,
                        const std::string& toAddress, const std::string& trxType,
                        const std::string& data, std::int64_t chainId, bool track = true);
  [[nodiscard]] std::vector<TransactionDtoPtr> getPendingTransactions();
  std::vector<TransactionDtoPtr> watchPendingTransactions();
  [[nodiscard]] std::vector<MultiTransactionDto> getMultiTransactions(
      const std::vector<std::int64_t>& ids);

  // The wallet activity list's calls, each on the pool (the backend may
  // wait for a node): the filtering's start, whose failure comes as
  // "activityPageRequested" (its entries arrive in the wallet signal
  // "wallet-activity-filtering-done"); the records behind a page, in one
  // batched call per kind, as "activityRecordsFetched"; a page of recent
  // recipients as "activityRecipientsLoaded". Each event carries its
  // task's answer (activity_task_args.h).
  void requestActivityPage(const std::vector<std::string>& addresses,
                           const std::vector<std::int64_t>& chainIds,
                           const codecs::ActivityFilter& filter, std::int64_t offset,
                           std::int64_t limit);
  void fetchActivityRecords(std::int64_t page, const std::vector<std::int64_t>& multiTransactionIds,
                            const std::vector<codecs::TransactionIdentity>& transfers,
                            const std::vector<codecs::TransactionIdentity>& pendingTransactions);
  void loadActivityRecipients(std::int64_t offset, std::int64_t limit);

  void fetchCryptoServices();

  // Fees; no record (or class 0) on failure.
  [[nodiscard]] std::shared_ptr<SuggestedFeesDto> suggestedFees(std::int64_t chainId);
  [[nodiscard]] std::int64_t getEstimatedTime(std::int64_t chainId,
                                              const std::string& maxFeePerGas);

  void suggestedRoutes(const std::string& account, const codecs::UInt256& amount,
                       const std::string& token,
                       const std::vector<std::uint64_t>& disabledFromChainIDs,
                       const std::vector<std::uint64_t>& disabledToChainIDs,
                       const std::vector<std::uint64_t>& preferredChainIDs, std::int64_t sendType,
                       const std::string& lockedInAmounts);

  // Sends along the legs the dialog shows; the outcome is "transactionSent".
  void transfer(const SendTransactionDetails& details, const std::string& password);
  // The same with the legs already read from `details.selectedRoutes`.
  void transferEth(const SendTransactionDetails& details,
                   const std::vector<std::shared_ptr<TransactionPathDto>>& routes,
                   const std::string& password);
  void transferToken(const SendTransactionDetails& details,
                     const std::vector<std::shared_ptr<TransactionPathDto>>& routes,
                     const std::string& password);
  [[nodiscard]] codecs::TransactionBridgeDto createApprovalPath(const TransactionPathDto& route,
                                                                const std::string& from,
                                                                const codecs::Address& target,
                                                                const std::string& gasPrice);
  [[nodiscard]] codecs::TransactionBridgeDto createPath(const TransactionPathDto& route,
                                                        const eth::TransactionDataDto& txData,
                                                        const std::string& tokenSymbol,
                                                        const std::string& to);

  // Slots of the task answers.
  void watchTransactionResult(const std::string& watchTxResult);
  void onTransactionsLoaded(const std::string& historyJSON);
  void suggestedRoutesReady(const std::string& suggestedRoutes);
  void onFetchCryptoServices(const std::string& response);
  void onActivityPageRequested(const std::string& answer);
  void onActivityRecordsFetched(const std::string& answer);
  void onActivityRecipientsLoaded(const std::string& answer);

  [[nodiscard]] TransactionWatcher& watcher() { return watcher_; }

 private:
  void onWalletHistorySignal(const core::WalletSignal& signal);
  void sendMultiTransaction(const SendTransactionDetails& details, const codecs::UInt256& amount,
                            const std::vector<std::shared_ptr<TransactionPathDto>>& routes,
                            const std::vector<codecs::TransactionBridgeDto>& bridges,
                            const std::string& password);
  void emitTransferFailed(const std::string& uuid, const std::string& message);
  // The block a chain's next page ends at: its oldest loaded block, if any.
  [[nodiscard]] std::optional<codecs::UInt256> oldestLoadedBlock(const std::string& address,
                                                                 std::int64_t chainId) const;

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  settings::SettingsService& settingsService_;
  token::TokenService& tokenService_;
  std::map<std::string, std::vector<std::int64_t>> txCounter_;
  // Accounts with news of new transfers whose history has not come since,
  // and those whose news came while a load of theirs was still out.
  std::set<std::string> newsPending_;
  std::set<std::string> reloadPending_;
  // Accounts whose history has come whole once: only against it is a
  // transfer new.
  std::set<std::string> historyKnown_;
  std::map<std::string, bool> allTxLoaded_;
  std::map<std::string, std::map<std::string, TransactionDtoPtr>> allTransactions_;
  // Chain and lower-case hash of every watch whose answer is outstanding.
  std::set<std::pair<std::int64_t, std::string>> watching_;
  TransactionWatcher watcher_;
  std::optional<core::HandlerId> walletHandler_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::transaction
