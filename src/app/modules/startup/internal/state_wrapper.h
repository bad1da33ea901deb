#pragma once

#include <string>
#include <string_view>

#include "app/modules/startup/internal/state.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::startup {

// What QML reads of the current onboarding or login screen
// ("currentStartupState"): its flow and state names and whether it has a back
// button, plus the six action slots, each of which only emits its signal.
// The startup view owns the one wrapper and connects those signals to its
// own action slots (queued). GUI thread only.
class StartupStateWrapper : public qml::Bridged<StartupStateWrapper> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kStateWrapperChanged = "stateWrapperChanged";
  static constexpr std::string_view kBackActionClicked = "backActionClicked";
  static constexpr std::string_view kPrimaryActionClicked = "primaryActionClicked";
  static constexpr std::string_view kSecondaryActionClicked = "secondaryActionClicked";
  static constexpr std::string_view kTertiaryActionClicked = "tertiaryActionClicked";
  static constexpr std::string_view kQuaternaryActionClicked = "quaternaryActionClicked";
  static constexpr std::string_view kQuinaryActionClicked = "quinaryActionClicked";

  [[nodiscard]] static const qml::BridgedType<StartupStateWrapper>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  // Always tells QML, also when the state is the one already held.
  void setStateObj(StatePtr state);
  [[nodiscard]] StatePtr getStateObj() const { return stateObj_; }

  // "General", "NoState" and false without a state.
  [[nodiscard]] std::string getFlowType() const;
  [[nodiscard]] std::string getStateType() const;
  [[nodiscard]] bool getDisplayBackButton() const;

  void backAction() const { emitSignal(kBackActionClicked); }
  void doPrimaryAction() const { emitSignal(kPrimaryActionClicked); }
  void doSecondaryAction() const { emitSignal(kSecondaryActionClicked); }
  void doTertiaryAction() const { emitSignal(kTertiaryActionClicked); }
  void doQuaternaryAction() const { emitSignal(kQuaternaryActionClicked); }
  void doQuinaryAction() const { emitSignal(kQuinaryActionClicked); }

 private:
  StatePtr stateObj_;
};

}  // namespace velkor::startup
