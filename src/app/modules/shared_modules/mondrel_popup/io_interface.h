#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// What an operation the popup does not provide raises.
class ValueError : public std::logic_error {
 public:
  ValueError() : std::logic_error("No implementation available") {}
};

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
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { throw ValueError(); }
  [[nodiscard]] virtual MondrelPopupFlowType getCurrentFlowType() { throw ValueError(); }
  // NoState while no step is shown.
  [[nodiscard]] virtual MondrelPopupStateType getCurrentStateType() { throw ValueError(); }
  [[nodiscard]] virtual std::string getMondrelData() { throw ValueError(); }
  virtual void setMondrelData(const std::string& /*value*/) { throw ValueError(); }
  virtual void setRemainingAttempts(std::int64_t /*value*/) { throw ValueError(); }
  virtual void onBackActionClicked() { throw ValueError(); }
  virtual void onPrimaryActionClicked() { throw ValueError(); }
  virtual void onSecondaryActionClicked() { throw ValueError(); }
  virtual void onCancelActionClicked() { throw ValueError(); }
  virtual void onMondrelResponse(const std::string& /*mondrelFlowType*/,
                                 const mondrel::MondrelEvent& /*mondrelEvent*/) {
    throw ValueError();
  }
  virtual void runFlow(MondrelPopupFlowType /*flowToRun*/, const std::string& /*keyUid*/ = {}) {
    throw ValueError();
  }
  virtual void setPin(const std::string& /*value*/) { throw ValueError(); }
  virtual void setPuk(const std::string& /*value*/) { throw ValueError(); }
  virtual void setPassword(const std::string& /*value*/) { throw ValueError(); }
  [[nodiscard]] virtual std::string getNameFromMondrel() { throw ValueError(); }
  virtual void setPairingCode(const std::string& /*value*/) { throw ValueError(); }
  [[nodiscard]] virtual bool checkRepeatedMondrelPinWhileTyping(const std::string& /*pin*/) {
    throw ValueError();
  }
  [[nodiscard]] virtual bool checkRepeatedMondrelPukWhileTyping(const std::string& /*puk*/) {
    throw ValueError();
  }
  [[nodiscard]] virtual std::string getMnemonic() { throw ValueError(); }
  virtual void setSeedPhrase(const std::string& /*value*/) { throw ValueError(); }
  [[nodiscard]] virtual std::string getSeedPhrase() { throw ValueError(); }
  [[nodiscard]] virtual bool validSeedPhrase(const std::string& /*value*/) { throw ValueError(); }
  // The word check of a shown seed phrase: whether `word` is the phrase's
  // word at `index` (from 0), and how many words it has.
  [[nodiscard]] virtual bool checkSeedPhraseWord(std::int64_t /*index*/,
                                                 const std::string& /*word*/) {
    throw ValueError();
  }
  [[nodiscard]] virtual std::int64_t getSeedPhraseWordCount() { throw ValueError(); }
  virtual void setSelectedKeyPair(const KeyPairItemPtr& /*item*/) { throw ValueError(); }
  [[nodiscard]] virtual KeyPairItemPtr getKeyPairForProcessing() { throw ValueError(); }
  [[nodiscard]] virtual KeyPairItemPtr getKeyPairHelper() { throw ValueError(); }
  virtual void updateKeyPairForProcessing(const mondrel::CardMetadata& /*cardMetadata*/) {
    throw ValueError();
  }
  virtual void updateKeyPairHelper(const mondrel::CardMetadata& /*cardMetadata*/) {
    throw ValueError();
  }
  virtual void setKeyPairForProcessing(const KeyPairItemPtr& /*item*/) { throw ValueError(); }
  virtual void prepareKeyPairForProcessing(const std::string& /*keyUid*/,
                                           const std::string& /*mondrelUid*/ = {}) {
    throw ValueError();
  }
  [[nodiscard]] virtual bool migratingProfileKeyPair() { throw ValueError(); }
  [[nodiscard]] virtual std::string getSigningPhrase() { throw ValueError(); }
  virtual void onUserAuthenticated(const std::string& /*password*/, const std::string& /*pin*/) {
    throw ValueError();
  }
  virtual void keychainObtainedDataFailure(const std::string& /*errorDescription*/,
                                           const std::string& /*errorType*/) {
    throw ValueError();
  }
  virtual void keychainObtainedDataSuccess(const std::string& /*data*/) { throw ValueError(); }
  virtual void syncMondrelBasedOnAppState(const std::string& /*keyUid*/,
                                          const std::string& /*pin*/) {
    throw ValueError();
  }
  [[nodiscard]] virtual std::string getPin() { throw ValueError(); }
  virtual void onTokensRebuilt(
      const std::vector<std::pair<std::string, std::vector<wallet_account::WalletTokenDto>>>&
      /*accountsTokens*/) {
    throw ValueError();
  }
};

}  // namespace velkor::mondrel_popup
