#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The key pair could not be moved onto the card.
class KeyPairMigrateFailureState final : public MondrelPopupState {
 public:
  KeyPairMigrateFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newKeyPairMigrateFailureState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
