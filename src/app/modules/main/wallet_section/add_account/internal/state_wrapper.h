#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/wallet_section/add_account/internal/state.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::add_account {

// Holds the dialog's current state for QML: tells which screen to show and
// turns QML's button presses into its six action signals (the view hears
// them queued). Owned by the dialog's view; GUI thread only.
class AddAccountStateWrapper : public qml::Bridged<AddAccountStateWrapper> {
 public:
  static constexpr std::string_view kStateWrapperChanged = "stateWrapperChanged";
  static constexpr std::string_view kBackActionClicked = "backActionClicked";
  static constexpr std::string_view kCancelActionClicked = "cancelActionClicked";
  static constexpr std::string_view kPrimaryActionClicked = "primaryActionClicked";
  static constexpr std::string_view kSecondaryActionClicked = "secondaryActionClicked";
  static constexpr std::string_view kTertiaryActionClicked = "tertiaryActionClicked";
  static constexpr std::string_view kQuaternaryActionClicked = "quaternaryActionClicked";

  [[nodiscard]] static const qml::BridgedType<AddAccountStateWrapper>& bridgedType();
  [[nodiscard]] static std::shared_ptr<AddAccountStateWrapper> newStateWrapper();

  void setStateObj(AddAccountStatePtr state);
  [[nodiscard]] const AddAccountStatePtr& getStateObj() const { return stateObj_; }
  void dispose() noexcept { qml::QObject::dispose(); }

  [[nodiscard]] std::string getStateType() const;
  [[nodiscard]] bool getDisplayBackButton() const;
  void doBackAction() const { emitSignal(kBackActionClicked); }
  void doCancelAction() const { emitSignal(kCancelActionClicked); }
  void doPrimaryAction() const { emitSignal(kPrimaryActionClicked); }
  void doSecondaryAction() const { emitSignal(kSecondaryActionClicked); }
  void doTertiaryAction() const { emitSignal(kTertiaryActionClicked); }
  void doQuaternaryAction() const { emitSignal(kQuaternaryActionClicked); }

 private:
  AddAccountStatePtr stateObj_;
};

using AddAccountStateWrapperPtr = std::shared_ptr<AddAccountStateWrapper>;

}  // namespace velkor::add_account
