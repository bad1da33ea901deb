#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::shared_models {
class KeyPairItem;
class KeyPairModel;
}  // namespace velkor::shared_models

namespace velkor::mondrel_popup {

class MondrelPopupInterface;
class MondrelPopupStateWrapper;

// What the popup's screens bind to ("mondrelSharedModule" of each host): the
// current step (wrapped), the key pair the flow works on and a helper one,
// the key pairs to pick from, the predefined-data text, the attempts left
// and whether the popup is disabled while an action runs. Objects it shows
// are made once and updated in place. Slots pass input on to the module;
// the module calls the setters. Owned by the popup module. GUI thread only.
class MondrelPopupView : public qml::Bridged<MondrelPopupView> {
 public:
  using KeyPairItemPtr = std::shared_ptr<shared_models::KeyPairItem>;

  // The name is spelt so on purpose: the screens listen for it.
  static constexpr std::string_view kDiablePopupChanged = "diablePopupChanged";
  static constexpr std::string_view kMondrelDataChanged = "mondrelDataChanged";
  static constexpr std::string_view kRemainingAttemptsChanged = "remainingAttemptsChanged";
  static constexpr std::string_view kKeyPairModelChanged = "keyPairModelChanged";

  explicit MondrelPopupView(MondrelPopupInterface& delegate);
  ~MondrelPopupView() override;

  [[nodiscard]] static const qml::BridgedType<MondrelPopupView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MondrelPopupView> newView(MondrelPopupInterface& delegate);
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }
  void setup() override;
  // Releases the wrapper, the models and items with their variants, then
  // itself; the slots reach nobody afterwards.
  void release() noexcept;

  // ---- for the module ------------------------------------------------------
  [[nodiscard]] MondrelPopupStatePtr currentStateObj() const;
  void setDisablePopup(bool value);
  void setCurrentState(MondrelPopupStatePtr state);
  void setRemainingAttempts(std::int64_t value);
  void setKeyPairForProcessing(const KeyPairItemPtr& item);
  void setKeyPairHelper(const KeyPairItemPtr& item);
  void setLockedPropForKeyPairForProcessing(bool locked);
  void setKeyPairStoredOnMondrelIsKnown(bool value) { keyPairStoredOnMondrelIsKnown_ = value; }
  void createKeyPairModel(const std::vector<KeyPairItemPtr>& items);
  [[nodiscard]] KeyPairItemPtr getKeyPairForProcessing() const { return keyPairForProcessing_; }
  [[nodiscard]] KeyPairItemPtr getKeyPairHelper() const { return keyPairHelper_; }
  [[nodiscard]] MondrelPopupStateWrapper* stateWrapper() const { return currentState_.get(); }

  // ---- QML slots -----------------------------------------------------------
  [[nodiscard]] bool getDisablePopup() const { return disablePopup_; }
  [[nodiscard]] qml::QVariant getCurrentState() const { return currentStateVariant_; }
  void setMondrelData(const std::string& value);
  [[nodiscard]] std::string getMondrelData() const { return mondrelData_; }
  [[nodiscard]] std::int64_t getRemainingAttempts() const { return remainingAttempts_; }
  void onBackActionClicked();
  void onCancelActionClicked();
  void onPrimaryActionClicked();
  void onSecondaryActionClicked();
  [[nodiscard]] qml::QVariant getKeyPairModel() const;
  void setSelectedKeyPair(const std::string& keyUid);
  [[nodiscard]] bool getKeyPairStoredOnMondrelIsKnown() const {
    return keyPairStoredOnMondrelIsKnown_;
  }
  [[nodiscard]] qml::QVariant getKeyPairForProcessingAsVariant() const;
  [[nodiscard]] qml::QVariant getKeyPairHelperAsVariant() const;
  void setPin(const std::string& value);
  void setPuk(const std::string& value);
  void setPassword(const std::string& value);
  [[nodiscard]] std::string getNameFromMondrel() const;
  void setPairingCode(const std::string& value);
  [[nodiscard]] bool checkRepeatedMondrelPinWhileTyping(const std::string& pin);
  [[nodiscard]] bool checkRepeatedMondrelPukWhileTyping(const std::string& puk);
  [[nodiscard]] std::string getMnemonic() const;
  void setSeedPhrase(const std::string& value);
  [[nodiscard]] std::string getSeedPhrase() const;
  [[nodiscard]] bool validSeedPhrase(const std::string& value) const;
  [[nodiscard]] bool checkSeedPhraseWord(std::int64_t index, const std::string& word) const;
  [[nodiscard]] std::int64_t getSeedPhraseWordCount() const;
  [[nodiscard]] bool migratingProfileKeyPair() const;
  [[nodiscard]] std::string getSigningPhrase() const;

 private:
  MondrelPopupInterface* delegate_;
  bool disablePopup_ = false;
  std::shared_ptr<MondrelPopupStateWrapper> currentState_;
  qml::QVariant currentStateVariant_;
  std::shared_ptr<shared_models::KeyPairModel> keyPairModel_;
  qml::QVariant keyPairModelVariant_;
  bool keyPairStoredOnMondrelIsKnown_ = false;
  KeyPairItemPtr keyPairHelper_;
  qml::QVariant keyPairHelperVariant_;
  KeyPairItemPtr keyPairForProcessing_;
  qml::QVariant keyPairForProcessingVariant_;
  std::string mondrelData_;
  std::int64_t remainingAttempts_ = -1;
};

}  // namespace velkor::mondrel_popup
