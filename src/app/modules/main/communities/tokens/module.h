/*
 * Sits between the community tokens screens and the services that do the work. A request arrives
 * through the CommunityTokensInterface methods, which the view binds as QML slots, and its results
 * return through the on... methods, whose data the view's update and emit methods turn into
 * signals. The owner actions take two steps: their arguments wait in the shared temp fields until
 * onUserAuthenticated brings the password. Since there is a single set of those fields, one action
 * at a time can be pending, and canRequest is the gate for that.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/modules/main/communities/tokens/controller.h"
#include "app/modules/main/communities/tokens/io_interface.h"
#include "app/modules/main/communities/tokens/view.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::communities::tokens {

// The pending owner action while the user authenticates.
enum class CommunityTokensContractAction : std::uint8_t {
  // Also the starting value of tempContractAction_, so it stands for no action waiting.
  Unknown = 0,
  Deploy = 1,
  Airdrop = 2,
  SelfDestruct = 3,
  Burn = 4
};

// The logic behind the community tokens screens: deploying a collectible,
// airdropping it, destroying holders' tokens and burning supply, each with
// its fee and after the user authenticated. Published to QML as
// "communityTokensModule". Created, loaded and deleted by the communities
// module; GUI thread only.
class CommunityTokensModule final : public CommunityTokensInterface {
 public:
  // Of these five references only the parent has a field here, so the parent must outlive this
  // object.
  CommunityTokensModule(CommunitiesInterface& parent, core::EventEmitter& events,
                        community_tokens::CommunityTokensService& communityTokensService,
                        transaction::TransactionService& transactionService,
                        network::NetworkService& networksService);
  ~CommunityTokensModule() override;

  [[nodiscard]] CommunityTokensView& view() { return *view_; }
  [[nodiscard]] CommunityTokensContractAction pendingAction() const { return tempContractAction_; }

  void dispose() override;
  void load() override;
  void airdropCollectibles(const std::string& communityId,
                           const std::string& collectiblesJsonString,
                           const std::string& walletsJsonString) override;
  void computeAirdropCollectiblesFee(const std::string& communityId,
                                     const std::string& collectiblesJsonString,
                                     const std::string& walletsJsonString) override;
  void selfDestructCollectibles(const std::string& communityId,
                                const std::string& collectiblesToBurnJsonString,
                                const std::string& contractUniqueKey) override;
  void burnCollectibles(const std::string& communityId, const std::string& contractUniqueKey,
                        std::int64_t amount) override;
  // The order of the eleven arguments must match the name list for this slot in the view's
  // bridgedType. Five neighbouring strings and three neighbouring flags have the same types, so
  // the compiler would not notice a swap.
  void deployCollectible(const std::string& communityId, const std::string& fromAddress,
                         const std::string& name, const std::string& symbol,
                         const std::string& description, std::int64_t supply, bool infiniteSupply,
                         bool transferable, bool selfDestruct, std::int64_t chainId,
                         const std::string& image) override;
  // Receives the password and nothing else, so what to do and with which arguments has to come
  // from the temp fields filled beforehand.
  void onUserAuthenticated(const std::string& password) override;
  void resetTempValues() override;
  void computeDeployFee(std::int64_t chainId, const std::string& accountAddress) override;
  void computeSelfDestructFee(const std::string& collectiblesToBurnJsonString,
                              const std::string& contractUniqueKey) override;
  void computeBurnFee(const std::string& contractUniqueKey, std::int64_t amount) override;
  // Either amount may be null: the view puts a newly made amount in its place before emitting, and
  // the error code travels along with both.
  void onDeployFeeComputed(const CurrencyAmountPtr& ethCurrency,
                           const CurrencyAmountPtr& fiatCurrency,
                           ComputeFeeErrorCode errorCode) override;
  void onSelfDestructFeeComputed(const CurrencyAmountPtr& ethCurrency,
                                 const CurrencyAmountPtr& fiatCurrency,
                                 ComputeFeeErrorCode errorCode) override;
  // Unlike the three other fee results, which come as two amounts and a code, this one is a single
  // bundle and leaves the view as one JSON text.
  void onAirdropFeesComputed(const AirdropFeesArgs& args) override;
  void onBurnFeeComputed(const CurrencyAmountPtr& ethCurrency,
                         const CurrencyAmountPtr& fiatCurrency,
                         ComputeFeeErrorCode errorCode) override;
  // Carries no token name, unlike the three other state handlers, and the view's deployment signal
  // has no such argument either.
  void onCommunityTokenDeployStateChanged(const std::string& communityId, std::int64_t chainId,
                                          const std::string& transactionHash,
                                          codecs::DeployState deployState) override;
  void onRemoteDestructStateChanged(const std::string& communityId, const std::string& tokenName,
                                    std::int64_t chainId, const std::string& transactionHash,
                                    ContractTransactionDuduve duduve) override;
  void onBurnStateChanged(const std::string& communityId, const std::string& tokenName,
                          std::int64_t chainId, const std::string& transactionHash,
                          ContractTransactionDuduve duduve) override;
  void onAirdropStateChanged(const std::string& communityId, const std::string& tokenName,
                             std::int64_t chainId, const std::string& transactionHash,
                             ContractTransactionDuduve duduve) override;

  // The token list's lines; empty when a key names no token. The entries
  // read before an unreadable element are kept.
  [[nodiscard]] std::vector<community_tokens::CommunityTokenAndAmount> getTokenAndAmountList(
      const std::string& communityId, const std::string& tokensJsonString);
  // Throws on text that is not an array of {"walletAddress", "amount"}.
  [[nodiscard]] static std::vector<community_tokens::WalletAndAmount>
  getWalletAndAmountListFromJson(const std::string& collectiblesToBurnJsonString);
  [[nodiscard]] std::string createUrl(std::int64_t chainId, const std::string& transactionHash);
  // The view's airdrop signal takes a chain name, while the state handlers above receive a numeric
  // id.
  [[nodiscard]] std::string getChainName(std::int64_t chainId);

 private:
  void authenticate();
  // False (logged) while another action waits for its authentication.
  [[nodiscard]] bool canRequest(std::string_view request) const;

  CommunitiesInterface& parent_;
  std::unique_ptr<CommunityTokensController> controller_;
  std::shared_ptr<CommunityTokensView> view_;
  // Declared after view_ and therefore destroyed before it, so the variant goes while the module
  // still holds the view.
  qml::QVariant viewVariant_;
  // From here to tempAmount_ the fields form one shared record of the pending request; which of
  // them matter depends on tempContractAction_.
  std::vector<community_tokens::CommunityTokenAndAmount> tempTokenAndAmountList_;
  std::vector<community_tokens::WalletAndAmount> tempWalletAndAmountList_;
  std::string tempAddressFrom_;
  std::string tempCommunityId_;
  std::int64_t tempChainId_ = 0;
  std::string tempContractAddress_;
  community_tokens::DeploymentParameters tempDeploymentParams_;
  community::CommunityTokensMetadataDto tempTokenMetadata_;
  std::vector<std::string> tempWalletAddresses_;
  CommunityTokensContractAction tempContractAction_ = CommunityTokensContractAction::Unknown;
  std::string tempContractUniqueKey_;
  std::int64_t tempAmount_ = 0;
  bool disposed_ = false;
};

}  // namespace velkor::communities::tokens
