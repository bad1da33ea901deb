#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The copy could not be finished. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class CopyingMondrelFailureState final : public MondrelPopupState {
 public:
  CopyingMondrelFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CopyingMondrelFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
