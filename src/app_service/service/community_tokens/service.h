#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/async_tasks/community_tokens_task_args.h"
#include "app_service/service/community_tokens/community_tokens_events.h"
#include "app_service/service/community_tokens/compute_fee_args.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "app_service/service/community_tokens/dto/deployment_parameters.h"
#include "app_service/service/community_tokens/dto/wallet_and_amount.h"
#include "app_service/service/community_tokens/fee_tables.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "codecs/community/community_tokens_metadata_dto.h"
#include "codecs/uint256.h"
#include "codecs/wallet/token_amount.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_timer.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::transaction {
class TransactionService;
struct TransactionMinedArgs;
}  // namespace velkor::transaction
namespace velkor::token {
class TokenService;
}

namespace velkor::community_tokens {

// The collectible contracts a community owns: fee estimates, deployment,
// airdrop, remote destruct and burn, the outcomes of their transactions and
// the holders of every contract. Results come only as events on the bus.
// Created once by the app controller; GUI thread only except the task
// procedures, which get their arguments as JSON text.
class CommunityTokensService : public qml::Bridged<CommunityTokensService> {
 public:
  static constexpr std::int32_t kOwnersRefreshMs = 600000;
  static constexpr std::int32_t kOwnersFetchDelayMs = 1000;

  CommunityTokensService(core::EventEmitter& events, core::ThreadPool& threadpool,
                         transaction::TransactionService& transactionService,
                         token::TokenService& tokenService,
                         settings::SettingsService& settingsService,
                         wallet_account::WalletAccountService& walletAccountService);

  [[nodiscard]] static const qml::BridgedType<CommunityTokensService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "community-tokens-service"; }

  // Fetches every contract's holders, starts the ten-minute refresh and
  // follows the four kinds of contract transaction.
  void init();
  // Stops the timers and the subscriptions and releases the Qt object; a
  // second call does nothing.
  void dispose() noexcept;
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // ---- queries (one blocking backend call each; empty on failure) ----
  [[nodiscard]] std::vector<CommunityTokenDto> getCommunityTokens(const std::string& communityId);
  [[nodiscard]] std::vector<CommunityTokenDto> getAllCommunityTokens();
  // The zero record when no token has the key (exact, case-sensitive).
  [[nodiscard]] CommunityTokenDto findContractByUniqueId(const std::string& contractUniqueKey);
  [[nodiscard]] std::string contractOwner(std::int64_t chainId, const std::string& contractAddress);
  [[nodiscard]] std::string contractOwnerName(std::int64_t chainId,
                                              const std::string& contractAddress);
  [[nodiscard]] std::int64_t getRemainingSupply(std::int64_t chainId,
                                                const std::string& contractAddress);

  // ---- holders ----
  [[nodiscard]] std::vector<collectible::CollectibleOwnerPtr> getCommunityTokenOwners(
      const std::string& communityId, std::int64_t chainId,
      const std::string& contractAddress) const;
  void fetchCommunityOwners(const std::string& communityId, std::int64_t chainId,
                            const std::string& contractAddress);
  void fetchAllTokenOwners();
  void onRefreshTransferableTokenOwners();
  void onFetchTempTokenOwners();
  void onCommunityTokenOwnersFetched(const std::string& response);

  // ---- transactions ----
  // The transaction of a contract call from the stored tables. The empty
  // record (zero sender) when the chain has no fees or the call no gas.
  [[nodiscard]] eth::TransactionDataDto buildTransactionDataDto(const std::string& addressFrom,
                                                                std::int64_t chainId,
                                                                const std::string& contractAddress);
  void deployCollectibles(const std::string& communityId, const std::string& addressFrom,
                          const std::string& password, const DeploymentParameters& deploymentParams,
                          const community::CommunityTokensMetadataDto& tokenMetadata,
                          std::int64_t chainId);
  void airdropCollectibles(const std::string& communityId, const std::string& password,
                           const std::vector<CommunityTokenAndAmount>& collectiblesAndAmounts,
                           const std::vector<std::string>& walletAddresses);
  void selfDestructCollectibles(const std::string& communityId, const std::string& password,
                                const std::vector<WalletAndAmount>& walletAndAmounts,
                                const std::string& contractUniqueKey);
  void burnCollectibles(const std::string& communityId, const std::string& password,
                        const std::string& contractUniqueKey, std::int64_t amount);

  // The token ids a remote destruct takes, from the holders cache; none when
  // any line cannot be met.
  [[nodiscard]] std::vector<codecs::UInt256> getTokensToBurn(
      const std::vector<WalletAndAmount>& walletAndAmounts, const CommunityTokenDto& contract);
  [[nodiscard]] static std::vector<codecs::UInt256> collectTokensToBurn(
      const std::vector<WalletAndAmount>& walletAndAmounts,
      const std::vector<collectible::CollectibleOwnerPtr>& owners);
  [[nodiscard]] static std::vector<collectible::CollectibleBalancePtr> getOwnerBalances(
      const std::vector<collectible::CollectibleOwnerPtr>& owners, const std::string& address);

  // ---- fee estimates ----
  void computeDeployFee(std::int64_t chainId, const std::string& accountAddress);
  void computeSelfDestructFee(const std::vector<WalletAndAmount>& walletAndAmountList,
                              const std::string& contractUniqueKey);
  void computeBurnFee(const std::string& contractUniqueKey, std::int64_t amount);
  void computeAirdropCollectiblesFee(
      const std::vector<CommunityTokenAndAmount>& collectiblesAndAmounts,
      const std::vector<std::string>& walletAddresses);
  void onDeployFees(const std::string& response);
  void onSelfDestructFees(const std::string& response);
  void onBurnFees(const std::string& response);
  void onAirdropFees(const std::string& response);

  // ---- fee arithmetic ----
  // The ETH balance of a wallet account on a chain, exactly; the account is
  // found whatever the letter case. Zero for no account or no "ETH" token;
  // throws when the "ETH" token has no entry for the chain.
  [[nodiscard]] wallet_account::TokenAmount getWalletBalanceForChain(
      const std::string& walletAddress, std::int64_t chainId) const;
  [[nodiscard]] double getFiatValue(double cryptoBalance, const std::string& cryptoSymbol);
  [[nodiscard]] ComputeFeeArgs createComputeFeeArgsWithError(const std::string& errorMessage);
  void forgetFeeRequestsAfter(std::uint64_t serial);
  void emitFeeError(const core::Event<ComputeFeeArgs>& event, const std::string& errorMessage);
  // Balance when the fee is above the balance; an equal balance is enough.
  [[nodiscard]] ComputeFeeArgs createComputeFeeArgsFromEthAndBalance(
      const codecs::UInt256& feeWei, const wallet_account::TokenAmount& balance);

  [[nodiscard]] const GasTable& tempGasTable() const { return tempGasTable_; }
  [[nodiscard]] const FeeTable& tempFeeTable() const { return tempFeeTable_; }

 private:
  // A fee request waiting for its answer: what it prices and who pays.
  struct FeeRequest {
    std::uint64_t serial = 0;
    std::string slot;
    std::set<ContractTuple> contracts;
    std::int64_t chainId = 0;
    std::string accountAddress;
    std::vector<CommunityTokenAndAmount> lines;  // airdrop only
  };

  void subscribe();
  void onDeploymentMined(const transaction::TransactionMinedArgs& mined);
  void onAirdropMined(const transaction::TransactionMinedArgs& mined);
  void onRemoteDestructMined(const transaction::TransactionMinedArgs& mined);
  void onBurnMined(const transaction::TransactionMinedArgs& mined);
  void queueOwnersFetch(const CommunityTokenDto& token);

  void emitDeployFailed(const std::string& communityId, std::int64_t chainId);
  void emitAirdropLine(const CommunityTokenDto& token, const std::string& hash,
                       ContractTransactionDuduve duduve);
  void emitDestructOrBurn(const core::Event<RemoteDestructArgs>& event,
                          const CommunityTokenDto& token, const std::string& hash,
                          ContractTransactionDuduve duduve);

  FeeRequest& rememberFeeRequest(std::string_view slot, std::set<ContractTuple> contracts,
                                 std::int64_t chainId, const std::string& accountAddress);
  // The waiting request of this slot that the answer's gas table belongs
  // to (the oldest one for an empty table), taken out of the list.
  std::optional<FeeRequest> takeFeeRequest(std::string_view slot, const GasTable& gasTable);
  void storeTablesIfNewest(const FeeRequest& request, const GasTable& gasTable,
                           const FeeTable& feeTable);
  void parseFeeResponseAndEmitSignal(const std::string& response, std::string_view slot,
                                     const core::Event<ComputeFeeArgs>& signalName);
  [[nodiscard]] std::shared_ptr<AirdropFeesArgs> pricedAirdropFees(
      const nlohmann::ordered_json& answer, std::vector<CommunityTokenAndAmount>& lines);
  [[nodiscard]] std::shared_ptr<AirdropFeesArgs> airdropFeesWithError(
      const std::vector<CommunityTokenAndAmount>& lines, const std::string& errorMessage);
  [[nodiscard]] std::pair<shared_models::CurrencyAmountPtr, shared_models::CurrencyAmountPtr>
  create0CurrencyAmounts();
  [[nodiscard]] std::pair<shared_models::CurrencyAmountPtr, shared_models::CurrencyAmountPtr>
  createCurrencyAmounts(const codecs::UInt256& feeWei, double fiatValue);

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  transaction::TransactionService& transactionService_;
  token::TokenService& tokenService_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  std::shared_ptr<qml::QTimer> tokenOwnersTimer_;
  std::shared_ptr<qml::QTimer> tokenOwners1SecTimer_;
  // Tokens whose holders the one-second timer fetches, each once.
  std::vector<CommunityTokenDto> tokensToFetchOwners_;
  std::map<ContractTuple, std::vector<collectible::CollectibleOwnerPtr>> tokenOwnersCache_;
  FeeTable tempFeeTable_;
  GasTable tempGasTable_;
  std::deque<FeeRequest> feeRequests_;
  std::uint64_t feeRequestSerial_ = 0;
  // Deployments sent whose token the backend did not store; stored with
  // their outcome.
  std::map<ContractTuple, CommunityTokenDto> unstoredDeployments_;
  core::UniqueUUIDEventEmitter subscriptions_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::community_tokens
