#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app_service/service/mondrel/dto/card_metadata.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/wallet_account/service.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::shared_models {
class KeyPairItem;
}

namespace velkor::mondrel_popup {

using shared::unimplemented;

// The module that opened the popup and owns it. The popup reports to its
// host over the event bus only (display and flow-terminated events carrying
// the host's identifier), so the host needs no operation here.
class MondrelPopupDelegateInterface {
 public:
  MondrelPopupDelegateInterface() = default;
  MondrelPopupDelegateInterface(const MondrelPopupDelegateInterface&) = delete;
  MondrelPopupDelegateInterface& operator=(const MondrelPopupDelegateInterface&) = delete;
  virtual ~MondrelPopupDelegateInterface() = default;
};

// How hosts, the popup's view and its controller reach the popup module.
// Every operation of this base fails with ValueError; the module provides
// them all. GUI thread only.
class MondrelPopupInterface {
 public:
  using KeyPairItemPtr = std::shared_ptr<shared_models::KeyPairItem>;

  MondrelPopupInterface() = default;
  MondrelPopupInterface(const MondrelPopupInterface&) = delete;
  MondrelPopupInterface& operator=(const MondrelPopupInterface&) = delete;
  virtual ~MondrelPopupInterface() = default;

  // Releases the view, its variant and the controller at once; what runs
  // inside the popup's own call chain stays usable until that returns.
  virtual void dispose() noexcept {}
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  [[nodiscard]] virtual MondrelPopupFlowType getCurrentFlowType() { unimplemented(); }
  // NoState while no step is shown.
  [[nodiscard]] virtual MondrelPopupStateType getCurrentStateType() { unimplemented(); }
  [[nodiscard]] virtual std::string getMondrelData() { unimplemented(); }
  virtual void setMondrelData(const std::string& /*value*/) { unimplemented(); }
  virtual void setRemainingAttempts(std::int64_t /*value*/) { unimplemented(); }
  virtual void onBackActionClicked() { unimplemented(); }
  virtual void onPrimaryActionClicked() { unimplemented(); }
  virtual void onSecondaryActionClicked() { unimplemented(); }
  virtual void onCancelActionClicked() { unimplemented(); }
  virtual void onMondrelResponse(const std::string& /*mondrelFlowType*/,
                                 const mondrel::MondrelEvent& /*mondrelEvent*/) {
    unimplemented();
  }
  virtual void runFlow(MondrelPopupFlowType /*flowToRun*/, const std::string& /*keyUid*/ = {}) {
    unimplemented();
  }
  virtual void setPin(const std::string& /*value*/) { unimplemented(); }
  virtual void setPuk(const std::string& /*value*/) { unimplemented(); }
  virtual void setPassword(const std::string& /*value*/) { unimplemented(); }
  [[nodiscard]] virtual std::string getNameFromMondrel() { unimplemented(); }
  virtual void setPairingCode(const std::string& /*value*/) { unimplemented(); }
  [[nodiscard]] virtual bool checkRepeatedMondrelPinWhileTyping(const std::string& /*pin*/) {
    unimplemented();
  }
  [[nodiscard]] virtual bool checkRepeatedMondrelPukWhileTyping(const std::string& /*puk*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getMnemonic() { unimplemented(); }
  virtual void setSeedPhrase(const std::string& /*value*/) { unimplemented(); }
  [[nodiscard]] virtual std::string getSeedPhrase() { unimplemented(); }
  [[nodiscard]] virtual bool validSeedPhrase(const std::string& /*value*/) { unimplemented(); }
  // The word check of a shown seed phrase: whether `word` is the phrase's
  // word at `index` (from 0), and how many words it has.
  [[nodiscard]] virtual bool checkSeedPhraseWord(std::int64_t /*index*/,
                                                 const std::string& /*word*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::int64_t getSeedPhraseWordCount() { unimplemented(); }
  virtual void setSelectedKeyPair(const KeyPairItemPtr& /*item*/) { unimplemented(); }
  [[nodiscard]] virtual KeyPairItemPtr getKeyPairForProcessing() { unimplemented(); }
  [[nodiscard]] virtual KeyPairItemPtr getKeyPairHelper() { unimplemented(); }
  virtual void updateKeyPairForProcessing(const mondrel::CardMetadata& /*cardMetadata*/) {
    unimplemented();
  }
  virtual void updateKeyPairHelper(const mondrel::CardMetadata& /*cardMetadata*/) {
    unimplemented();
  }
  virtual void setKeyPairForProcessing(const KeyPairItemPtr& /*item*/) { unimplemented(); }
  virtual void prepareKeyPairForProcessing(const std::string& /*keyUid*/,
                                           const std::string& /*mondrelUid*/ = {}) {
    unimplemented();
  }
  [[nodiscard]] virtual bool migratingProfileKeyPair() { unimplemented(); }
  [[nodiscard]] virtual std::string getSigningPhrase() { unimplemented(); }
  virtual void onUserAuthenticated(const std::string& /*password*/, const std::string& /*pin*/) {
    unimplemented();
  }
  virtual void keychainObtainedDataFailure(const std::string& /*errorDescription*/,
                                           const std::string& /*errorType*/) {
    unimplemented();
  }
  virtual void keychainObtainedDataSuccess(const std::string& /*data*/) { unimplemented(); }
  virtual void syncMondrelBasedOnAppState(const std::string& /*keyUid*/,
                                          const std::string& /*pin*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getPin() { unimplemented(); }
  virtual void onTokensRebuilt(
      const std::vector<std::pair<std::string, std::vector<wallet_account::WalletTokenDto>>>&
      /*accountsTokens*/) {
    unimplemented();
  }
};

}  // namespace velkor::mondrel_popup
