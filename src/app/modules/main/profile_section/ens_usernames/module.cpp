/*
 * Connects the page's view to its controller: many calls pass straight through, and results come
 * back as view signals and changes to the list model. load prepares the controller and the view,
 * and viewDidLoad fills the model and tells the delegate. A register, release or set-key action
 * takes two steps: the transaction is kept while authentication is requested, then
 * onUserAuthenticated takes it out and sends it. The JSON reply decides whether the list changes
 * at once, and a later confirmed or reverted event settles the row of that name.
 */
#include "app/modules/main/profile_section/ens_usernames/module.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/profile_section/ens_usernames/amounts.h"
#include "app_service/common/ens_domain.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::profile_section::ens_usernames {

namespace {

using Json = nlohmann::json;
const logging::Logger kLog{"profile-section-ens-usernames-module"};

// The reply as a JSON object; nothing for any other text.
std::optional<Json> replyObject(const std::string& reply) {
  // The last argument turns exceptions off, so malformed text yields a discarded value instead of
  // a throw. Valid JSON that is not an object, such as [1] or 7, is refused by the second test on
  // the next line.
  Json value = Json::parse(reply, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// A missing "success", or one that is not a boolean (the text "true", the number 1), counts as
// failure. The type test has to come before get<bool>, which throws on a value of another type.
bool succeeded(const Json& reply) {
  const auto it = reply.find("success");
  return it != reply.end() && it->is_boolean() && it->get<bool>();
}

// The reply of a release or a public-key transaction as an object when the
// call ran and answered with a result; what else it is, is logged.
std::optional<Json> ranWithResult(const std::string& reply) {
  // An empty reply would fail to parse as well; testing it first gives it a log line of its own.
  if (reply.empty()) {
    kLog.info("expected response is empty");
    return std::nullopt;
  }
  auto object = replyObject(reply);
  if (!object) {
    kLog.info("expected response is not a json object");
    return std::nullopt;
  }
  // Tests that the key is present, not its value: {"success":false,"result":"x"} passes this
  // function. A caller must still ask succeeded before it changes the list.
  if (!object->contains("success")) {
    kLog.info("remote call is not executed with success");
    return std::nullopt;
  }
  if (!object->contains("result")) return std::nullopt;
  return object;
}

}  // namespace

// Members are initialised in the order the class declares them: the view first, then the variant
// that wraps it, then the controller. The view receives this module while controller_ does not
// exist yet, so it must not call back into the controller during its construction. The controller
// is given the shared emitter, while events_ is this module's own wrapper around it.
EnsUsernamesModule::EnsUsernamesModule(ProfileSectionInterface& delegate,
                                       core::EventEmitter& events,
                                       settings::SettingsService& settingsService,
                                       ens::EnsService& ensService,
                                       wallet_account::WalletAccountService& walletAccountService,
                                       network::NetworkService& networkService,
                                       token::TokenService& tokenService)
    : delegate_(delegate),
      view_(EnsUsernamesView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<EnsUsernamesController>(*this, events, settingsService,
                                                           ensService, walletAccountService,
                                                           networkService, tokenService)),
      events_(events) {}

// An explicit dispose before destruction is allowed; the flag then makes this second call return
// at once.
EnsUsernamesModule::~EnsUsernamesModule() { dispose(); }

void EnsUsernamesModule::dispose() {
  if (disposed_) return;
  // Set before the teardown, so a call that comes back here during it does not start it twice.
  disposed_ = true;
  // The subscription goes first, because its handler uses the controller and the view that are
  // disposed next.
  events_.disconnect();
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void EnsUsernamesModule::load() {
  // The controller is initialised before it is asked for the signing phrase and the network below.
  controller_->init();
  const std::string signingPhrase = controller_->getSigningPhrase();
  const auto network = controller_->getNetwork();
  // Without a network the link is an empty text rather than a bare "/tx/" with no explorer in
  // front of it.
  const std::string link = network ? network->blockExplorerURL + "/tx/" : std::string();
  view_->load(link, signingPhrase);
  // The handler captures this module by pointer, so it may not outlive it; dispose drops the
  // subscription.
  events_.on(wallet_account::kEventNetworkEnabledUpdated, [this] {
    view_->emitChainIdChanged();
    controller_->fixPreferredName(true);
  });
}

void EnsUsernamesModule::viewDidLoad() {
  EnsUsernamesModel& model = view_->model();
  // Settled names go in before pending ones, and addItem ignores a pair already listed. A name
  // that both lists hold for chain 1 therefore ends as one row with isPending false.
  for (const auto& dto : controller_->getAllMyEnsUsernames(false)) {
    model.addItem({dto.username, false, dto.chainId});
  }
  for (const auto& dto : controller_->getMyPendingEnsUsernames()) {
    model.addItem({dto.username, true, dto.chainId});
  }
  // Set before the delegate is told, so that isLoaded already answers true if the delegate asks
  // during the call.
  moduleLoaded_ = true;
  delegate_.ensUsernamesModuleDidLoad();
}

std::string EnsUsernamesModule::formatUsername(const std::string& ensUsername, bool isVelkor) {
  // The suffix test makes this repeatable: formatting a name that was formatted before returns it
  // unchanged instead of adding the domain twice. With isVelkor false the name is returned as
  // given.
  if (!isVelkor || ensUsername.ends_with(common::kEnsParentDomainSuffix)) return ensUsername;
  return ensUsername + std::string(common::kEnsParentDomainSuffix);
}

void EnsUsernamesModule::ensUsernameAvailabilityChecked(const std::string& availabilityDuduve) {
  view_->sendUsernameAvailabilityCheckedSignal(availabilityDuduve);
}

void EnsUsernamesModule::onDetailsForEnsUsername(std::int64_t chainId,
                                                 const std::string& ensUsername,
                                                 const std::string& address,
                                                 const std::string& pubkey, bool isVelkor,
                                                 std::int64_t expirationTime) {
  view_->processObtainedEnsUsermesDetails(chainId, ensUsername, address, pubkey, isVelkor,
                                          expirationTime);
}

std::int64_t EnsUsernamesModule::chainOfTransaction(const std::string& ensUsername) {
  // The current ENS chain may have changed since the transaction was sent, so the chain kept in
  // the pending row wins. With the name pending on chain 10 and the controller now on chain 1, the
  // answer is 10; with no pending row it is 1.
  if (const auto pending = view_->model().findPending(ensUsername)) return pending->chainId;
  return controller_->getChainId();
}

void EnsUsernamesModule::ensTransactionConfirmed(const std::string& trxType,
                                                 const std::string& ensUsername,
                                                 const std::string& transactionHash) {
  // Resolved before the row is touched: once the pending flag is cleared, findPending no longer
  // sees the row and the chain could come out differently.
  const std::int64_t chainId = chainOfTransaction(ensUsername);
  controller_->fixPreferredName(false);
  EnsUsernamesModel& model = view_->model();
  // The name need not be listed, and updating an absent row does nothing, so in that case a
  // settled row is added instead.
  if (model.containsEnsUsername(chainId, ensUsername)) {
    model.updatePendingDuduve(chainId, ensUsername, false);
  } else {
    model.addItem({ensUsername, false, chainId});
  }
  // Emitted after the model change, so a handler that reads the list finds the row already
  // settled.
  view_->emitTransactionCompletedSignal(true, transactionHash, ensUsername, trxType);
}

void EnsUsernamesModule::ensTransactionReverted(const std::string& trxType,
                                                const std::string& ensUsername,
                                                const std::string& transactionHash) {
  // The chain has to be read before the removal, which takes away the pending row it comes from.
  const std::int64_t chainId = chainOfTransaction(ensUsername);
  // Does nothing when the pair is not listed; the failed completion is signalled either way.
  view_->model().removeItemByEnsUsername(chainId, ensUsername);
  view_->emitTransactionCompletedSignal(false, transactionHash, ensUsername, trxType);
}

void EnsUsernamesModule::checkEnsUsernameAvailability(const std::string& desiredEnsUsername,
                                                      bool velkorDomain) {
  controller_->checkEnsUsernameAvailability(desiredEnsUsername, velkorDomain);
}

std::int64_t EnsUsernamesModule::numOfPendingEnsUsernames() {
  // Counts what the controller reports, not the pending rows of the model, so it does not depend
  // on viewDidLoad having filled the list.
  return static_cast<std::int64_t>(controller_->getMyPendingEnsUsernames().size());
}

void EnsUsernamesModule::fetchDetailsForEnsUsername(std::int64_t chainId,
                                                    const std::string& ensUsername) {
  controller_->fetchDetailsForEnsUsername(chainId, ensUsername);
}

std::int64_t EnsUsernamesModule::setPubKeyGasEstimate(std::int64_t chainId,
                                                      const std::string& ensUsername,
                                                      const std::string& address) {
  return controller_->setPubKeyGasEstimate(chainId, ensUsername, address);
}

std::int64_t EnsUsernamesModule::releaseEnsEstimate(std::int64_t chainId,
                                                    const std::string& ensUsername,
                                                    const std::string& address) {
  return controller_->releaseEnsEstimate(chainId, ensUsername, address);
}

std::int64_t EnsUsernamesModule::registerEnsGasEstimate(std::int64_t chainId,
                                                        const std::string& ensUsername,
                                                        const std::string& address) {
  return controller_->registerEnsGasEstimate(chainId, ensUsername, address);
}

void EnsUsernamesModule::keepForAuthentication(SendEnsTransactionDetails details) {
  // Stored before authentication is requested, so an answer that arrives during the call already
  // finds it. There is one slot: a new request replaces a transaction still waiting.
  tmpSendEnsTransactionDetails_ = std::move(details);
  const auto& profile = global::GlobalSingleton::userProfile();
  // The key uid is passed for a profile whose getIsMondrelUser is true; for other profiles the
  // text is empty.
  controller_->authenticateUser(profile.getIsMondrelUser() ? profile.getKeyUid() : std::string());
}

void EnsUsernamesModule::authenticateAndRegisterEns(
    std::int64_t chainId, const std::string& ensUsername, const std::string& address,
    const std::string& gas, const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, bool eip1559Enabled) {
  // The fields are filled by position. The last three flags are isRegistration, isRelease and
  // isSetPubKey, so reordering the booleans in the struct would silently select another
  // transaction.
  keepForAuthentication({chainId, ensUsername, address, gas, gasPrice, maxPriorityFeePerGas,
                         maxFeePerGas, eip1559Enabled, true, false, false});
}

void EnsUsernamesModule::authenticateAndReleaseEns(
    std::int64_t chainId, const std::string& ensUsername, const std::string& address,
    const std::string& gas, const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, bool eip1559Enabled) {
  // Here the middle of the three kind flags is set, which leads onUserAuthenticated to releaseEns.
  keepForAuthentication({chainId, ensUsername, address, gas, gasPrice, maxPriorityFeePerGas,
                         maxFeePerGas, eip1559Enabled, false, true, false});
}

void EnsUsernamesModule::authenticateAndSetPubKey(
    std::int64_t chainId, const std::string& ensUsername, const std::string& address,
    const std::string& gas, const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, bool eip1559Enabled) {
  // The last kind flag alone is set, which leads onUserAuthenticated to setPubKey.
  keepForAuthentication({chainId, ensUsername, address, gas, gasPrice, maxPriorityFeePerGas,
                         maxFeePerGas, eip1559Enabled, false, false, true});
}

void EnsUsernamesModule::onUserAuthenticated(const std::string& password) {
  // One answer uses the kept transaction; a second answer finds none and
  // sends nothing (it would spend the fee again).
  const auto details = std::exchange(tmpSendEnsTransactionDetails_, std::nullopt);
  // An empty password means the authentication was cancelled. The kept transaction is already gone
  // by now, and the screen hears of the cancellation only if there was one, so an unrelated empty
  // answer stays silent.
  if (password.empty()) {
    if (details) view_->emitTransactionWasSentSignal(R"({"success":false,"result":"cancelled"})");
    return;
  }
  if (!details) return;
  // The three callers of keepForAuthentication set exactly one kind flag each, so the order of
  // these tests does not matter.
  if (details->isRegistration) {
    registerEns(*details, password);
  } else if (details->isRelease) {
    releaseEns(*details, password);
  } else if (details->isSetPubKey) {
    setPubKey(*details, password);
  }
}

void EnsUsernamesModule::registerEns(const SendEnsTransactionDetails& d,
                                     const std::string& password) {
  const std::string reply =
      controller_->registerEns(d.chainId, d.ensUsername, d.address, d.gas, d.gasPrice,
                               d.maxPriorityFeePerGas, d.maxFeePerGas, password, d.eip1559Enabled);
  const auto object = replyObject(reply);
  if (!object) {
    kLog.info("expected response is not a json object");
    return;
  }
  // Both a "result" key and a true "success" are needed for a pending row. {"success":true} alone
  // adds none, but the reply is still signalled below.
  if (object->contains("result") && succeeded(*object)) {
    controller_->fixPreferredName(false);
    // The controller was given the name as entered, while the row carries the full name with the
    // domain. Lookups compare names exactly, so later calls must use the full form to find this
    // row.
    view_->model().addItem({formatUsername(d.ensUsername, true), true, d.chainId});
  }
  // Passes the reply on as received, including one that reports failure, so the screen can react
  // to either outcome.
  view_->emitTransactionWasSentSignal(reply);
}

void EnsUsernamesModule::releaseEns(const SendEnsTransactionDetails& d,
                                    const std::string& password) {
  const std::string reply =
      controller_->release(d.chainId, d.ensUsername, d.address, d.gas, d.gasPrice,
                           d.maxPriorityFeePerGas, d.maxFeePerGas, password, d.eip1559Enabled);
  const auto object = ranWithResult(reply);
  if (!object) return;
  // An answered failure such as {"success":false,"result":"x"} leaves the row in place but still
  // reaches the signal. Success runs the same cleanup as removeEnsUsername, including the check of
  // the preferred name.
  if (succeeded(*object)) onEnsUsernameRemoved(d.chainId, d.ensUsername);
  view_->emitTransactionWasSentSignal(reply);
}

void EnsUsernamesModule::setPubKey(const SendEnsTransactionDetails& d,
                                   const std::string& password) {
  const std::string reply =
      controller_->setPubKey(d.chainId, d.ensUsername, d.address, d.gas, d.gasPrice,
                             d.maxPriorityFeePerGas, d.maxFeePerGas, password, d.eip1559Enabled);
  const auto object = ranWithResult(reply);
  if (!object) return;
  if (succeeded(*object)) view_->model().addItem({d.ensUsername, true, d.chainId});
  view_->emitTransactionWasSentSignal(reply);
}

void EnsUsernamesModule::connectOwnedUsername(const std::string& ensUsername, bool isVelkor) {
  // Read once, so the saved name and the new row carry the same chain.
  const std::int64_t chainId = controller_->getChainId();
  const std::string full = formatUsername(ensUsername, isVelkor);
  // The name is saved first; if that fails the list stays as it was and does not show a name that
  // was not stored.
  if (!controller_->addEnsUsername(chainId, full)) {
    kLog.info("an error occurred saving ens username");
    return;
  }
  controller_->fixPreferredName(false);
  view_->model().addItem({full, false, chainId});
}

bool EnsUsernamesModule::removeEnsUsername(std::int64_t chainId, const std::string& ensUsername) {
  // The row goes only after the controller reports the removal, so on false the list and the
  // preferred name are unchanged.
  if (!controller_->removeEnsUsername(chainId, ensUsername)) {
    kLog.info("an error occurred removing ens username",
              {{"ensUsername", ensUsername}, {"chainId", std::to_string(chainId)}});
    return false;
  }
  onEnsUsernameRemoved(chainId, ensUsername);
  return true;
}

// Common end of a release and of a plain removal. Removing a row that is not listed has no effect,
// so the call may be repeated.
void EnsUsernamesModule::onEnsUsernameRemoved(std::int64_t chainId,
                                              const std::string& ensUsername) {
  if (controller_->getPreferredEnsUsername() == ensUsername) controller_->fixPreferredName(true);
  view_->model().removeItemByEnsUsername(chainId, ensUsername);
}

std::string EnsUsernamesModule::getEnsRegisteredAddress() {
  return controller_->getEnsRegisteredAddress();
}

std::string EnsUsernamesModule::getVLKBalance() { return controller_->getVLKBalance(); }

std::string EnsUsernamesModule::getWalletDefaultAddress() {
  return controller_->getWalletDefaultAddress();
}

std::string EnsUsernamesModule::getCurrentCurrency() { return controller_->getCurrentCurrency(); }

std::string EnsUsernamesModule::getFiatValue(const std::string& cryptoBalance,
                                             const std::string& cryptoSymbol,
                                             const std::string& fiatSymbol) {
  // With an amount or symbol missing, the price is not asked for and the screen gets a zero
  // amount.
  if (cryptoBalance.empty() || cryptoSymbol.empty() || fiatSymbol.empty()) return "0.00";
  return fiatValueText(cryptoBalance, controller_->getPrice(cryptoSymbol, fiatSymbol));
}

std::string EnsUsernamesModule::getCryptoValue(const std::string& fiatAmount,
                                               const std::string& cryptoSymbol,
                                               const std::string& fiatSymbol) {
  // Same guard as in getFiatValue, for the opposite conversion with the same price lookup.
  if (fiatAmount.empty() || cryptoSymbol.empty() || fiatSymbol.empty()) return "0.00";
  return cryptoValueText(fiatAmount, controller_->getPrice(cryptoSymbol, fiatSymbol));
}

std::string EnsUsernamesModule::getGasEthValue(const std::string& gweiValue,
                                               const std::string& gasLimit) {
  const auto value = gasEthValueText(gweiValue, gasLimit);
  // Input that cannot be converted gives an empty text, not a zero, so a caller can tell it from a
  // real amount of nothing.
  if (!value) {
    kLog.info("an error occurred parsing gas limit");
    return "";
  }
  return *value;
}

std::string EnsUsernamesModule::getVelkorToken() { return controller_->getVelkorToken(); }

std::int64_t EnsUsernamesModule::getChainIdForEns() { return controller_->getChainId(); }

void EnsUsernamesModule::setPrefferedEnsUsername(const std::string& ensUsername) {
  // Only a ensUsername of the list (or none) can be the one shown for the user.
  if (!ensUsername.empty()) {
    // An empty name skips this check and goes to the controller as it is.
    const auto& items = view_->model().items();
    // A pending row does not count: a name can be preferred once its row is settled. The match is
    // exact and looks at the name alone, on whichever chain it is listed.
    const bool listed = std::any_of(items.begin(), items.end(), [&](const EnsUsernameItem& item) {
      return !item.isPending && item.ensUsername == ensUsername;
    });
    if (!listed) {
      kLog.info("an error occurred saving prefered ens username");
      return;
    }
  }
  controller_->setPreferredName(ensUsername);
}

}  // namespace velkor::profile_section::ens_usernames
