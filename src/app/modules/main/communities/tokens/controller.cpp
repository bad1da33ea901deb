/*
 * Connects the services with the tokens module in both directions. Calls from the module are
 * passed on to a service without waiting for an outcome; fees and transaction progress come back
 * later as events, which the handlers connected in init() turn into calls on the module's
 * interface. Authentication goes the same way: a request event goes out and an answer event,
 * recognised by its identifier, comes back. Hence init() has to run before any call whose answer
 * matters. The controller keeps no state about the action in progress; that is the module's task.
 */
#include "app/modules/main/communities/tokens/controller.h"

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/network/service.h"

namespace velkor::communities::tokens {

using namespace community_tokens;

// Only stores references and prepares the subscription holder. No handler is connected here, so
// the module can pass itself in while its own constructor is still running, and no event reaches
// it before init().
CommunityTokensController::CommunityTokensController(
    CommunityTokensInterface& communityTokensModule, core::EventEmitter& events,
    CommunityTokensService& communityTokensService,
    transaction::TransactionService& transactionService, network::NetworkService& networksService)
    : communityTokensModule_(communityTokensModule),
      events_(events),
      communityTokensService_(communityTokensService),
      transactionService_(transactionService),
      networksService_(networksService),
      subscriptions_(events) {}

void CommunityTokensController::init() {
  // The lambdas capture this local reference by reference, which binds them to the module itself
  // and not to the local name, so they stay valid after init() returns. The module must exist for
  // as long as the handlers are connected.
  CommunityTokensInterface& m = communityTokensModule_;
  // This event is shared by everything in the application that asks for authentication, so the
  // handler also sees answers meant for others.
  subscriptions_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
                    [&m](const mondrel_popup::SharedMondreModuleArgs& answer) {
                      // Without this comparison, a password given for another request would launch
                      // whatever action the module has pending. An answer with a foreign
                      // identifier is ignored and leaves the pending action waiting.
                      if (answer.uniqueIdentifier == kAuthenticationIdentifier)
                        m.onUserAuthenticated(answer.password);
                    });
  // The deploy, self-destruct and burn estimates use the same argument type, so only the event
  // name tells them apart. Each must stay paired with its own module method, since a mix-up would
  // compile and show the fee in the wrong place.
  subscriptions_.on(kEventComputeDeployFee, [&m](const ComputeFeeArgs& fee) {
    m.onDeployFeeComputed(fee.ethCurrency, fee.fiatCurrency, fee.errorCode);
  });
  subscriptions_.on(kEventComputeSelfDestructFee, [&m](const ComputeFeeArgs& fee) {
    m.onSelfDestructFeeComputed(fee.ethCurrency, fee.fiatCurrency, fee.errorCode);
  });
  subscriptions_.on(kEventComputeBurnFee, [&m](const ComputeFeeArgs& fee) {
    m.onBurnFeeComputed(fee.ethCurrency, fee.fiatCurrency, fee.errorCode);
  });
  // Airdrop fees have their own argument type and are handed on whole, not split into two amounts
  // and an error code as the other three are.
  subscriptions_.on(kEventComputeAirdropFee,
                    [&m](const AirdropFeesArgs& fees) { m.onAirdropFeesComputed(fees); });
  // Two events feed onCommunityTokenDeployStateChanged. This one carries the whole token, so the
  // community, chain and state are read from it while the hash comes from the event itself.
  subscriptions_.on(kEventCommunityTokenDeployed, [&m](const CommunityTokenDeployedArgs& sent) {
    const auto& token = sent.communityToken;
    m.onCommunityTokenDeployStateChanged(token.communityId, token.chainId, sent.transactionHash,
                                         token.deployState);
  });
  // The second source of deploy states has the same fields at its top level, with no token inside.
  // The module cannot tell which of the two events a state came from.
  subscriptions_.on(kEventCommunityTokenDeployDuduve,
                    [&m](const CommunityTokenDeployedDuduveArgs& done) {
                      m.onCommunityTokenDeployStateChanged(done.communityId, done.chainId,
                                                           done.transactionHash, done.deployState);
                    });
  subscriptions_.on(kEventCommunityTokenRemoteDestructDuduve, [&m](const RemoteDestructArgs& p) {
    m.onRemoteDestructStateChanged(p.communityToken.communityId, p.communityToken.name,
                                   p.communityToken.chainId, p.transactionHash, p.duduve);
  });
  // Burn progress reuses RemoteDestructArgs, so here too only the event name separates a burn from
  // a remote destruct.
  subscriptions_.on(kEventCommunityTokenBurnDuduve, [&m](const RemoteDestructArgs& p) {
    m.onBurnStateChanged(p.communityToken.communityId, p.communityToken.name,
                         p.communityToken.chainId, p.transactionHash, p.duduve);
  });
  subscriptions_.on(kEventAirdropDuduve, [&m](const AirdropArgs& p) {
    m.onAirdropStateChanged(p.communityToken.communityId, p.communityToken.name,
                            p.communityToken.chainId, p.transactionHash, p.duduve);
  });
}

// Sends the request and returns nothing; the password arrives through the handler connected in
// init(). Whatever the answer needs must therefore be stored before this call.
void CommunityTokensController::authenticateUser(const std::string& keyUid) {
  auto request = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  // The same constant is compared in init(). If the two ever differed, every answer would be
  // ignored and the module's action would stay pending.
  request->uniqueIdentifier = std::string(kAuthenticationIdentifier);
  request->keyUid = keyUid;
  // The arguments travel as a shared pointer, so they can outlive this function if a receiver
  // keeps them.
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, request);
}

CommunityTokenDto CommunityTokensController::findContractByUniqueId(
    const std::string& contractUniqueKey) {
  CommunityTokenDto token = communityTokensService_.findContractByUniqueId(contractUniqueKey);
  // An empty address means that no contract was found. Marking the copy as Unknown gives callers
  // one field to test; getTokenAndAmountList relies on it to reject a token line.
  if (token.address.empty()) token.tokenType = codecs::TokenType::Unknown;
  return token;
}

// The result can be null, and the module tests it before it reads an explorer URL or a chain name.
network::NetworkDtoPtr CommunityTokensController::getNetwork(std::int64_t chainId) {
  return networksService_.getNetwork(chainId);
}

// The password is passed straight through and not stored in the controller. The same holds for the
// three other actions below.
void CommunityTokensController::deployCollectibles(
    const std::string& communityId, const std::string& addressFrom, const std::string& password,
    const DeploymentParameters& deploymentParams,
    const community::CommunityTokensMetadataDto& tokenMetadata, std::int64_t chainId) {
  communityTokensService_.deployCollectibles(communityId, addressFrom, password, deploymentParams,
                                             tokenMetadata, chainId);
}

void CommunityTokensController::airdropCollectibles(
    const std::string& communityId, const std::string& password,
    const std::vector<CommunityTokenAndAmount>& collectiblesAndAmounts,
    const std::vector<std::string>& walletAddresses) {
  communityTokensService_.airdropCollectibles(communityId, password, collectiblesAndAmounts,
                                              walletAddresses);
}

void CommunityTokensController::selfDestructCollectibles(
    const std::string& communityId, const std::string& password,
    const std::vector<WalletAndAmount>& walletAndAmounts, const std::string& contractUniqueKey) {
  communityTokensService_.selfDestructCollectibles(communityId, password, walletAndAmounts,
                                                   contractUniqueKey);
}

void CommunityTokensController::burnCollectibles(const std::string& communityId,
                                                 const std::string& password,
                                                 const std::string& contractUniqueKey,
                                                 std::int64_t amount) {
  communityTokensService_.burnCollectibles(communityId, password, contractUniqueKey, amount);
}

// Nothing is returned: the result reaches the module through the fee handler connected in init().
// The other estimates below work the same way, each with its own event.
void CommunityTokensController::computeDeployFee(std::int64_t chainId,
                                                 const std::string& accountAddress) {
  communityTokensService_.computeDeployFee(chainId, accountAddress);
}

void CommunityTokensController::computeSelfDestructFee(
    const std::vector<WalletAndAmount>& walletAndAmounts, const std::string& contractUniqueKey) {
  communityTokensService_.computeSelfDestructFee(walletAndAmounts, contractUniqueKey);
}

void CommunityTokensController::computeBurnFee(const std::string& contractUniqueKey,
                                               std::int64_t amount) {
  communityTokensService_.computeBurnFee(contractUniqueKey, amount);
}

void CommunityTokensController::computeAirdropCollectiblesFee(
    const std::vector<CommunityTokenAndAmount>& collectiblesAndAmounts,
    const std::vector<std::string>& walletAddresses) {
  communityTokensService_.computeAirdropCollectiblesFee(collectiblesAndAmounts, walletAddresses);
}

}  // namespace velkor::communities::tokens
