#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/modules/shared/state_machine/state_wrapper.h"
#include "app/modules/startup/internal/state.h"
#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::startup {

// What QML reads of the current onboarding or login screen
// ("currentStartupState"), with its six buttons. The startup view owns the
// one wrapper and connects the buttons' signals to its own action slots
// (queued). GUI thread only.
class StartupStateWrapper final
    : public state_machine::StateWrapper<StartupStateWrapper, StartupFlowState> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kBackActionClicked = "backActionClicked";
  static constexpr std::string_view kPrimaryActionClicked = "primaryActionClicked";
  static constexpr std::string_view kSecondaryActionClicked = "secondaryActionClicked";
  static constexpr std::string_view kTertiaryActionClicked = "tertiaryActionClicked";
  static constexpr std::string_view kQuaternaryActionClicked = "quaternaryActionClicked";
  static constexpr std::string_view kQuinaryActionClicked = "quinaryActionClicked";
  static constexpr bool kShowsFlow = true;
  static constexpr std::array<state_machine::WrapperAction, 6> kActions{{
      {"backAction", kBackActionClicked},
      {"doPrimaryAction", kPrimaryActionClicked},
      {"doSecondaryAction", kSecondaryActionClicked},
      {"doTertiaryAction", kTertiaryActionClicked},
      {"doQuaternaryAction", kQuaternaryActionClicked},
      {"doQuinaryAction", kQuinaryActionClicked},
  }};

  [[nodiscard]] static std::string_view nameOf(StartupFlowType flow) { return toString(flow); }
  [[nodiscard]] static std::string_view nameOf(StartupStateType state) { return toString(state); }
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  // A state changes its own flow without telling the wrapper, and QML reads
  // the new flow at its next look: nothing read is kept.
  void setup() override {
    if (vptr() != nullptr) return;
    Base::setup();
    qml::keepNoReadValues(*this);
  }

  void backAction() const { emitSignal(kBackActionClicked); }
  void doPrimaryAction() const { emitSignal(kPrimaryActionClicked); }
  void doSecondaryAction() const { emitSignal(kSecondaryActionClicked); }
  void doTertiaryAction() const { emitSignal(kTertiaryActionClicked); }
  void doQuaternaryAction() const { emitSignal(kQuaternaryActionClicked); }
  void doQuinaryAction() const { emitSignal(kQuinaryActionClicked); }

 private:
  using Base = state_machine::StateWrapper<StartupStateWrapper, StartupFlowState>;
};

}  // namespace velkor::startup
