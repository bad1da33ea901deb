#include "app/modules/startup/internal/card/mondrel_recognized_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelRecognizedMondrelState::getNextPrimaryState(StartupController&) {
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      return next(S::MondrelCreatePin, *this, getBackState());
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
    case F::LostMondrelReplacement:
      return next(S::UserProfileEnterSeedPhrase, *this, getBackState());
    case F::FirstRunOldUserMondrelImport:
      return next(S::MondrelEnterPin, *this, getBackState());
    default:
      return nullptr;
  }
}

void MondrelRecognizedMondrelState::executeBackCommand(StartupController& controller) {
  cancelFlowInCardFlows(*this, controller);
}

}  // namespace velkor::startup
