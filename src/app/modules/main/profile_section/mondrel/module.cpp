/*
 * Runs the smart-card page's lifetime and its popup flows. A request goes through runPopupFlow(),
 * which creates the popup, stores it in mondrelSharedModule_ and starts the flow; that pointer is
 * the sole record of whether a flow is running. The popup's events come back through the
 * controller: one makes the view show the popup, the other has it taken down and the pointer
 * cleared, after which a new request is accepted. load() must come first, as it sets up those
 * subscriptions.
 */
#include "app/modules/main/profile_section/mondrel/module.h"

#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "logging/logger.h"

namespace velkor::profile_section::mondrel_settings {

namespace {

using F = mondrel_popup::MondrelPopupFlowType;

const logging::Logger kLog{"profile-section-profile-module"};

}  // namespace

// The controller and the view receive *this while later members are still unset, so their
// constructors may keep the reference but not call back. The services are stored because the popup
// is built later, on request.
MondrelSettingsModule::MondrelSettingsModule(
    ProfileSectionInterface& delegate, core::EventEmitter& events,
    mondrel::MondrelService& mondrelService, settings::SettingsService& settingsService,
    network::NetworkService& networkService, privacy::PrivacyService& privacyService,
    accounts::AccountsService& accountsService,
    wallet_account::WalletAccountService& walletAccountService,
    keychain::KeychainService& keychainService)
    : delegate_(delegate),
      controller_(std::make_unique<MondrelSettingsController>(*this, events, walletAccountService)),
      view_(MondrelSettingsView::newView(*this)),
      viewVariant_(*view_),
      events_(events),
      mondrelService_(mondrelService),
      settingsService_(settingsService),
      networkService_(networkService),
      privacyService_(privacyService),
      accountsService_(accountsService),
      walletAccountService_(walletAccountService),
      keychainService_(keychainService) {}

MondrelSettingsModule::~MondrelSettingsModule() { dispose(); }

void MondrelSettingsModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  // Nothing may reach a page that is gone.
  controller_->dispose();
  if (mondrelSharedModule_ != nullptr) {
    // Moved to a local first: a call back into the page during the popup's dispose() then finds a
    // null member, and the popup is freed at the end of this block.
    std::unique_ptr<mondrel_popup::MondrelPopupModule> popup = std::move(mondrelSharedModule_);
    popup->dispose();
  }
}

void MondrelSettingsModule::load() {
  // Subscribes before the list is built, so that a card change arriving in between still reaches
  // the page.
  controller_->init();
  view_->load();
  buildMondrelList();
}

void MondrelSettingsModule::viewDidLoad() {
  // Must precede the report: the root's check reads isLoaded() on the spot and would otherwise
  // count this page as not loaded.
  moduleLoaded_ = true;
  delegate_.profileModuleDidLoad();
}

qml::QVariant MondrelSettingsModule::getMondrelSharedModule() {
  return mondrelSharedModule_ != nullptr ? mondrelSharedModule_->getModuleAsVariant()
                                         : qml::QVariant();
}

bool MondrelSettingsModule::createSharedMondrelModule() {
  if (isSharedMondrelModuleFlowRunning()) {
    kLog.info("mondrel shared module is still running");
    view_->emitSharedModuleBusy();
    return false;
  }
  // The identifier has to equal the one the controller filters by, or the popup's display and end
  // events would be dropped and the page would stay busy.
  mondrelSharedModule_ = mondrel_popup::MondrelPopupModule::newModule(
      *this, std::string(kMondrelSettingsIdentifier), events_, mondrelService_, &settingsService_,
      &networkService_, &privacyService_, &accountsService_, &walletAccountService_,
      &keychainService_);
  return mondrelSharedModule_ != nullptr;
}

// The uid is empty for flows that name no key pair. With an UnlockMondrel popup open, a
// RenameMondrel request emits the busy signal and returns before runFlow().
void MondrelSettingsModule::runPopupFlow(F flow, const std::string& keyUid) {
  // An open popup keeps its own flow: starting another one in it would
  // leave the card and the steps of the first one half done.
  if (!createSharedMondrelModule()) return;
  // A flow the popup cannot run ends inside this call and releases the popup.
  mondrelSharedModule_->runFlow(flow, keyUid);
}

// This request and those below differ just in the flow and in whether a key pair's uid goes with
// it.
void MondrelSettingsModule::runSetupMondrelPopup() { runPopupFlow(F::SetupNewMondrel); }

void MondrelSettingsModule::runCreateNewMondrelWithNewSeedPhrasePopup() {
  runPopupFlow(F::SetupNewMondrelNewSeedPhrase);
}

void MondrelSettingsModule::runImportOrRestoreViaSeedPhrasePopup() {
  runPopupFlow(F::SetupNewMondrelOldSeedPhrase);
}

void MondrelSettingsModule::runImportFromMondrelToAppPopup() { runPopupFlow(F::ImportFromMondrel); }

void MondrelSettingsModule::runUnlockMondrelPopupForMondrelWithUid(const std::string& keyUid) {
  runPopupFlow(F::UnlockMondrel, keyUid);
}

void MondrelSettingsModule::runDisplayMondrelContentPopup() {
  runPopupFlow(F::DisplayMondrelContent);
}

void MondrelSettingsModule::runFactoryResetPopup() { runPopupFlow(F::FactoryReset); }

void MondrelSettingsModule::runRenameMondrelPopup(const std::string& keyUid) {
  runPopupFlow(F::RenameMondrel, keyUid);
}

void MondrelSettingsModule::runChangePinPopup(const std::string& keyUid) {
  runPopupFlow(F::ChangeMondrelPin, keyUid);
}

void MondrelSettingsModule::runCreateBackupCopyOfAMondrelPopup(const std::string& keyUid) {
  runPopupFlow(F::CreateCopyOfAMondrel, keyUid);
}

void MondrelSettingsModule::runCreatePukPopup(const std::string& keyUid) {
  runPopupFlow(F::ChangeMondrelPuk, keyUid);
}

void MondrelSettingsModule::runCreateNewPairingCodePopup(const std::string& keyUid) {
  runPopupFlow(F::ChangePairingCode, keyUid);
}

void MondrelSettingsModule::onDisplayMondrelSharedModuleFlow() {
  view_->emitDisplayMondrelSharedModuleFlow();
}

void MondrelSettingsModule::onSharedMondreModuleFlowTerminated(bool /*lastStepInTheCurrentFlow*/) {
  // A second report for the same popup, or one raised from within ended->dispose(), finds null and
  // does nothing.
  if (mondrelSharedModule_ == nullptr) return;
  // Sent while the popup still exists and the member still points to it.
  view_->emitDestroyMondrelSharedModuleFlow();
  // The popup reports its end as its last act: it may go inside that call.
  std::unique_ptr<mondrel_popup::MondrelPopupModule> ended = std::move(mondrelSharedModule_);
  // The page already counts as free here, since the move emptied the member; the popup object
  // itself lives until this function returns.
  ended->dispose();
}

}  // namespace velkor::profile_section::mondrel_settings
