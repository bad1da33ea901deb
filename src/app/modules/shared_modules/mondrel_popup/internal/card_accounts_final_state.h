#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The last step of creating or importing a card's accounts: primary and
// cancel end the flow as completed, in the step's own flow only.
class CardAccountsFinalState : public MondrelPopupState {
 public:
  CardAccountsFinalState(MondrelPopupFlowType flowType, MondrelPopupStateType stateType,
                         MondrelPopupStatePtr backState, MondrelPopupFlowType ownFlow);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;

 protected:
  [[nodiscard]] bool inOwnFlow() const { return flowType() == ownFlow_; }

 private:
  MondrelPopupFlowType ownFlow_;
};

}  // namespace velkor::mondrel_popup
