/*
 * A typing step that keeps no fields of its own; its reactions come from the rows returned by
 * actionRows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new pairing code is typed.
class CreatePairingCodeState final : public MondrelPopupState {
 public:
  // The state type is fixed here, so the caller chooses just the flow and the back state.
  CreatePairingCodeState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatePairingCode,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
