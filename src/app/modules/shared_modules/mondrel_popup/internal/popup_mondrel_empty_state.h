/*
 * Declares a popup step with a table for user actions only; how card events are handled stays with
 * the base class.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card holds no keys.
class PopupMondrelEmptyState final : public MondrelPopupState {
 public:
  PopupMondrelEmptyState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelEmpty, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
