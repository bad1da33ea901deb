/*
 * Declares a popup step that reacts to user actions through its own table and leaves the handling
 * of card events to the base class.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card accepted the PIN.
class PinVerifiedState final : public MondrelPopupState {
 public:
  PinVerifiedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::PinVerified, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
