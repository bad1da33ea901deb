#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card did not take the new PUK. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class ChangingMondrelPukFailureState final : public MondrelPopupState {
 public:
  ChangingMondrelPukFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ChangingMondrelPukFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
