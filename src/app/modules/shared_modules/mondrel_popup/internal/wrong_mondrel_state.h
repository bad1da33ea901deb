#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card does not hold the expected key pair.
class WrongMondrelState final : public MondrelPopupState {
 public:
  WrongMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newWrongMondrelState(MondrelPopupFlowType flowType,
                                                        MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
