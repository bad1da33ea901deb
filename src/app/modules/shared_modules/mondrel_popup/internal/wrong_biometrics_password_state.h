/*
 * Declares the Authentication step for a password refused again, which remembers how its last
 * check went.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The typed password was refused again.
class WrongBiometricsPasswordState final : public MondrelPopupState {
 public:
  WrongBiometricsPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::WrongBiometricsPassword,
                          std::move(backState)) {}

  // Outcome of the latest check: false until a password is accepted, and overwritten on each
  // pre-primary action.
  bool success = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
