/*
 * Connects the ENS page to the services: requests go straight through to a service, while later
 * results come back as events that `init` hands to the delegate. A signing password takes a longer
 * way round: `authenticateUser` emits a request carrying this page's id, and the answer with the
 * same id reaches the delegate, from where the password can be passed to `registerEns`, `release`
 * or `setPubKey`. Choosing the preferred name is the one place with logic of its own, and it
 * writes both the settings and the user profile.
 */
#include "app/modules/main/profile_section/ens_usernames/controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/ens/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::profile_section::ens_usernames {

namespace {
const logging::Logger kLog{"profile-section-ens-usernames-module-controller"};
}

// The initializers follow the order of the members in the class, not that of the parameters, where
// the wallet account service comes before the network service. `events_` wraps the shared emitter,
// so `dispose` works on this controller's own wrapper.
EnsUsernamesController::EnsUsernamesController(
    EnsUsernamesInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService, ens::EnsService& ensService,
    wallet_account::WalletAccountService& walletAccountService,
    network::NetworkService& networkService, token::TokenService& tokenService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      ensService_(ensService),
      networkService_(networkService),
      walletAccountService_(walletAccountService),
      tokenService_(tokenService) {}

// Nothing arrives at the delegate before this has run. The handlers capture `this`, so the
// controller has to stay alive for as long as they are subscribed; `dispose` ends that.
void EnsUsernamesController::init() {
  events_.on(ens::kEventEnsUsernameAvailabilityChecked,
             [this](const ens::EnsUsernameAvailabilityArgs& value) {
               delegate_.ensUsernameAvailabilityChecked(value.availabilityDuduve);
             });
  events_.on(
      ens::kEventEnsUsernameDetailsFetched, [this](const ens::EnsUsernameDetailsArgs& value) {
        delegate_.onDetailsForEnsUsername(value.chainId, value.ensUsername, value.address,
                                          value.pubkey, value.isVelkor, value.expirationTime);
      });
  // Confirmed and reverted transactions carry the same argument type and differ only by event
  // name, so each needs its own subscription to reach the right delegate method.
  events_.on(ens::kEventEnsTransactionConfirmed, [this](const ens::EnsTransactionArgs& value) {
    delegate_.ensTransactionConfirmed(value.transactionType, value.ensUsername,
                                      value.transactionHash);
  });
  events_.on(ens::kEventEnsTransactionReverted, [this](const ens::EnsTransactionArgs& value) {
    delegate_.ensTransactionReverted(value.transactionType, value.ensUsername,
                                     value.transactionHash);
  });
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& value) {
               // Answers to authentication requests of other pages come through the same event.
               // Without this check their passwords would be handed to this page's delegate. The
               // password itself is not inspected, so an empty one is forwarded too.
               if (value.uniqueIdentifier != kAuthenticationId) return;
               delegate_.onUserAuthenticated(value.password);
             });
}

std::int64_t EnsUsernamesController::getChainId() const {
  return networkService_.getChainIdForEns();
}

network::NetworkDtoPtr EnsUsernamesController::getNetwork() const {
  return networkService_.getNetworkForEns();
}

std::string EnsUsernamesController::getSigningPhrase() const {
  return settingsService_.getSigningPhrase();
}

// With `includePending` false the list leaves out names still waiting for their transaction, which
// is what `fixPreferredName` relies on to pick a settled name.
std::vector<ens::EnsUsernameDto> EnsUsernamesController::getAllMyEnsUsernames(
    bool includePending) const {
  return ensService_.getAllMyEnsUsernames(includePending);
}

std::vector<ens::EnsUsernameDto> EnsUsernamesController::getMyPendingEnsUsernames() const {
  return ensService_.getMyPendingEnsUsernames();
}

// Returns nothing: the outcome comes later through the availability event subscribed in `init`.
void EnsUsernamesController::checkEnsUsernameAvailability(const std::string& desiredEnsUsername,
                                                          bool velkorDomain) {
  ensService_.checkEnsUsernameAvailability(desiredEnsUsername, velkorDomain);
}

// The details arrive through their own event, which repeats the chain id and the name so that the
// receiver can match them to this request.
void EnsUsernamesController::fetchDetailsForEnsUsername(std::int64_t chainId,
                                                        const std::string& ensUsername) {
  ensService_.fetchDetailsForEnsUsername(chainId, ensUsername);
}

std::int64_t EnsUsernamesController::setPubKeyGasEstimate(std::int64_t chainId,
                                                          const std::string& ensUsername,
                                                          const std::string& address) const {
  return ensService_.setPubKeyGasEstimate(chainId, ensUsername, address);
}

std::int64_t EnsUsernamesController::releaseEnsEstimate(std::int64_t chainId,
                                                        const std::string& ensUsername,
                                                        const std::string& address) const {
  return ensService_.releaseEnsEstimate(chainId, ensUsername, address);
}

std::int64_t EnsUsernamesController::registerEnsGasEstimate(std::int64_t chainId,
                                                            const std::string& ensUsername,
                                                            const std::string& address) const {
  return ensService_.registerENSGasEstimate(chainId, ensUsername, address);
}

// The service's result is returned unchanged, and the preferred name is left alone here. A caller
// that removes the preferred name has to call `fixPreferredName(true)` to have it replaced.
bool EnsUsernamesController::removeEnsUsername(std::int64_t chainId,
                                               const std::string& ensUsername) {
  return ensService_.remove(chainId, ensUsername);
}

bool EnsUsernamesController::addEnsUsername(std::int64_t chainId, const std::string& ensUsername) {
  return ensService_.add(chainId, ensUsername);
}

// Reads the saved setting, whereas `fixPreferredName` looks at the user profile.
// `setPreferredName` updates both and so keeps them in step.
std::string EnsUsernamesController::getPreferredEnsUsername() const {
  return settingsService_.getPreferredName();
}

void EnsUsernamesController::setPreferredName(const std::string& preferredName) {
  // Saving comes first. If it fails, the profile keeps its old name, so the running application
  // does not show a choice that was never stored. The caller is not told; the failure is only
  // logged.
  if (!settingsService_.savePreferredName(preferredName)) {
    kLog.info("an error occurred saving prefered ens username");
    return;
  }
  global::GlobalSingleton::userProfile().setPreferredName(preferredName);
}

// Makes sure the preferred name is one of the user's names on the ENS chain. With
// `ignoreCurrentValue` false it only fills in an empty choice; with true it also replaces a name
// no longer listed there. Example with chain 10 and the names a.eth on 1, b.eth on 10 and c.eth on
// 10: a current a.eth stays when the flag is false, but becomes b.eth when it is true, while a
// current c.eth stays either way.
void EnsUsernamesController::fixPreferredName(bool ignoreCurrentValue) {
  const std::string current = global::GlobalSingleton::userProfile().getPreferredName();
  if (!ignoreCurrentValue && !current.empty()) return;
  const auto network = networkService_.getNetworkForEns();
  // The network record may be null, in which case the chain id is asked for directly.
  const std::int64_t chainId = network ? network->chainId : networkService_.getChainIdForEns();
  const auto names = ensService_.getAllMyEnsUsernames(false);
  const auto listedHere = [&](const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const ens::EnsUsernameDto& dto) {
      // Both parts must match: the same name on another chain does not count as listed.
      return dto.chainId == chainId && dto.username == name;
    });
  };
  // A choice still listed on this chain stays: only a lost one is replaced.
  if (!current.empty() && listedHere(current)) return;
  std::string chosen;
  // The first match in the service's order wins, so that order decides the replacement.
  for (const auto& dto : names) {
    if (dto.chainId == chainId) {
      chosen = dto.username;
      break;
    }
  }
  // With no name on this chain `chosen` is still empty, and saving it clears the preferred name
  // instead of leaving a lost one in place.
  setPreferredName(chosen);
}

std::string EnsUsernamesController::getEnsRegisteredAddress() const {
  return ensService_.getEnsRegisteredAddress();
}

std::string EnsUsernamesController::getVLKBalance() const { return ensService_.getVLKBalance(); }

std::string EnsUsernamesController::getWalletDefaultAddress() const {
  // Index 0, the first account, serves as the default. Without one the address is empty.
  const auto account = walletAccountService_.getWalletAccount(0);
  return account ? account->address : std::string();
}

std::string EnsUsernamesController::getCurrentCurrency() const {
  return settingsService_.getCurrency();
}

double EnsUsernamesController::getPrice(const std::string& crypto, const std::string& fiat) {
  return tokenService_.getTokenPrice(crypto, fiat);
}

std::string EnsUsernamesController::getVelkorToken() const {
  // The token may be null. The record then still has its three keys, each with an empty string, so
  // a reader of the JSON never meets a missing key.
  const auto token = ensService_.getVelkorToken();
  // The ordered variant writes the keys as listed here: name, symbol, address. The plain json type
  // would sort them by key.
  nlohmann::ordered_json record = {
      {"name", token ? token->name : std::string()},
      {"symbol", token ? token->symbol : std::string()},
      {"address", token ? token::addressAsString(*token) : std::string()}};
  return record.dump();
}

// Gas and fee values stay text all the way and are passed on unparsed. Seven neighbouring
// parameters are strings, so the compiler would not notice two of them swapped; keep the order the
// same as in the service call.
std::string EnsUsernamesController::registerEns(
    std::int64_t chainId, const std::string& ensUsername, const std::string& address,
    const std::string& gas, const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& password, bool eip1559Enabled) {
  return ensService_.registerEns(chainId, ensUsername, address, gas, gasPrice, maxPriorityFeePerGas,
                                 maxFeePerGas, password, eip1559Enabled);
}

std::string EnsUsernamesController::release(std::int64_t chainId, const std::string& ensUsername,
                                            const std::string& address, const std::string& gas,
                                            const std::string& gasPrice,
                                            const std::string& maxPriorityFeePerGas,
                                            const std::string& maxFeePerGas,
                                            const std::string& password, bool eip1559Enabled) {
  return ensService_.release(chainId, ensUsername, address, gas, gasPrice, maxPriorityFeePerGas,
                             maxFeePerGas, password, eip1559Enabled);
}

std::string EnsUsernamesController::setPubKey(std::int64_t chainId, const std::string& ensUsername,
                                              const std::string& address, const std::string& gas,
                                              const std::string& gasPrice,
                                              const std::string& maxPriorityFeePerGas,
                                              const std::string& maxFeePerGas,
                                              const std::string& password, bool eip1559Enabled) {
  return ensService_.setPubKey(chainId, ensUsername, address, gas, gasPrice, maxPriorityFeePerGas,
                               maxFeePerGas, password, eip1559Enabled);
}

// Only asks for authentication. The answer comes through the handler in `init`, which must already
// be subscribed by then.
void EnsUsernamesController::authenticateUser(const std::string& keyUid) {
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  // The same constant is compared in `init`; a different id here would make the answer be ignored.
  args->uniqueIdentifier = std::string(kAuthenticationId);
  args->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
}

}  // namespace velkor::profile_section::ens_usernames
