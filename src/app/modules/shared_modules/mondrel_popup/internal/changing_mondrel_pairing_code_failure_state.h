#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new pairing code is not on the card. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class ChangingMondrelPairingCodeFailureState final : public MondrelPopupState {
 public:
  ChangingMondrelPairingCodeFailureState(MondrelPopupFlowType flowType,
                                         MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ChangingMondrelPairingCodeFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
