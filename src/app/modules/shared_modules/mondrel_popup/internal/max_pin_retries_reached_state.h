/*
 * Declares a state that fixes its type to MaxPinRetriesReached and leaves every choice to its
 * action rows, which differ by flow and by a controller flag.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card has no PIN attempt left.
class MaxPinRetriesReachedState final : public MondrelPopupState {
 public:
  MaxPinRetriesReachedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MaxPinRetriesReached,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
