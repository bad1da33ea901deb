#include "app/modules/shared_modules/mondrel_popup/internal/recognized_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

const logging::Logger& stateLog() {
  static const logging::Logger logger{"startup-module-state-factory"};
  return logger;
}

}  // namespace

RecognizedMondrelState::RecognizedMondrelState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::RecognizedMondrel, std::move(backState)) {}

MondrelPopupStatePtr newRecognizedMondrelState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState) {
  return std::make_shared<RecognizedMondrelState>(flowType, std::move(backState));
}

MondrelPopupStatePtr RecognizedMondrelState::getNextSecondaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  switch (flow) {
    case F::FactoryReset:
      return make(controller.containsMetadata() ? T::EnterPin : T::FactoryResetConfirmation, flow);
    case F::SetupNewMondrel:
      return make(T::CreatePin, flow, getBackState());
    case F::SetupNewMondrelNewSeedPhrase:
      return make(T::CreatePin, flow);
    case F::SetupNewMondrelOldSeedPhrase:
      return make(T::EnterSeedPhrase, flow);
    case F::UnlockMondrel:
      return make(T::UnlockMondrelOptions, flow);
    case F::ImportFromMondrel:
    case F::DisplayMondrelContent:
    case F::RenameMondrel:
    case F::ChangeMondrelPin:
    case F::ChangeMondrelPuk:
    case F::ChangePairingCode:
    case F::CreateCopyOfAMondrel:
      return make(T::EnterPin, flow);
    default:
      return nullptr;
  }
}

void RecognizedMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  (void)controller;
  stateLog().error("recognized state must not be canceled");
}

void RecognizedMondrelState::executePreBackStateCommand(MondrelPopupController& controller) {
  const auto back = getBackState();
  if (flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

}  // namespace velkor::mondrel_popup
