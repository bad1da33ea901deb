#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card is usable again with its new PIN. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class UnlockMondrelSuccessState final : public MondrelPopupState {
 public:
  UnlockMondrelSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::UnlockMondrelSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
