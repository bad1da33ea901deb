#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card could not be unlocked. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class UnlockMondrelFailureState final : public MondrelPopupState {
 public:
  UnlockMondrelFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::UnlockMondrelFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
