#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/modules/shared/state_machine/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// What QML reads of the popup's current step ("currentState"), with its four
// buttons. The popup view owns the one wrapper and connects the buttons'
// signals to its own action slots (queued). GUI thread only.
class MondrelPopupStateWrapper final
    : public state_machine::StateWrapper<MondrelPopupStateWrapper, MondrelPopupState> {
 public:
  static constexpr std::string_view kBackActionClicked = "backActionClicked";
  static constexpr std::string_view kCancelActionClicked = "cancelActionClicked";
  static constexpr std::string_view kPrimaryActionClicked = "primaryActionClicked";
  static constexpr std::string_view kSecondaryActionClicked = "secondaryActionClicked";
  static constexpr bool kShowsFlow = true;
  static constexpr std::array<state_machine::WrapperAction, 4> kActions{{
      {"doBackAction", kBackActionClicked},
      {"doCancelAction", kCancelActionClicked},
      {"doPrimaryAction", kPrimaryActionClicked},
      {"doSecondaryAction", kSecondaryActionClicked},
  }};

  [[nodiscard]] static std::shared_ptr<MondrelPopupStateWrapper> newStateWrapper() {
    return qml::makeBridged<MondrelPopupStateWrapper>();
  }
  [[nodiscard]] static std::string_view nameOf(MondrelPopupFlowType flow) { return toString(flow); }
  [[nodiscard]] static std::string_view nameOf(MondrelPopupStateType state) {
    return toString(state);
  }
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  void doBackAction() const { emitSignal(kBackActionClicked); }
  void doCancelAction() const { emitSignal(kCancelActionClicked); }
  void doPrimaryAction() const { emitSignal(kPrimaryActionClicked); }
  void doSecondaryAction() const { emitSignal(kSecondaryActionClicked); }
};

}  // namespace velkor::mondrel_popup
