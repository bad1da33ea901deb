/*
 * Ties the EnterPassword state type to a flow and a back state, and carries the password check's
 * result between commands.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The profile password is asked for.
class EnterPasswordState final : public MondrelPopupState {
 public:
  EnterPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::EnterPassword, std::move(backState)) {}

  // False until a password is verified, so an unchecked one counts as refused.
  bool success = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
