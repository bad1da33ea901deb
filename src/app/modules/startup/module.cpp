#include "app/modules/startup/module.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/process_quit.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app/modules/startup/view.h"
#include "app_service/service/accounts/service.h"
#include "logging/logger.h"
#include "qml_bridge/logic/after_first_frame.h"

namespace velkor::startup {

namespace {

logging::Logger& log() {
  static logging::Logger logger{"app-controller"};
  return logger;
}

constexpr const char* kAddNewUser = "LOGIN-ACCOUNTS-LIST-ADD-NEW-USER";
constexpr const char* kAddExistingUser = "LOGIN-ACCOUNTS-LIST-ADD-EXISTING-USER";
constexpr const char* kLostMondrel = "LOGIN-ACCOUNTS-LIST-LOST-MONDREL";

std::string flowName(const StatePtr& state) { return std::string(toString(state->flowType())); }
std::string stateName(const StatePtr& state) { return std::string(toString(state->stateType())); }

bool isRestoreFlow(StartupFlowType flow) {
  return flow == StartupFlowType::FirstRunOldUserImportSeedPhrase ||
         flow == StartupFlowType::FirstRunOldUserMondrelImport;
}

std::pair<std::string, std::string> extractImages(const accounts::AccountDto& account) {
  std::string thumbnail;
  std::string large;
  for (const auto& image : account.images) {
    if (image.imgType == "thumbnail") {
      thumbnail = image.uri;
    } else if (image.imgType == "large") {
      large = image.uri;
    }
  }
  return {thumbnail, large};
}

StatePtr make(StartupStateType type, StartupFlowType flow) {
  return createState(type, flow, nullptr);
}

}  // namespace

Module::Module(DelegateInterface& delegate, core::EventEmitter& events,
               keychain::KeychainService& keychainService,
               accounts::AccountsService& accountsService, general::GeneralService& generalService,
               profile::ProfileService& profileService, mondrel::MondrelService& mondrelService,
               devices::DevicesService& devicesService)
    : delegate_(delegate),
      view_(View::newView(*this)),
      viewVariant_(*view_),
      controller_(StartupController::newController(*this, events, generalService, accountsService,
                                                   keychainService, profileService, mondrelService,
                                                   devicesService)),
      events_(events),
      mondrelService_(mondrelService),
      accountsService_(accountsService),
      keychainService_(keychainService),
      devicesService_(devicesService) {}

Module::~Module() {
  *alive_ = false;
  dispose();
}

void Module::dispose() noexcept {
  if (view_ == nullptr) return;
  global::GlobalSingleton::setRootContextProperty("startupModule", qml::QVariant());
  view_->release();
  view_.reset();
  viewVariant_.dispose();
  controller_->dispose();
  controller_.reset();
  if (auto popup = std::move(mondrelSharedModule_)) popup->dispose();
}

void Module::load() {
  global::GlobalSingleton::setRootContextProperty("startupModule", viewVariant_);
  controller_->init();

  // One read of the profile list decides the first screen and fills the rows.
  const auto openedAccounts = controller_->getOpenedAccounts();
  if (const std::string failure = controller_->getOpenedAccountsError(); !failure.empty()) {
    // A store that cannot be read is not a folder without profiles: no
    // screen is offered at all, as onboarding would write over the store the
    // person's profiles are in.
    log().error("the stored profiles cannot be read", {{"errDescription", failure}});
    view_->setProfilesError("Your profiles could not be read: " + failure);
  } else if (openedAccounts.empty()) {
    view_->setCurrentStartupState(
        make(StartupStateType::AllowNotifications, StartupFlowType::General));
  } else {
    std::vector<LoginAccountItem> rows;
    for (const auto& account : openedAccounts) {
      auto [thumbnail, large] = extractImages(account);
      rows.push_back(LoginAccountItem::initItem(
          static_cast<std::int64_t>(rows.size()), account.name, "", thumbnail, large,
          account.keyUid, account.colorHash, account.colorId, account.mondrelPairing));
    }
    if (rows.empty()) {
      quitWithoutState("cannot run the app in login flow cause list of login accounts is empty");
    }
    const auto n = static_cast<std::int64_t>(rows.size());
    rows.push_back(LoginAccountItem::initItem(n, kAddNewUser, "add", "", "", "", {}, -1, ""));
    rows.push_back(
        LoginAccountItem::initItem(n + 1, kAddExistingUser, "wallet", "", "", "", {}, -1, ""));
    rows.push_back(
        LoginAccountItem::initItem(n + 2, kLostMondrel, "mondrel", "", "", "", {}, -1, ""));
    view_->setLoginAccountsModelItems(rows);
    setSelectedLoginAccount(rows.front());
  }
  delegate_.startupDidLoad();
}

void Module::quitWithoutState(const char* message) {
  log().error(message);
  // Nothing can be shown without a state; leave with a failure code so a
  // wrapper script sees that the start did not go through.
  global::quitAfterSavingLocalState(EXIT_FAILURE);
}

qml::QVariant Module::getMondrelSharedModule() {
  return mondrelSharedModule_ != nullptr ? mondrelSharedModule_->getModuleAsVariant()
                                         : qml::QVariant();
}

void Module::onDisplayMondrelSharedModuleFlow() {
  if (view_ != nullptr) view_->emitDisplayMondrelSharedModuleFlow();
}

void Module::onSharedMondreModuleFlowTerminated(bool lastStepInTheCurrentFlow) {
  if (!isSharedMondrelModuleFlowRunning()) return;
  controller_->cancelCurrentFlow();
  view_->emitDestroyMondrelSharedModuleFlow();
  // Cleared before the release: the popup is usually still inside its own
  // call (it announced its end from there), and anything reached from the
  // release must already see no popup.
  if (auto popup = std::move(mondrelSharedModule_)) popup->dispose();
  if (!lastStepInTheCurrentFlow) return;
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) {
    log().error("cannot resolve current state for onboarding/login flow continuation");
    return;
  }
  const StartupFlowType flow = state->flowType();
  if (flow != StartupFlowType::FirstRunNewUserNewMondrelKeys &&
      flow != StartupFlowType::FirstRunNewUserImportSeedPhraseIntoMondrel &&
      flow != StartupFlowType::LostMondrelReplacement) {
    return;
  }
  const StatePtr back = state->getBackState();
  if (back == nullptr) {
    log().error(
        "cannot resolve new state for onboarding/login flow continuation after shared flow is "
        "terminated");
    return;
  }
  view_->setCurrentStartupState(back);
  log().debug("new state for onboarding/login flow continuation after shared flow is terminated",
              {{"setCurrFlow", flowName(back)}, {"newCurrState", stateName(back)}});
}

void Module::moveToLoadingAppState() { view_->setAppState(AppState::AppLoadingState); }
void Module::moveToAppState() {
  if (view_ != nullptr) view_->setAppState(AppState::MainAppState);
}
void Module::moveToStartupState() { view_->setAppState(AppState::StartupState); }

void Module::onBackActionClicked() {
  onSharedMondreModuleFlowTerminated(true);
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) {
    log().error("cannot resolve current state");
    return;
  }
  log().debug("back_action", {{"currFlow", flowName(state)}, {"currState", stateName(state)}});
  const auto alive = alive_;
  const auto controller = controller_;
  state->executeBackCommand(*controller);
  if (!*alive) return;
  const StatePtr back = state->getBackState();
  if (back == nullptr) return;
  view_->setCurrentStartupState(back);
  log().debug("back_action - set state",
              {{"setCurrFlow", flowName(back)}, {"newCurrState", stateName(back)}});
}

void Module::runForwardAction(Action action) {
  static constexpr const char* kFirst[] = {"primary_action", "secondary_action", "tertiary_action",
                                           "quaternary_action", "quinary_action"};
  static constexpr const char* kSecond[] = {
      "primary_action - set state", "secondary_action - set state", "tertiary_action - set state",
      "quaternary_action - set state", "quinary_action - set state"};
  const auto index = static_cast<std::size_t>(action);
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) {
    log().error("cannot resolve current state");
    return;
  }
  log().debug(kFirst[index], {{"currFlow", flowName(state)}, {"currState", stateName(state)}});
  // A command may end the startup phase (the app controller then releases
  // this module): keep what the rest of the handler needs and check first.
  const auto alive = alive_;
  const auto controller = controller_;
  StatePtr next;
  switch (action) {
    case Action::Primary:
      state->executePrimaryCommand(*controller);
      if (*alive) next = state->getNextPrimaryState(*controller);
      break;
    case Action::Secondary:
      state->executeSecondaryCommand(*controller);
      if (*alive) next = state->getNextSecondaryState(*controller);
      break;
    case Action::Tertiary:
      state->executeTertiaryCommand(*controller);
      if (*alive) next = state->getNextTertiaryState(*controller);
      break;
    case Action::Quaternary:
      state->executeQuaternaryCommand(*controller);
      if (*alive) next = state->getNextQuaternaryState(*controller);
      break;
    case Action::Quinary:
      state->executeQuinaryCommand(*controller);
      if (*alive) next = state->getNextQuinaryState(*controller);
      break;
  }
  if (!*alive || next == nullptr || view_ == nullptr) return;
  view_->setCurrentStartupState(next);
  log().debug(kSecond[index], {{"setCurrFlow", flowName(next)}, {"setCurrState", stateName(next)}});
}

void Module::onPrimaryActionClicked() { runForwardAction(Action::Primary); }
void Module::onSecondaryActionClicked() { runForwardAction(Action::Secondary); }
void Module::onTertiaryActionClicked() { runForwardAction(Action::Tertiary); }
void Module::onQuaternaryActionClicked() { runForwardAction(Action::Quaternary); }
void Module::onQuinaryActionClicked() { runForwardAction(Action::Quinary); }

void Module::startUpUIRaised() {
  if (view_ == nullptr) return;
  view_->startUpUIRaised();
  // The generated key set is first shown a few screens on: it is made once
  // the first screen is up.
  qml::afterFirstFrame(global::GlobalSingleton::engine(), [this, alive = alive_] {
    if (*alive) showGeneratedAccounts();
  });
}

void Module::showGeneratedAccounts() {
  if (view_ == nullptr) return;
  std::vector<GeneratedAccountItem> generated;
  for (const auto& account : controller_->getGeneratedAccounts()) {
    generated.push_back(GeneratedAccountItem::initItem(account.id, account.alias, account.address,
                                                       account.derivedAccounts.whisper.publicKey,
                                                       account.keyUid));
  }
  view_->setGeneratedAccountList(generated);
}

void Module::emitLogOut() { view_->emitLogOut(); }

accounts::GeneratedAccountDto Module::getImportedAccount() {
  return controller_->getImportedAccount();
}

std::string Module::generateImage(const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
                                  std::int64_t bX, std::int64_t bY) {
  return controller_->generateImage(imageUrl, aX, aY, bX, bY);
}

std::string Module::getCroppedProfileImage() { return controller_->getCroppedProfileImage(); }
void Module::setDisplayName(const std::string& value) { controller_->setDisplayName(value); }
std::string Module::getDisplayName() { return controller_->getDisplayName(); }
void Module::setPassword(const std::string& value) { controller_->setPassword(value); }
void Module::setDefaultWalletEmoji(const std::string& emoji) {
  controller_->setDefaultWalletEmoji(emoji);
}

std::string Module::getPassword() {
  return controller_ != nullptr ? controller_->getPassword() : std::string();
}

void Module::setPin(const std::string& value) { controller_->setPin(value); }
void Module::setPuk(const std::string& value) { controller_->setPuk(value); }

std::string Module::getPin() {
  return controller_ != nullptr ? controller_->getPin() : std::string();
}

std::int64_t Module::getPasswordStrengthScore(const std::string& password,
                                              const std::string& userName) {
  return controller_->getPasswordStrengthScore(password, userName);
}

void Module::emitStartupError(const std::string& error, StartupErrorType errType) {
  // A refused set-up must not leave the loading screen up.
  moveToStartupState();
  view_->emitStartupError(error, errType);
}

bool Module::validMnemonic(const std::string& mnemonic) {
  return controller_->validMnemonic(mnemonic);
}

void Module::importAccountSuccess() { view_->importAccountSuccess(); }

void Module::setSelectedLoginAccount(const LoginAccountItem& item) {
  controller_->cancelCurrentFlow();
  controller_->forgetKeychainRead();
  if (item.getKeyUid().empty()) {
    log().error("all accounts must have non empty key uid");
    return;
  }
  controller_->setSelectedLoginAccount(item.getKeyUid(), item.getMondrelCreatedAccount());
  if (item.getMondrelCreatedAccount()) {
    view_->setCurrentStartupState(make(StartupStateType::Login, StartupFlowType::AppLogin));
    controller_->runLoginFlow();
  } else if (global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue() == "store") {
    view_->setCurrentStartupState(make(StartupStateType::Login, StartupFlowType::AppLogin));
    controller_->tryToObtainDataFromKeychain();
  } else {
    view_->setCurrentStartupState(
        make(StartupStateType::LoginMondrelEnterPassword, StartupFlowType::AppLogin));
  }
  view_->setSelectedLoginAccount(item);
}

void Module::onNodeLogin(const std::string& error) {
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) quitWithoutState("cannot determine current startup state");
  const StartupFlowType flow = state->flowType();
  if (!error.empty()) {
    moveToStartupState();
    if (flow == StartupFlowType::AppLogin) {
      if (controller_->isSelectedLoginAccountMondrelAccount()) {
        view_->setCurrentStartupState(make(StartupStateType::Login, StartupFlowType::AppLogin));
        controller_->runLoginFlow();
      }
      emitAccountLoginError(error);
    } else {
      emitStartupError(error, StartupErrorType::SetupAccountError);
    }
    log().error("login error", {{"methodName", "onNodeLogin"}, {"errDesription", error}});
    return;
  }

  if (isRestoreFlow(flow)) {
    prepareAndInitFetchingData();
    controller_->connectToFetchingFromZuvoEvents();
    delayStartingApp();
    const std::string err = delegate_.userLoggedIn(true);
    if (!err.empty()) {
      // The profile is logged out again: its data is no longer awaited, so
      // the end of the wait cannot lead into the fetching screens.
      controller_->stopWaitingForBackedUpData();
      logoutAndDisplayError(err, StartupErrorType::GeneralError);
    }
    return;
  }

  if (flow == StartupFlowType::LostMondrelConvertToRegularAccount) {
    const std::string err = controller_->convertToRegularAccount();
    if (!err.empty()) {
      logoutAndDisplayError(err, StartupErrorType::ConvertToRegularAccountError);
      return;
    }
    delegate_.logout();
    view_->setCurrentStartupState(
        make(StartupStateType::LoginMondrelConvertedToRegularAccount, flow));
    moveToStartupState();
    return;
  }

  const std::string err = delegate_.userLoggedIn(false);
  if (!err.empty()) {
    logoutAndDisplayError(err, StartupErrorType::GeneralError);
    return;
  }
  // Only a new profile was named (and pictured) on these screens; a card
  // replacement or a profile received from another device keeps its own.
  if (flow != StartupFlowType::AppLogin && !getDisplayName().empty()) {
    const auto images = controller_->storeIdentityImage();
    accountsService_.updateLoggedInAccount(getDisplayName(), images);
  }
  // Releases this module: nothing may follow.
  delegate_.finishAppLoading();
}

void Module::logoutAndDisplayError(const std::string& error, StartupErrorType errType) {
  delegate_.logout();
  if (controller_->isSelectedLoginAccountMondrelAccount() &&
      errType == StartupErrorType::ConvertToRegularAccountError) {
    view_->setCurrentStartupState(make(StartupStateType::Login, StartupFlowType::AppLogin));
    controller_->runLoginFlow();
    moveToStartupState();
    emitStartupError(error, StartupErrorType::ConvertToRegularAccountError);
    return;
  }
  moveToStartupState();
  emitAccountLoginError(error);
}

void Module::emitAccountLoginError(const std::string& error) {
  controller_->setPassword("");
  // A refused login must not leave the loading screen up.
  moveToStartupState();
  view_->emitAccountLoginError(error);
}

void Module::emitObtainingPasswordError(const std::string& errorDescription,
                                        const std::string& errorType) {
  view_->emitObtainingPasswordError(errorDescription, errorType);
}

void Module::emitObtainingPasswordSuccess(const std::string& password) {
  view_->emitObtainingPasswordSuccess(password);
}

void Module::onMondrelResponse(const std::string& flowType, const mondrel::MondrelEvent& event) {
  if (isSharedMondrelModuleFlowRunning()) {
    log().debug("shared flow is currently active");
    return;
  }
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) {
    log().error("cannot resolve current state");
    return;
  }
  log().debug("on_mondrel_response",
              {{"currFlow", flowName(state)}, {"currState", stateName(state)}});
  const auto alive = alive_;
  const auto controller = controller_;
  const StatePtr next = state->resolveMondrelNextState(flowType, event, *controller);
  if (!*alive || next == nullptr) return;
  view_->setCurrentStartupState(next);
  log().debug("on_mondrel_response - set state",
              {{"setCurrFlow", flowName(next)}, {"setCurrState", stateName(next)}});
}

bool Module::checkRepeatedMondrelPinWhileTyping(const std::string& pin) {
  controller_->setPinMatch(false);
  const std::string stored = controller_->getPin();
  if (pin.size() > stored.size()) return false;
  if (pin.size() < stored.size()) return stored.compare(0, pin.size(), pin) == 0;
  const bool match = pin == stored;
  controller_->setPinMatch(match);
  return match;
}

std::string Module::getSeedPhrase() { return controller_->getSeedPhrase(); }
std::string Module::getMondrelData() { return view_->getMondrelData(); }
void Module::setMondrelData(const std::string& value) { view_->setMondrelData(value); }
void Module::setRemainingAttempts(std::int64_t value) { view_->setRemainingAttempts(value); }

void Module::createSharedMondrelModule() {
  mondrelSharedModule_ = mondrel_popup::MondrelPopupModule::newModule(
      *this, StartupController::kUniqueIdentifier, events_, mondrelService_, nullptr, nullptr,
      nullptr, &accountsService_, nullptr, &keychainService_);
}

void Module::runFactoryResetPopup() {
  if (isSharedMondrelModuleFlowRunning()) {
    // A second press while the popup is up: show the same popup again
    // rather than drop its running flow or hold two.
    log().debug("shared flow is currently active");
    view_->emitDisplayMondrelSharedModuleFlow();
    return;
  }
  createSharedMondrelModule();
  if (mondrelSharedModule_ == nullptr) return;
  mondrelSharedModule_->runFlow(mondrel_popup::MondrelPopupFlowType::FactoryReset, "");
}

void Module::storeDefaultKeyPairForNewMondrelUser() {
  delegate_.storeDefaultKeyPairForNewMondrelUser();
}
void Module::syncMondrelBasedOnAppWalletStateAfterLogin() {
  delegate_.syncMondrelBasedOnAppWalletStateAfterLogin();
}
void Module::addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string& oldMondrelUid,
                                                             const std::string& newMondrelUid) {
  delegate_.addToMondrelUidPairsToCheckForAChangeAfterLogin(oldMondrelUid, newMondrelUid);
}
void Module::removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() {
  delegate_.removeAllMondrelUidPairsForCheckingForAChangeAfterLogin();
}

void Module::prepareAndInitFetchingData() {
  view_->createAndInitFetchingDataModel(expectedFetchingEntities());
}

void Module::delayStartingApp() {
  controller_->connectToTimeoutEventAndStratTimer(kFetchingWaitMs);
}

void Module::onFetchingFromZuvoMessageReceived(std::uint64_t backedUpMsgClock,
                                               const std::string& sectionName,
                                               std::int64_t totalMessages,
                                               std::int64_t receivedMessageAtPosition) {
  auto model = view_->fetchingDataModel();
  if (model == nullptr) return;
  if (!model->evaluateWhetherToProcessReceivedData(backedUpMsgClock, expectedFetchingEntities())) {
    return;
  }
  if (model->allMessagesLoaded()) return;
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) {
    log().error("cannot resolve current state for fetching data model update");
    return;
  }
  if (!isRestoreFlow(state->flowType())) {
    log().error("update fetching data model is out of context for the flow",
                {{"flow", flowName(state)}});
    return;
  }
  if (totalMessages > 0) {
    model->updateTotalMessages(sectionName, totalMessages);
  } else {
    model->removeSection(sectionName);
  }
  if (receivedMessageAtPosition > 0)
    model->receivedMessageAtPosition(sectionName, receivedMessageAtPosition);
  if (model->allMessagesLoaded()) {
    view_->setCurrentStartupState(
        make(StartupStateType::ProfileFetchingSuccess, state->flowType()));
  }
}

void Module::finishAppLoading() { delegate_.finishAppLoading(); }

void Module::checkFetchingDuduveAndProceedWithAppLoading() {
  const auto model = view_->fetchingDataModel();
  if (model != nullptr && model->isEntityLoaded("profile")) {
    delegate_.finishAppLoading();
    return;
  }
  const StatePtr state = view_->currentStartupStateObj();
  if (state == nullptr) {
    log().error("cannot resolve current state in order to resolve next state");
    return;
  }
  view_->setCurrentStartupState(
      make(StartupStateType::ProfileFetchingAnnouncement, state->flowType()));
}

void Module::startAppAfterDelay() {
  const auto model = view_->fetchingDataModel();
  if (model == nullptr || !model->allMessagesLoaded()) {
    const StatePtr state = view_->currentStartupStateObj();
    if (state == nullptr) quitWithoutState("cannot determine current startup state");
    view_->setCurrentStartupState(make(StartupStateType::ProfileFetching, state->flowType()));
  }
  moveToStartupState();
}

std::string Module::getConnectionString() { return controller_->getConnectionString(); }
void Module::setConnectionString(const std::string& connectionString) {
  controller_->setConnectionString(connectionString);
}
std::string Module::validateLocalPairingConnectionString(const std::string& connectionString) {
  return controller_->validateLocalPairingConnectionString(connectionString);
}

void Module::onLocalPairingDuduveUpdate(const devices::LocalPairingDuduve& duduve) {
  // The view shares the controller's record so later changes show too.
  auto shared = controller_->localPairingDuduve();
  if (shared == nullptr || shared.get() != &duduve) {
    shared = std::make_shared<devices::LocalPairingDuduve>(duduve);
  }
  view_->onLocalPairingDuduveUpdate(std::move(shared));
}

void Module::onReencryptionProcessStarted() { view_->onReencryptionProcessStarted(); }
void Module::onReencryptionProcessFinished() { view_->onReencryptionProcessFinished(); }

}  // namespace velkor::startup
