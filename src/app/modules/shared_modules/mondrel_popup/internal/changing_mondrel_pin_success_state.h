#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card took the new PIN. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class ChangingMondrelPinSuccessState final : public MondrelPopupState {
 public:
  ChangingMondrelPinSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ChangingMondrelPinSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
