/*
 * A typing step without fields, whose whole behaviour is the action table behind actionRows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PIN is typed once.
class CreatePinState final : public MondrelPopupState {
 public:
  // Moves backState into the base, which takes it over from the caller's copy.
  CreatePinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatePin, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
