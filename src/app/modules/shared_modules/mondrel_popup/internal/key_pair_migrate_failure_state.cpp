#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_failure_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

KeyPairMigrateFailureState::KeyPairMigrateFailureState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::KeyPairMigrateFailure, std::move(backState)) {}

MondrelPopupStatePtr newKeyPairMigrateFailureState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<KeyPairMigrateFailureState>(flowType, std::move(backState));
}

void KeyPairMigrateFailureState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::SetupNewMondrel) endFlow(controller, true);
}

void KeyPairMigrateFailureState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::SetupNewMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
