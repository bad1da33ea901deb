#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state.h"
#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::mondrel_popup {

class MondrelPopupView;

// The shared smart-card popup: runs one smart-card flow for the host that
// opened it, walking the steps of its state machine, and always announces the
// end of the flow under the host's identifier. Owned by its host, which
// usually releases it from inside that announcement: everything the running
// call still needs (controller, steps) is held by that call until it returns.
// GUI thread only.
class MondrelPopupModule final : public MondrelPopupInterface {
 public:
  // Every service but the smart-card one may be null; none is owned.
  [[nodiscard]] static std::unique_ptr<MondrelPopupModule> newModule(
      MondrelPopupDelegateInterface& delegate, const std::string& uniqueIdentifier,
      core::EventEmitter& events, mondrel::MondrelService& mondrelService,
      settings::SettingsService* settingsService, network::NetworkService* networkService,
      privacy::PrivacyService* privacyService, accounts::AccountsService* accountsService,
      wallet_account::WalletAccountService* walletAccountService,
      keychain::KeychainService* keychainService);

  MondrelPopupModule(MondrelPopupDelegateInterface& delegate, const std::string& uniqueIdentifier,
                     core::EventEmitter& events, MondrelPopupServices services);
  ~MondrelPopupModule() override;

  void dispose() noexcept override;
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  [[nodiscard]] MondrelPopupFlowType getCurrentFlowType() override;
  [[nodiscard]] MondrelPopupStateType getCurrentStateType() override;
  [[nodiscard]] std::string getMondrelData() override;
  void setMondrelData(const std::string& value) override;
  void setRemainingAttempts(std::int64_t value) override;
  void onBackActionClicked() override;
  void onPrimaryActionClicked() override;
  void onSecondaryActionClicked() override;
  void onCancelActionClicked() override;
  void onMondrelResponse(const std::string& mondrelFlowType,
                         const mondrel::MondrelEvent& mondrelEvent) override;
  void runFlow(MondrelPopupFlowType flowToRun, const std::string& keyUid = {}) override;
  void setPin(const std::string& value) override;
  void setPuk(const std::string& value) override;
  void setPassword(const std::string& value) override;
  [[nodiscard]] std::string getNameFromMondrel() override;
  void setPairingCode(const std::string& value) override;
  [[nodiscard]] bool checkRepeatedMondrelPinWhileTyping(const std::string& pin) override;
  [[nodiscard]] bool checkRepeatedMondrelPukWhileTyping(const std::string& puk) override;
  [[nodiscard]] std::string getMnemonic() override;
  void setSeedPhrase(const std::string& value) override;
  [[nodiscard]] std::string getSeedPhrase() override;
  [[nodiscard]] bool validSeedPhrase(const std::string& value) override;
  [[nodiscard]] bool checkSeedPhraseWord(std::int64_t index, const std::string& word) override;
  [[nodiscard]] std::int64_t getSeedPhraseWordCount() override;
  void setSelectedKeyPair(const KeyPairItemPtr& item) override;
  [[nodiscard]] KeyPairItemPtr getKeyPairForProcessing() override;
  [[nodiscard]] KeyPairItemPtr getKeyPairHelper() override;
  void updateKeyPairForProcessing(const mondrel::CardMetadata& cardMetadata) override;
  void updateKeyPairHelper(const mondrel::CardMetadata& cardMetadata) override;
  void setKeyPairForProcessing(const KeyPairItemPtr& item) override;
  void prepareKeyPairForProcessing(const std::string& keyUid,
                                   const std::string& mondrelUid = {}) override;
  [[nodiscard]] bool migratingProfileKeyPair() override;
  [[nodiscard]] std::string getSigningPhrase() override;
  void onUserAuthenticated(const std::string& password, const std::string& pin) override;
  void keychainObtainedDataFailure(const std::string& errorDescription,
                                   const std::string& errorType) override;
  void keychainObtainedDataSuccess(const std::string& data) override;
  void syncMondrelBasedOnAppState(const std::string& keyUid, const std::string& pin) override;
  [[nodiscard]] std::string getPin() override;
  void onTokensRebuilt(
      const std::vector<std::pair<std::string, std::vector<wallet_account::WalletTokenDto>>>&
          accountsTokens) override;

  // Runs once: clears the card's last answer and subscribes the controller.
  void init(bool fullConnect);
  void prepareKeyPairItemForAuthentication(const std::string& keyUid);
  void reEvaluateKeyPairForProcessing(MondrelPopupFlowType currFlowType,
                                      MondrelPopupStateType currStateType);
  // One card answer of a card sync (the module was built for the sync).
  void handleMondrelSyncing();

  [[nodiscard]] MondrelPopupDelegateInterface& delegate() const { return delegate_; }
  [[nodiscard]] MondrelPopupView* view() const { return view_.get(); }
  [[nodiscard]] MondrelPopupController* controller() const { return controller_.get(); }
  [[nodiscard]] bool initialized() const { return initialized_; }

 private:
  enum class Action { Back, Primary, Secondary };

  void runAction(Action action);
  void preActionActivities(MondrelPopupFlowType currFlowType, MondrelPopupStateType currStateType);
  void preStateActivities(MondrelPopupFlowType currFlowType, MondrelPopupStateType nextStateType);
  // A key pair item built from the wallet's key pairs for the key uid (an
  // empty item, logged with `errorText`, when none matches).
  [[nodiscard]] KeyPairItemPtr lookUpKeyPair(const std::string& keyUid, const char* errorText);
  bool updateKeyPairItemIfDataAreKnown(const std::string& address,
                                       shared_models::KeyPairItem& item);
  [[nodiscard]] std::pair<KeyPairItemPtr, bool> buildKeyPairItemBasedOnCardMetadata(
      const mondrel::CardMetadata& cardMetadata);
  void holdReadingState(MondrelPopupFlowType flow);
  // The phrase the user writes down in a setup flow; empty in any other.
  [[nodiscard]] std::string phraseToWriteDown();
  void installState(const MondrelPopupStatePtr& state);

  MondrelPopupDelegateInterface& delegate_;
  std::shared_ptr<MondrelPopupView> view_;
  qml::QVariant viewVariant_;
  std::shared_ptr<MondrelPopupController> controller_;
  bool initialized_ = false;
  MondrelPopupStatePtr tmpLocalState_;
  bool authenticationPopupIsAlreadyRunning_ = false;
  // Turns false when the module goes; a call that may have ended the flow
  // checks it before it touches the module again.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor::mondrel_popup
