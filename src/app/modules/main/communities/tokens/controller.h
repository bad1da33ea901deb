/*
 * Declares the link between the tokens module and the services it depends on. The module calls it
 * for actions, estimates and lookups, and it calls back through CommunityTokensInterface when
 * events arrive. Lookups return their result directly, while actions and estimates return void and
 * are answered by events. Callbacks start with init() and end with dispose() or with the
 * destruction of the controller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/communities/tokens/io_interface.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::transaction {
class TransactionService;
}
namespace velkor::network {
class NetworkService;
}

namespace velkor::communities::tokens {

// The services behind the community tokens screens: it forwards the owner's
// actions and estimates, asks the shell to authenticate the user and passes
// the service's fee and progress events to the module. Its event handlers
// go with it. Owned by the module; GUI thread only.
class CommunityTokensController {
 public:
  // All four actions authenticate under this one identifier, in spite of its ending. It tells
  // whose answer it is, not which action was meant; that is recorded in the module's pending
  // action.
  static constexpr std::string_view kAuthenticationIdentifier =
      "communityTokensModule-DeployCollectibles";

  // Everything is taken by reference and nothing is owned, so the module, the emitter and the
  // services must all outlive the controller.
  CommunityTokensController(CommunityTokensInterface& communityTokensModule,
                            core::EventEmitter& events,
                            community_tokens::CommunityTokensService& communityTokensService,
                            transaction::TransactionService& transactionService,
                            network::NetworkService& networksService);

  // Connects the handlers, so the module must be ready to take callbacks when it calls this.
  void init();
  // Drops every event handler.
  void dispose() noexcept { subscriptions_.disconnect(); }

  // The default, an empty text, is also what the module passes when the profile is not a Mondrel
  // user.
  void authenticateUser(const std::string& keyUid = "");
  // Returns a copy the caller may change or move from. A token that was not found has the type
  // Unknown, so test that before using it.
  [[nodiscard]] community_tokens::CommunityTokenDto findContractByUniqueId(
      const std::string& contractUniqueKey);
  // May be null for a chain that is not known; test it before dereferencing.
  [[nodiscard]] network::NetworkDtoPtr getNetwork(std::int64_t chainId);

  void deployCollectibles(const std::string& communityId, const std::string& addressFrom,
                          const std::string& password,
                          const community_tokens::DeploymentParameters& deploymentParams,
                          const community::CommunityTokensMetadataDto& tokenMetadata,
                          std::int64_t chainId);
  void airdropCollectibles(
      const std::string& communityId, const std::string& password,
      const std::vector<community_tokens::CommunityTokenAndAmount>& collectiblesAndAmounts,
      const std::vector<std::string>& walletAddresses);
  void selfDestructCollectibles(
      const std::string& communityId, const std::string& password,
      const std::vector<community_tokens::WalletAndAmount>& walletAndAmounts,
      const std::string& contractUniqueKey);
  void burnCollectibles(const std::string& communityId, const std::string& password,
                        const std::string& contractUniqueKey, std::int64_t amount);
  void computeDeployFee(std::int64_t chainId, const std::string& accountAddress);
  void computeSelfDestructFee(
      const std::vector<community_tokens::WalletAndAmount>& walletAndAmounts,
      const std::string& contractUniqueKey);
  void computeBurnFee(const std::string& contractUniqueKey, std::int64_t amount);
  void computeAirdropCollectiblesFee(
      const std::vector<community_tokens::CommunityTokenAndAmount>& collectiblesAndAmounts,
      const std::vector<std::string>& walletAddresses);

 private:
  CommunityTokensInterface& communityTokensModule_;
  core::EventEmitter& events_;
  community_tokens::CommunityTokensService& communityTokensService_;
  transaction::TransactionService& transactionService_;
  network::NetworkService& networksService_;
  // Declared last and so destroyed first, which drops the handlers while the other members still
  // exist.
  core::UniqueUUIDEventEmitter subscriptions_;
};

}  // namespace velkor::communities::tokens
