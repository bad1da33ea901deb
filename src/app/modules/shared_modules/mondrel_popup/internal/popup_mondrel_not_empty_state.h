/*
 * Declares a popup step that overrides both tables: one for user actions, and one for the card
 * events that come back after an action.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card already holds keys.
class PopupMondrelNotEmptyState final : public MondrelPopupState {
 public:
  PopupMondrelNotEmptyState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelNotEmpty, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
