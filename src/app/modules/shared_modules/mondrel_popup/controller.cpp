#include "app/modules/shared_modules/mondrel_popup/controller.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/make_section_chat_active_args.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/accounts/accounts_events.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"mondrel-popup-controller"};
  return logger;
}

// The flows after which a proved PIN is used to bring the card in line with
// the wallet.
bool flowHandsOverACardSync(MondrelPopupFlowType flow) {
  using F = MondrelPopupFlowType;
  switch (flow) {
    case F::DisplayMondrelContent:
    case F::RenameMondrel:
    case F::ChangeMondrelPin:
    case F::ChangeMondrelPuk:
    case F::ChangePairingCode:
    case F::CreateCopyOfAMondrel:
      return true;
    default:
      return false;
  }
}

constexpr std::string_view kStartupHost = "SartupModule";

}  // namespace

MondrelPopupController::MondrelPopupController(MondrelPopupInterface& delegate,
                                               std::string uniqueIdentifier,
                                               core::EventEmitter& events,
                                               MondrelPopupServices services)
    : delegate_(&delegate),
      uniqueIdentifier_(std::move(uniqueIdentifier)),
      events_(events),
      services_(services) {}

MondrelPopupController::~MondrelPopupController() {
  detach();
  disconnectMondrelSyncSignal();
}

void MondrelPopupController::detach() noexcept {
  disconnectAll();
  delegate_ = nullptr;
}

void MondrelPopupController::init(bool fullConnect) {
  connectMondrelReponseSignal();
  std::weak_ptr<MondrelPopupController> weak = weak_from_this();
  connectionIds_.push_back(events_.onWithUUID(
      kSharedMondreModuleUserAuthenticated, [weak](const SharedMondreModuleArgs& payload) {
        const auto self = weak.lock();
        if (self == nullptr || payload.uniqueIdentifier != self->uniqueIdentifier_) {
          return;
        }
        self->connectMondrelReponseSignal();
        if (auto* module = self->delegate())
          module->onUserAuthenticated(payload.password, payload.pin);
      }));
  if (!fullConnect) return;
  connectionIds_.push_back(events_.onWithUUID(
      wallet_account::kEventNewMondrelSet, [weak](const wallet_account::MondrelArgs& payload) {
        const auto self = weak.lock();
        if (self == nullptr) return;
        self->tmpAddingMigratedKeypairSuccess_ = payload.success;
        if (auto* module = self->delegate()) module->onSecondaryActionClicked();
      }));
  connectionIds_.push_back(events_.onWithUUID(
      accounts::kConvertingProfileKeypair, [weak](const accounts::ConversionResultArgs& payload) {
        const auto self = weak.lock();
        if (self == nullptr) return;
        self->tmpConvertingProfileSuccess_ = payload.success;
        // Only a converted profile logs in with the card: until then the
        // keychain offer stays as the user left it.
        if (payload.success) {
          global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue("notNow");
        }
        if (auto* module = self->delegate()) module->onSecondaryActionClicked();
      }));
  connectionIds_.push_back(
      events_.onWithUUID(wallet_account::kEventTokensRebuilt,
                         [weak](const wallet_account::TokensPerAccountArgs& payload) {
                           const auto self = weak.lock();
                           if (self == nullptr) return;
                           if (auto* module = self->delegate())
                             module->onTokensRebuilt(payload.accountsTokens);
                         }));
}

void MondrelPopupController::disconnectAll() {
  disconnectMondrelReponseSignal();
  disconnectKeychainSignals();
  for (const auto& id : connectionIds_) events_.disconnect(id);
  connectionIds_.clear();
}

void MondrelPopupController::connectMondrelReponseSignal() {
  // One live subscription: a second would hand every answer over twice.
  disconnectMondrelReponseSignal();
  std::weak_ptr<MondrelPopupController> weak = weak_from_this();
  connectionMondrelResponse_ = events_.onWithUUID(
      mondrel::kMondrelResponse, [weak](const mondrel::MondrelResponseArgs& payload) {
        // Kept alive through the call: the host may release the popup inside.
        const auto self = weak.lock();
        if (self == nullptr || !self->responseConnected_) return;
        if (auto* module = self->delegate()) {
          module->onMondrelResponse(payload.flowType, payload.flowEvent);
        }
      });
  responseConnected_ = true;
}

void MondrelPopupController::disconnectMondrelReponseSignal() {
  if (!responseConnected_) return;
  responseConnected_ = false;
  events_.disconnect(connectionMondrelResponse_);
}

void MondrelPopupController::connectMondrelSyncSignal() {
  disconnectMondrelSyncSignal();
  std::weak_ptr<MondrelPopupController> weak = weak_from_this();
  connectionMondrelSyncTerminatedSignal_ =
      events_.onWithUUID(kSharedMondreModuleMondrelSyncTerminated, [weak] {
        const auto self = weak.lock();
        if (self == nullptr || !self->syncConnected_) return;
        self->disconnectMondrelSyncSignal();
        if (self->delegate() == nullptr) return;
        self->connectMondrelReponseSignal();
        self->finishFlowTermination();
      });
  syncConnected_ = true;
}

void MondrelPopupController::disconnectMondrelSyncSignal() {
  if (!syncConnected_) return;
  syncConnected_ = false;
  events_.disconnect(connectionMondrelSyncTerminatedSignal_);
}

void MondrelPopupController::connectKeychainSignals() {
  std::weak_ptr<MondrelPopupController> weak = weak_from_this();
  keychainConnectionIds_.push_back(events_.onWithUUID(
      keychain::kKeychainServiceSuccess, [weak](const keychain::KeychainServiceArgs& payload) {
        const auto self = weak.lock();
        if (self == nullptr) return;
        if (auto* module = self->delegate()) module->keychainObtainedDataSuccess(payload.data);
      }));
  keychainConnectionIds_.push_back(events_.onWithUUID(
      keychain::kKeychainServiceError, [weak](const keychain::KeychainServiceArgs& payload) {
        const auto self = weak.lock();
        if (self == nullptr) return;
        if (auto* module = self->delegate()) {
          module->keychainObtainedDataFailure(payload.errDescription, payload.errType);
        }
      }));
}

void MondrelPopupController::disconnectKeychainSignals() {
  for (const auto& id : keychainConnectionIds_) events_.disconnect(id);
}

void MondrelPopupController::terminateCurrentFlow(bool lastStepInTheCurrentFlow) {
  // Alive until the answer is out: the host releases the popup inside.
  const auto keepAlive = shared_from_this();
  ++terminationCount_;
  MondrelPopupInterface* module = delegate();
  // A sync shows no step: asking for its flow would only log a missing one.
  const MondrelPopupFlowType flow = module != nullptr && !tmpMondrelSyncingInProgress_
                                        ? module->getCurrentFlowType()
                                        : MondrelPopupFlowType::General;
  const bool onFailureStep = module != nullptr && isFailureStep(module->getCurrentStateType());
  cancelCurrentFlow();
  const mondrel::MondrelEvent event = getLastReceivedMondrelData().second;
  tmpFlowData_ = std::make_shared<SharedMondreModuleFlowTerminatedArgs>();
  tmpFlowData_->uniqueIdentifier = uniqueIdentifier_;
  tmpFlowData_->lastStepInTheCurrentFlow = lastStepInTheCurrentFlow;
  if (lastStepInTheCurrentFlow) {
    if (!event.generatedWalletAccount.publicKey.empty()) {
      tmpFlowData_->password = event.generatedWalletAccount.publicKey;
      tmpFlowData_->pin = tmpPin_;
      tmpFlowData_->keyUid = event.keyUid;
      tmpFlowData_->mondrelUid = event.instanceUID;
    } else {
      tmpFlowData_->password = tmpPassword_;
      tmpFlowData_->keyUid = global::GlobalSingleton::userProfile().getKeyUid();
    }
  }
  if (uniqueIdentifier_ == kStartupHost) {
    finishFlowTermination();
    return;
  }
  // A flow ended on a failure step proved nothing: its PIN may be the one the
  // card just refused.
  if (!tmpMondrelSyncingInProgress_ && flowHandsOverACardSync(flow) && !onFailureStep &&
      tmpPin_.size() == 6 && !event.keyUid.empty()) {
    auto request = std::make_shared<SharedMondreModuleArgs>();
    request->pin = tmpPin_;
    request->keyUid = event.keyUid;
    disconnectMondrelReponseSignal();
    connectMondrelSyncSignal();
    events_.emit(kSharedMondreModuleTryMondrelSync, std::move(request));
    return;
  }
  finishFlowTermination();
}

void MondrelPopupController::finishFlowTermination() {
  const auto keepAlive = shared_from_this();
  std::shared_ptr<SharedMondreModuleFlowTerminatedArgs> answer = std::move(tmpFlowData_);
  tmpFlowData_.reset();
  cleanTmpData();
  if (answer == nullptr) return;
  // The last act: the host may release the popup, and this controller's
  // owner, inside the emit.
  core::EventEmitter& bus = events_;
  bus.emit(kSharedMondreModuleFlowTerminated, std::move(answer));
}

void MondrelPopupController::cancelCurrentFlow() {
  if (!mondrelServiceApplicable()) return;
  services_.mondrelService.cancelCurrentFlow();
  std::this_thread::sleep_for(std::chrono::milliseconds(kCancelPauseMs));
}

std::pair<std::string, mondrel::MondrelEvent> MondrelPopupController::getLastReceivedMondrelData()
    const {
  return services_.mondrelService.getLastReceivedMondrelData();
}

void MondrelPopupController::cleanReceivedMondrelData() {
  services_.mondrelService.cleanReceivedMondrelData();
}

void MondrelPopupController::cleanTmpData() {
  tmpKeyUidWhichIsBeingAuthenticating_.clear();
  tmpKeyUidWhichIsBeingSyncing_.clear();
  tmpAddingMigratedKeypairSuccess_ = false;
  tmpConvertingProfileSuccess_ = false;
  tmpCardMetadata_ = {};
  tmpMondrelCopyCardMetadata_ = {};
  setContainsMetadata(false);
  setPin("");
  setPinMatch(false);
  setPuk("");
  setPukMatch(false);
  setPukValid(false);
  setPassword("");
  setPairingCode("");
  setSelectedKeyPair(false, {}, {});
  setSeedPhrase("");
  setUsePinFromBiometrics(false);
  setOfferToStoreUpdatedPinToKeychain(false);
  setMondrelUid("");
  setPinForMondrelCopy("");
  setDestinationMondrelUid("");
}

void MondrelPopupController::readyToDisplayPopup() {
  auto args = std::make_shared<SharedMondreModuleBaseArgs>();
  args->uniqueIdentifier = uniqueIdentifier_;
  events_.emit(kSharedMondreModuleDisplayPopup, std::move(args));
}

void MondrelPopupController::authenticateUser(const std::string& keyUid) {
  disconnectMondrelReponseSignal();
  auto args = std::make_shared<SharedMondreModuleAuthenticationArgs>();
  args->uniqueIdentifier = uniqueIdentifier_;
  args->keyUid = keyUid;
  events_.emit(kSharedMondreModuleAuthenticateUser, std::move(args));
}

void MondrelPopupController::switchToWalletSection() {
  auto args = std::make_shared<global::MakeSectionChatActiveArgs>();
  args->sectionId = "wallet";
  events_.emit(global::kMakeSectionChatActive, std::move(args));
}

void MondrelPopupController::runSharedModuleFlow(MondrelPopupFlowType flow,
                                                 const std::string& keyUid) {
  if (auto* module = delegate()) module->runFlow(flow, keyUid);
}

std::string MondrelPopupController::getMondrelData() const {
  auto* module = delegate();
  return module != nullptr ? module->getMondrelData() : std::string{};
}

void MondrelPopupController::setMondrelData(const std::string& data) {
  if (auto* module = delegate()) module->setMondrelData(data);
}

void MondrelPopupController::setRemainingAttempts(std::int64_t value) {
  if (auto* module = delegate()) module->setRemainingAttempts(value);
}

void MondrelPopupController::setKeyPairForProcessing(
    const std::shared_ptr<shared_models::KeyPairItem>& item) {
  if (auto* module = delegate()) module->setKeyPairForProcessing(item);
}

std::shared_ptr<shared_models::KeyPairItem> MondrelPopupController::getKeyPairForProcessing()
    const {
  auto* module = delegate();
  return module != nullptr ? module->getKeyPairForProcessing() : nullptr;
}

void MondrelPopupController::prepareKeyPairForProcessing(const std::string& keyUid) {
  if (auto* module = delegate()) module->prepareKeyPairForProcessing(keyUid, "");
}

std::shared_ptr<shared_models::KeyPairItem> MondrelPopupController::getKeyPairHelper() const {
  auto* module = delegate();
  return module != nullptr ? module->getKeyPairHelper() : nullptr;
}

void MondrelPopupController::setSeedPhrase(const std::string& value) {
  tmpSeedPhrase_ = value;
  std::int64_t parts = 1;
  for (const char c : value) {
    if (c == ' ') ++parts;
  }
  tmpSeedPhraseLength_ = parts;
}

void MondrelPopupController::setMetadataFromMondrel(const mondrel::CardMetadata& metadata) {
  tmpCardMetadata_ = metadata;
  if (auto* module = delegate()) module->updateKeyPairForProcessing(metadata);
}

void MondrelPopupController::setMetadataForMondrelCopy(const mondrel::CardMetadata& metadata) {
  tmpMondrelCopyCardMetadata_ = metadata;
  setMetadataFromMondrel(metadata);
}

void MondrelPopupController::setMetadataForMondrelImport(const mondrel::CardMetadata& metadata) {
  tmpMondrelImportCardMetadata_ = metadata;
  if (auto* module = delegate()) module->updateKeyPairHelper(metadata);
}

void MondrelPopupController::setSelectedKeyPair(bool isProfile,
                                                const std::vector<std::string>& walletPaths,
                                                const wallet_account::MondrelDto& mondrel) {
  if (walletPaths.size() != mondrel.accountsAddresses.size()) {
    log().error("selected keypair has different number of paths and addresses");
    return;
  }
  tmpSelectedKeyPairIsProfile_ = isProfile;
  tmpSelectedKeyPairWalletPaths_ = walletPaths;
  tmpSelectedMondrelDto_ = mondrel;
}

void MondrelPopupController::setSelectedKeypairAsKeyPairForProcessing() {
  mondrel::CardMetadata metadata;
  metadata.name = tmpSelectedMondrelDto_.mondrelName;
  for (std::size_t i = 0; i < tmpSelectedKeyPairWalletPaths_.size(); ++i) {
    mondrel::CardWalletAccount account;
    account.path = tmpSelectedKeyPairWalletPaths_[i];
    account.address = tmpSelectedMondrelDto_.accountsAddresses[i];
    metadata.walletAccounts.push_back(account);
  }
  if (auto* module = delegate()) module->updateKeyPairForProcessing(metadata);
}

}  // namespace velkor::mondrel_popup
