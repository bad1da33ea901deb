/*
 * Declares a state that fixes its type to MondrelRenameFailure and passes flow type and back state
 * to the base; only the action rows are its own.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card could not be renamed.
class MondrelRenameFailureState final : public MondrelPopupState {
 public:
  MondrelRenameFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelRenameFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
