/*
 * Declares a state that fixes its type to NoPCSCService and supplies card rows besides its action
 * rows, so it also reacts to what the card side reports.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The computer has no smart-card service.
class NoPCSCServiceState final : public MondrelPopupState {
 public:
  NoPCSCServiceState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::NoPCSCService, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
