#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::mondrel_popup {

// What QML reads of the popup's current step ("currentState"): its flow and
// step names and whether it has a back button, plus the four action slots,
// each of which only emits its signal. The popup view owns the one wrapper
// and connects those signals to its own action slots (queued). GUI thread
// only.
class MondrelPopupStateWrapper : public qml::Bridged<MondrelPopupStateWrapper> {
 public:
  static constexpr std::string_view kStateWrapperChanged = "stateWrapperChanged";
  static constexpr std::string_view kBackActionClicked = "backActionClicked";
  static constexpr std::string_view kCancelActionClicked = "cancelActionClicked";
  static constexpr std::string_view kPrimaryActionClicked = "primaryActionClicked";
  static constexpr std::string_view kSecondaryActionClicked = "secondaryActionClicked";

  [[nodiscard]] static const qml::BridgedType<MondrelPopupStateWrapper>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MondrelPopupStateWrapper> newStateWrapper();
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  // Always tells QML, also when the state is the one already held.
  void setStateObj(MondrelPopupStatePtr state);
  [[nodiscard]] MondrelPopupStatePtr getStateObj() const { return stateObj_; }

  // "General", "NoState" and false without a state.
  [[nodiscard]] std::string getFlowType() const;
  [[nodiscard]] std::string getStateType() const;
  [[nodiscard]] bool getDisplayBackButton() const;

  void doBackAction() const { emitSignal(kBackActionClicked); }
  void doCancelAction() const { emitSignal(kCancelActionClicked); }
  void doPrimaryAction() const { emitSignal(kPrimaryActionClicked); }
  void doSecondaryAction() const { emitSignal(kSecondaryActionClicked); }

 private:
  MondrelPopupStatePtr stateObj_;
};

}  // namespace velkor::mondrel_popup
