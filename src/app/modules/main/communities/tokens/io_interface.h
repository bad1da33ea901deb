/*
 * Defines the calls that the tokens view and controller may make on their module, so that neither
 * depends on the concrete class. Calls fall into two groups: requests and estimates, which take
 * plain values and JSON texts as the screens supply them, and the on... reports, which carry typed
 * results from the controller. An action starts with a request, waits for onUserAuthenticated and
 * ends with resetTempValues, which makes room for the next one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/global/currency_amount.h"
#include "app/modules/main/communities/io_interface.h"
#include "app/modules/shared/value_error.h"
#include "app_service/service/community_tokens/community_tokens_events.h"
#include "app_service/service/community_tokens/compute_fee_args.h"

namespace velkor::communities::tokens {

using shared::unimplemented;

using community_tokens::AirdropFeesArgs;
using community_tokens::ComputeFeeErrorCode;
using community_tokens::ContractTransactionDuduve;
using shared_models::CurrencyAmountPtr;

// What the community tokens view and controller call on the community
// tokens module. Every operation fails unless the module overrides it.
class CommunityTokensInterface {
 public:
  // Has to be spelled out: declaring the copy constructor, even as deleted, stops the compiler
  // from supplying a default constructor.
  CommunityTokensInterface() = default;
  // The view and the controller are built with a reference to one particular module, so a copy
  // would be an object that neither of them knows.
  CommunityTokensInterface(const CommunityTokensInterface&) = delete;
  CommunityTokensInterface& operator=(const CommunityTokensInterface&) = delete;
  // Virtual, so that deleting a module through this interface runs the destructor of the derived
  // class, which does the teardown.
  virtual ~CommunityTokensInterface() = default;

  // Not a pure virtual: a partial implementation, such as a test double, still compiles, and a
  // forgotten override shows up only when it is called.
  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The wallets are a JSON array of texts. The collectibles are a JSON array of objects, each with
  // a text contractUniqueKey and an integer amount.
  virtual void airdropCollectibles(const std::string& /*communityId*/,
                                   const std::string& /*collectiblesJsonString*/,
                                   const std::string& /*walletsJsonString*/) {
    unimplemented();
  }
  // Takes the same two JSON texts as airdropCollectibles, so a screen can ask for the estimate and
  // then send the action with identical arguments.
  virtual void computeAirdropCollectiblesFee(const std::string& /*communityId*/,
                                             const std::string& /*collectiblesJsonString*/,
                                             const std::string& /*walletsJsonString*/) {
    unimplemented();
  }
  // The holders are a JSON array of objects with walletAddress and amount. One contractUniqueKey
  // applies to the whole list, unlike an airdrop, where each line names its own contract.
  virtual void selfDestructCollectibles(const std::string& /*communityId*/,
                                        const std::string& /*collectiblesToBurnJsonString*/,
                                        const std::string& /*contractUniqueKey*/) {
    unimplemented();
  }
  virtual void burnCollectibles(const std::string& /*communityId*/,
                                const std::string& /*contractUniqueKey*/, std::int64_t /*amount*/) {
    unimplemented();
  }
  // Three flags stand side by side: infiniteSupply, transferable and selfDestruct. Swapping them
  // compiles, so check the order at each call.
  virtual void deployCollectible(const std::string& /*communityId*/,
                                 const std::string& /*fromAddress*/, const std::string& /*name*/,
                                 const std::string& /*symbol*/, const std::string& /*description*/,
                                 std::int64_t /*supply*/, bool /*infiniteSupply*/,
                                 bool /*transferable*/, bool /*selfDestruct*/,
                                 std::int64_t /*chainId*/, const std::string& /*image*/) {
    unimplemented();
  }
  // An empty password means that nothing is launched, but the call still matters: it clears the
  // pending action, which would otherwise block the next request.
  virtual void onUserAuthenticated(const std::string& /*password*/) { unimplemented(); }
  // Forgets the pending action together with its arguments. Calling it before the answer arrives
  // means that a later password launches nothing.
  virtual void resetTempValues() { unimplemented(); }
  virtual void computeDeployFee(std::int64_t /*chainId*/, const std::string& /*accountAddress*/) {
    unimplemented();
  }
  // Reads the same holder list as selfDestructCollectibles; a text that cannot be read produces no
  // estimate.
  virtual void computeSelfDestructFee(const std::string& /*collectiblesToBurnJsonString*/,
                                      const std::string& /*contractUniqueKey*/) {
    unimplemented();
  }
  virtual void computeBurnFee(const std::string& /*contractUniqueKey*/, std::int64_t /*amount*/) {
    unimplemented();
  }
  // The amounts are meant to be read together with the error code, so an implementation should
  // pass all three on, as the tokens module does.
  virtual void onDeployFeeComputed(const CurrencyAmountPtr& /*ethCurrency*/,
                                   const CurrencyAmountPtr& /*fiatCurrency*/,
                                   ComputeFeeErrorCode /*errorCode*/) {
    unimplemented();
  }
  virtual void onSelfDestructFeeComputed(const CurrencyAmountPtr& /*ethCurrency*/,
                                         const CurrencyAmountPtr& /*fiatCurrency*/,
                                         ComputeFeeErrorCode /*errorCode*/) {
    unimplemented();
  }
  virtual void onAirdropFeesComputed(const AirdropFeesArgs& /*args*/) { unimplemented(); }
  virtual void onBurnFeeComputed(const CurrencyAmountPtr& /*ethCurrency*/,
                                 const CurrencyAmountPtr& /*fiatCurrency*/,
                                 ComputeFeeErrorCode /*errorCode*/) {
    unimplemented();
  }
  // Carries no token name, unlike the three reports that follow, so a receiver has the community,
  // the chain and the transaction to go by.
  virtual void onCommunityTokenDeployStateChanged(const std::string& /*communityId*/,
                                                  std::int64_t /*chainId*/,
                                                  const std::string& /*transactionHash*/,
                                                  codecs::DeployState /*deployState*/) {
    unimplemented();
  }
  // This report and the burn and airdrop ones have identical parameter lists. Connecting one to
  // the wrong event would compile, so match them by name.
  virtual void onRemoteDestructStateChanged(const std::string& /*communityId*/,
                                            const std::string& /*tokenName*/,
                                            std::int64_t /*chainId*/,
                                            const std::string& /*transactionHash*/,
                                            ContractTransactionDuduve /*duduve*/) {
    unimplemented();
  }
  virtual void onBurnStateChanged(const std::string& /*communityId*/,
                                  const std::string& /*tokenName*/, std::int64_t /*chainId*/,
                                  const std::string& /*transactionHash*/,
                                  ContractTransactionDuduve /*duduve*/) {
    unimplemented();
  }
  virtual void onAirdropStateChanged(const std::string& /*communityId*/,
                                     const std::string& /*tokenName*/, std::int64_t /*chainId*/,
                                     const std::string& /*transactionHash*/,
                                     ContractTransactionDuduve /*duduve*/) {
    unimplemented();
  }
};

}  // namespace velkor::communities::tokens
