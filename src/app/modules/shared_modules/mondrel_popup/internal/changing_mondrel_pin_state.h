#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PIN is being written to the card. The screen raises the secondary
// action when it shows the step; the value goes to the card once, however
// often the action comes. Cancel, back and primary do nothing meanwhile.
class ChangingMondrelPinState final : public MondrelPopupState {
 public:
  ChangingMondrelPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ChangingMondrelPin,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  bool written_ = false;
};

}  // namespace velkor::mondrel_popup
