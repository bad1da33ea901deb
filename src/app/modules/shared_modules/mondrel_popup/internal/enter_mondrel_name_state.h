#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new card name is typed (into the key pair being processed).
class EnterMondrelNameState final : public MondrelPopupState {
 public:
  EnterMondrelNameState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newEnterMondrelNameState(MondrelPopupFlowType flowType,
                                                            MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
