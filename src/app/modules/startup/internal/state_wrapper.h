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
  [[nodiscard]] static const qml::BridgedType<StartupStateWrapper>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  // Always tells QML, also when the state is the one already held.
  void setStateObj(StatePtr state);
  [[nodiscard]] StatePtr getStateObj() const { return stateObj_; }

  // "General", "NoState" and false without a state.
  [[nodiscard]] std::string getFlowType() const;
  [[nodiscard]] std::string getStateType() const;
  [[nodiscard]] bool getDisplayBackButton() const;

  void backAction() const { emitSignal("backActionClicked"); }
  void doPrimaryAction() const { emitSignal("primaryActionClicked"); }
  void doSecondaryAction() const { emitSignal("secondaryActionClicked"); }
  void doTertiaryAction() const { emitSignal("tertiaryActionClicked"); }
  void doQuaternaryAction() const { emitSignal("quaternaryActionClicked"); }
  void doQuinaryAction() const { emitSignal("quinaryActionClicked"); }

 private:
  StatePtr stateObj_;
};

}  // namespace velkor::startup
