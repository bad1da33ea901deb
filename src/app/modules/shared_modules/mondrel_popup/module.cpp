/*
 * Starts card flows and feeds the card's answers to the step machine. runFlow either installs a
 * first step at once or holds a reading step outside the view until the card answers.
 * onMondrelResponse asks the held step, or else the shown one, for the next step, prepares the key
 * pair data, and only then installs it. Steps and controller are shared pointers, and a running
 * call keeps its own copies, because the host may release the module in the middle of it. After
 * such a point the shared alive flag must be read before any member is touched.
 */
#include "app/modules/shared_modules/mondrel_popup/module.h"

#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared/keypairs.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/select_existing_key_pair_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"
#include "app/modules/shared_modules/mondrel_popup/module_log.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/mondrel/dto/response_types.h"

namespace velkor::mondrel_popup {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

std::unique_ptr<MondrelPopupModule> MondrelPopupModule::newModule(
    MondrelPopupDelegateInterface& delegate, const std::string& uniqueIdentifier,
    core::EventEmitter& events, mondrel::MondrelService& mondrelService,
    settings::SettingsService* settingsService, network::NetworkService* networkService,
    privacy::PrivacyService* privacyService, accounts::AccountsService* accountsService,
    wallet_account::WalletAccountService* walletAccountService,
    keychain::KeychainService* keychainService) {
  return std::make_unique<MondrelPopupModule>(
      delegate, uniqueIdentifier, events,
      MondrelPopupServices{mondrelService, settingsService, networkService, privacyService,
                           accountsService, walletAccountService, keychainService});
}

// Members are built in the order the class declares them: the view, the variant around it, then
// the controller. The view and the controller both receive *this before the module is complete, so
// their constructors may keep the reference but must not call into it.
MondrelPopupModule::MondrelPopupModule(MondrelPopupDelegateInterface& delegate,
                                       const std::string& uniqueIdentifier,
                                       core::EventEmitter& events, MondrelPopupServices services)
    : delegate_(delegate),
      view_(MondrelPopupView::newView(*this)),
      viewVariant_(*view_),
      controller_(
          std::make_shared<MondrelPopupController>(*this, uniqueIdentifier, events, services)) {}

// The flag turns false before the teardown, so a call still on the stack sees through its own copy
// that the module is gone. After dispose alone the flag stays true, which is why methods also test
// view_ and controller_ for null.
MondrelPopupModule::~MondrelPopupModule() {
  *alive_ = false;
  dispose();
}

void MondrelPopupModule::dispose() noexcept {
  // A null view marks the work as done, so the destructor can run this again after the host has
  // already called it.
  if (view_ == nullptr) return;
  view_->release();
  view_.reset();
  viewVariant_.dispose();
  // A call of this popup that is still running keeps the controller (and
  // the steps it holds) until it returns; nothing reaches this module again.
  // A popup dropped before its flow ended keeps no seed phrase either.
  controller_->setSeedPhrase("");
  controller_->detach();
  controller_.reset();
  tmpLocalState_.reset();
}

// Asks the shown step only. While just a reading step is held in tmpLocalState_, this logs an
// error and answers General, a flow that runFlow refuses to run.
MondrelPopupFlowType MondrelPopupModule::getCurrentFlowType() {
  const auto state = view_ != nullptr ? view_->currentStateObj() : nullptr;
  if (state == nullptr) {
    popupLog(controller_ ? controller_->uniqueIdentifier() : "")
        .error("sm_cannot resolve current state");
    return F::General;
  }
  return state->flowType();
}

MondrelPopupStateType MondrelPopupModule::getCurrentStateType() {
  const auto state = view_ != nullptr ? view_->currentStateObj() : nullptr;
  return state != nullptr ? state->stateType() : T::NoState;
}

// The accessors from here to getKeyPairHelper stay callable after dispose: getters then answer an
// empty string or null, and setters do nothing.
std::string MondrelPopupModule::getMondrelData() {
  return view_ != nullptr ? view_->getMondrelData() : std::string{};
}
void MondrelPopupModule::setMondrelData(const std::string& value) {
  if (view_ != nullptr) view_->setMondrelData(value);
}
void MondrelPopupModule::setRemainingAttempts(std::int64_t value) {
  if (view_ != nullptr) view_->setRemainingAttempts(value);
}
std::string MondrelPopupModule::getPin() { return controller_ ? controller_->getPin() : ""; }
void MondrelPopupModule::setPin(const std::string& value) {
  if (controller_) controller_->setPin(value);
}
void MondrelPopupModule::setPuk(const std::string& value) {
  if (controller_) controller_->setPuk(value);
}
void MondrelPopupModule::setPassword(const std::string& value) {
  if (controller_) controller_->setPassword(value);
}
void MondrelPopupModule::setPairingCode(const std::string& value) {
  if (controller_) controller_->setPairingCode(value);
}
std::string MondrelPopupModule::getNameFromMondrel() {
  return controller_ ? controller_->getMetadataFromMondrel().name : "";
}
MondrelPopupInterface::KeyPairItemPtr MondrelPopupModule::getKeyPairForProcessing() {
  return view_ != nullptr ? view_->getKeyPairForProcessing() : nullptr;
}
MondrelPopupInterface::KeyPairItemPtr MondrelPopupModule::getKeyPairHelper() {
  return view_ != nullptr ? view_->getKeyPairHelper() : nullptr;
}

// The flag is set before the controller is touched, so a nested call returns at once. Only the
// first call's fullConnect counts: after init(false), the init(true) in runFlow changes nothing.
// Old card data are cleared before subscribing, so they cannot pass for an answer to the new flow.
void MondrelPopupModule::init(bool fullConnect) {
  if (initialized_ || controller_ == nullptr) return;
  initialized_ = true;
  controller_->cleanReceivedMondrelData();
  controller_->init(fullConnect);
}

// Keeps the step out of the view, so nothing is shown until the card has answered. Call it before
// starting the card flow: without a held step, an answer would go to whatever step the view shows,
// or be dropped if there is none.
void MondrelPopupModule::holdReadingState(MondrelPopupFlowType flow) {
  tmpLocalState_ = createState(T::ReadingMondrel, flow, nullptr);
}

void MondrelPopupModule::installState(const MondrelPopupStatePtr& state) {
  if (view_ != nullptr) view_->setCurrentState(state);
}

// General is turned away before init, yet its end is still announced so that the host does not
// wait for it. The local controller pointer keeps the controller alive if the host releases the
// module during the call.
void MondrelPopupModule::runFlow(MondrelPopupFlowType flowToRun, const std::string& keyUid) {
  if (controller_ == nullptr) return;
  const auto controller = controller_;
  const auto& log = popupLog(controller->uniqueIdentifier());
  if (flowToRun == F::General) {
    log.error("sm_cannot run an general flow");
    controller->terminateCurrentFlow(false);
    return;
  }
  init(true);
  switch (flowToRun) {
    case F::General:
      return;
    case F::FactoryReset:
    case F::DisplayMondrelContent:
      holdReadingState(flowToRun);
      controller->runGetMetadataFlow(true, false, "");
      return;
    // The user picks a key pair before any card is read, so the first step is installed and
    // displayed at once. The model must be filled before that step appears.
    case F::SetupNewMondrel:
      view_->createKeyPairModel(
          shared::buildKeyPairsList(controller->getKeypairs(),
                                    controller->getAllKnownMondrelsGroupedByKeyUid(), true, false));
      installState(createState(T::SelectExistingKeyPair, flowToRun, nullptr));
      controller->readyToDisplayPopup();
      return;
    case F::SetupNewMondrelNewSeedPhrase:
    case F::SetupNewMondrelOldSeedPhrase:
      holdReadingState(flowToRun);
      controller->runLoadAccountFlow(0, "", "", "", false);
      return;
    case F::ImportFromMondrel:
      holdReadingState(flowToRun);
      controller->runGetMetadataFlow(true, true, "");
      return;
    // The order of the tests decides how the user signs in. A key uid other than the profile's is
    // authenticated with its own card; otherwise a profile kept on a card uses the profile's key
    // uid, then comes the keychain, then the password. An empty keyUid and the profile's own uid
    // therefore take the same path. The keychain signals are connected first, so an answer cannot
    // arrive unheard.
    case F::Authentication: {
      controller->connectKeychainSignals();
      const auto& profile = global::GlobalSingleton::userProfile();
      if (!keyUid.empty() && keyUid != profile.getKeyUid()) {
        prepareKeyPairItemForAuthentication(keyUid);
        holdReadingState(flowToRun);
        controller->runAuthenticationFlow(keyUid);
        return;
      }
      if (profile.getIsMondrelUser()) {
        prepareKeyPairItemForAuthentication(profile.getKeyUid());
        holdReadingState(flowToRun);
        controller->runAuthenticationFlow(profile.getKeyUid());
        return;
      }
      if (profile.getUsingBiometricLogin()) {
        // The keychain's answer continues the flow and decides the display.
        controller->tryToObtainDataFromKeychain();
        return;
      }
      installState(createState(T::EnterPassword, flowToRun, nullptr));
      authenticationPopupIsAlreadyRunning_ = true;
      controller->readyToDisplayPopup();
      return;
    }
    case F::UnlockMondrel:
      prepareKeyPairForProcessing(keyUid, controller->getMondrelUid());
      holdReadingState(flowToRun);
      controller->runGetMetadataFlow(true, false, "");
      return;
    case F::RenameMondrel:
    case F::CreateCopyOfAMondrel:
      prepareKeyPairForProcessing(keyUid, "");
      holdReadingState(flowToRun);
      controller->runGetMetadataFlow(true, false, "");
      return;
    case F::ChangeMondrelPin:
      prepareKeyPairForProcessing(keyUid, "");
      holdReadingState(flowToRun);
      controller->runChangePinFlow();
      return;
    case F::ChangeMondrelPuk:
      prepareKeyPairForProcessing(keyUid, "");
      holdReadingState(flowToRun);
      controller->runChangePukFlow();
      return;
    case F::ChangePairingCode:
      prepareKeyPairForProcessing(keyUid, "");
      holdReadingState(flowToRun);
      controller->runChangePairingFlow();
      return;
  }
}

// An answer goes to exactly one receiver: a running sync, the held reading step, or the shown
// step. With none of these it is ignored.
void MondrelPopupModule::onMondrelResponse(const std::string& mondrelFlowType,
                                           const mondrel::MondrelEvent& mondrelEvent) {
  if (controller_ == nullptr) return;
  // Held for the whole call: a step may end the flow, and the host then
  // releases this module inside that call.
  const auto alive = alive_;
  const auto controller = controller_;
  const auto& log = popupLog(controller->uniqueIdentifier());
  if (controller->mondrelSyncingInProgress()) {
    // A sync shows no step: every answer belongs to it.
    handleMondrelSyncing();
    return;
  }
  if (tmpLocalState_ != nullptr) {
    // Moved out before it is asked, so the held step resolves one answer only and a nested call
    // does not find it again.
    const MondrelPopupStatePtr held = std::move(tmpLocalState_);
    tmpLocalState_.reset();
    // Resolving may itself end the flow. If the count goes from 0 to 1 meanwhile, the end is
    // already announced; if it is still 0 after a flow result, it is announced below, so the host
    // hears it once.
    const auto terminations = controller->terminationCount();
    const MondrelPopupStatePtr next =
        held->resolveMondrelNextState(mondrelFlowType, mondrelEvent, *controller);
    if (!*alive) return;
    if (next == nullptr) {
      // The card's flow is over and nothing is shown: the host would wait
      // for the end of a popup it never saw.
      if (mondrelFlowType == mondrel::response_type::kFlowResult &&
          controller->terminationCount() == terminations) {
        controller->terminateCurrentFlow(false);
      }
      return;
    }
    // The first call gets the step being entered, the second the step being left. Both come before
    // the install, so the new step finds its data ready.
    preStateActivities(next->flowType(), next->stateType());
    reEvaluateKeyPairForProcessing(held->flowType(), held->stateType());
    installState(next);
    // Needed on this path only, as the popup is not displayed yet. The step is installed first, so
    // the host has something to show.
    controller->readyToDisplayPopup();
    if (!*alive) return;
    log.debug("sm_on_mondrel_response - from_local - set state",
              {{"setCurrFlow", toString(next->flowType())},
               {"setCurrState", toString(next->stateType())}});
    return;
  }
  const MondrelPopupStatePtr current = view_ != nullptr ? view_->currentStateObj() : nullptr;
  if (current == nullptr) return;
  log.debug("sm_on_mondrel_response", {{"currFlow", toString(current->flowType())},
                                       {"currState", toString(current->stateType())}});
  const MondrelPopupStatePtr next =
      current->resolveMondrelNextState(mondrelFlowType, mondrelEvent, *controller);
  // With a step already shown, a null answer just means that it stays.
  if (!*alive || next == nullptr) return;
  preStateActivities(next->flowType(), next->stateType());
  reEvaluateKeyPairForProcessing(current->flowType(), current->stateType());
  installState(next);
  log.debug("sm_on_mondrel_response - set state", {{"setCurrFlow", toString(next->flowType())},
                                                   {"setCurrState", toString(next->stateType())}});
}

namespace {

// Tells whether the typed text can still become the stored one; `match` is true only when they are
// equal. With "4829" stored, "48" gives true without a match, "49" gives false, "4829" gives true
// with a match, and "48291" gives false. Empty text is a prefix of anything, and matches if the
// stored value is empty too.
bool checkRepeatedWhileTyping(const std::string& typed, const std::string& stored, bool& match) {
  match = false;
  if (typed.size() > stored.size()) return false;
  if (typed.size() < stored.size()) return stored.compare(0, typed.size(), typed) == 0;
  match = typed == stored;
  return match;
}

}  // namespace

bool MondrelPopupModule::checkRepeatedMondrelPinWhileTyping(const std::string& pin) {
  if (controller_ == nullptr) return false;
  bool match = false;
  // Cleared before comparing, so a match from an earlier keystroke cannot outlive a changed PIN; a
  // mere prefix leaves it false.
  controller_->setPinMatch(false);
  const bool result = checkRepeatedWhileTyping(pin, controller_->getPin(), match);
  controller_->setPinMatch(match);
  return result;
}

bool MondrelPopupModule::checkRepeatedMondrelPukWhileTyping(const std::string& puk) {
  if (controller_ == nullptr) return false;
  bool match = false;
  controller_->setPukMatch(false);
  const bool result = checkRepeatedWhileTyping(puk, controller_->getPuk(), match);
  controller_->setPukMatch(match);
  return result;
}

}  // namespace velkor::mondrel_popup
