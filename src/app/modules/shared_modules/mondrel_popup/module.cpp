#include "app/modules/shared_modules/mondrel_popup/module.h"

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/mondrel/dto/response_types.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

namespace {

// The popup writes under its host's topic; its hosts so far are the startup
// and main modules, whose topic is the app controller's.
const logging::Logger& log() {
  static const logging::Logger logger{"app-controller"};
  return logger;
}

const char* stepName(MondrelPopupModule::Step step) {
  switch (step) {
    case MondrelPopupModule::Step::Idle:
      return "";
    case MondrelPopupModule::Step::Confirm:
      return "confirm";
    case MondrelPopupModule::Step::Working:
      return "working";
    case MondrelPopupModule::Step::InsertCard:
      return "insertCard";
    case MondrelPopupModule::Step::Ended:
      return "ended";
  }
  return "";
}

// The card's reply as the popup shows it: the step and its result code.
std::string describe(const std::string& responseType, const mondrel::MondrelEvent& event) {
  return event.error.empty() ? responseType : responseType + ": " + event.error;
}

}  // namespace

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

MondrelPopupModule::MondrelPopupModule(MondrelPopupDelegateInterface& delegate,
                                       const std::string& uniqueIdentifier,
                                       core::EventEmitter& events, MondrelPopupServices services)
    : delegate_(delegate),
      view_(MondrelPopupView::newView(*this)),
      viewVariant_(*view_),
      controller_(
          std::make_shared<MondrelPopupController>(*this, uniqueIdentifier, events, services)) {
  controller_->init();
}

MondrelPopupModule::~MondrelPopupModule() { dispose(); }

void MondrelPopupModule::dispose() noexcept {
  if (view_ == nullptr) return;
  view_->detach();
  view_->dispose();
  view_.reset();
  viewVariant_.dispose();
  controller_->dispose();
  controller_.reset();
}

void MondrelPopupModule::setStep(Step step, const std::string& cardReply) {
  step_ = step;
  if (view_ != nullptr) view_->setState(stepName(step), cardReply);
}

void MondrelPopupModule::runFlow(MondrelPopupFlowType flowToRun, const std::string& keyUid,
                                 const std::string& /*bip44Path*/, const std::string& /*txHash*/) {
  if (view_ == nullptr) return;
  if (step_ != Step::Idle) {
    log().error("a popup flow is already running", {{"flow", static_cast<int>(flow_)}});
    return;
  }
  flow_ = flowToRun;
  keyUid_ = keyUid;
  view_->setFlowType(flowToRun);
  if (flowToRun == MondrelPopupFlowType::Authentication) {
    // The password road: the accounts service checks what the user types.
    // A card's PIN road is not built yet.
    setStep(Step::Confirm);
    controller_->emitDisplayPopup();
    return;
  }
  if (flowToRun != MondrelPopupFlowType::FactoryReset) {
    // A host waits for the end of every flow it opens (and ignores the card
    // meanwhile): a flow this popup cannot run ends at once.
    log().error("popup flow not supported", {{"flow", static_cast<int>(flowToRun)}});
    terminate(false, "");
    return;
  }
  setStep(Step::Confirm);
  controller_->emitDisplayPopup();
}

void MondrelPopupModule::onAuthenticate(const std::string& password) {
  if (step_ != Step::Confirm || flow_ != MondrelPopupFlowType::Authentication) return;
  if (!controller_->verifyPassword(password)) {
    setStep(Step::Confirm, "wrong password");
    return;
  }
  setStep(Step::Ended);
  terminate(true, "", password);
}

void MondrelPopupModule::syncMondrelBasedOnAppState(const std::string& keyUid,
                                                    const std::string& /*pin*/) {
  if (view_ == nullptr || step_ != Step::Idle) return;
  keyUid_ = keyUid;
  // Nothing to bring in step yet: the sync ends at once, so the host lets
  // go of this popup.
  terminate(false, "");
}

void MondrelPopupModule::onConfirm() {
  if (step_ != Step::Confirm || flow_ != MondrelPopupFlowType::FactoryReset) return;
  setStep(Step::Working);
  controller_->runFactoryReset();
}

void MondrelPopupModule::onCancel() {
  if (step_ == Step::Idle || step_ == Step::Ended) return;
  // Our own card flow must not go on wiping after the popup is gone.
  if (step_ == Step::Working || step_ == Step::InsertCard) controller_->cancelCurrentFlow();
  terminate(false, "");
}

void MondrelPopupModule::onMondrelResponse(const std::string& responseType,
                                           const mondrel::MondrelEvent& event) {
  // Before the confirmation the host's own card flow may still answer:
  // that is not ours.
  if (step_ != Step::Working && step_ != Step::InsertCard) return;
  namespace rt = mondrel::response_type;
  const std::string reply = describe(responseType, event);
  const std::string mondrelUid =
      event.instanceUID.empty() ? event.applicationInfo.instanceUID : event.instanceUID;
  if (responseType == rt::kFlowResult) {
    // Only "ok" is a wipe; every other result (no reader, a failed card
    // command) leaves the card as it was.
    const bool done = event.error == mondrel::result_code::kOk;
    if (!done) log().error("factory reset failed", {{"error", event.error}});
    setStep(Step::Ended, reply);
    terminate(done, mondrelUid);
    return;
  }
  if (responseType == rt::kInsertCard || responseType == rt::kSwapCard) {
    // The flow waits for a (usable) card; the user may insert one or cancel.
    setStep(Step::InsertCard, reply);
    return;
  }
  if (responseType == rt::kCardInserted) {
    setStep(Step::Working, reply);
    return;
  }
  // The reset asks for nothing; a flow that wants input the popup cannot
  // give would wait forever, so it ends here.
  log().error("unexpected card response during factory reset", {{"type", responseType}});
  controller_->cancelCurrentFlow();
  setStep(Step::Ended, reply);
  terminate(false, mondrelUid);
}

void MondrelPopupModule::terminate(bool done, const std::string& mondrelUid,
                                   const std::string& password) {
  step_ = Step::Ended;
  // Kept alive through the emit: the host releases this module inside it.
  const auto controller = controller_;
  const std::string keyUid = keyUid_;
  controller->emitFlowTerminated(done, keyUid, mondrelUid, password);
}

}  // namespace velkor::mondrel_popup
