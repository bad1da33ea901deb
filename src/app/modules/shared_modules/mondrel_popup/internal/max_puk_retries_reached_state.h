/*
 * Declares a state that fixes its type to MaxPukRetriesReached; it holds no data of its own and
 * adds nothing to the base but its action rows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card has no PUK attempt left.
class MaxPukRetriesReachedState final : public MondrelPopupState {
 public:
  MaxPukRetriesReachedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MaxPukRetriesReached,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
