#include "app/modules/shared_modules/mondrel_popup/internal/reading_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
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

ReadingMondrelState::ReadingMondrelState(MondrelPopupFlowType flowType,
                                         MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ReadingMondrel, std::move(backState)) {}

MondrelPopupStatePtr newReadingMondrelState(MondrelPopupFlowType flowType,
                                            MondrelPopupStatePtr backState) {
  return std::make_shared<ReadingMondrelState>(flowType, std::move(backState));
}

MondrelPopupStatePtr ReadingMondrelState::getNextSecondaryState(
    MondrelPopupController& controller) {
  const auto [type, event] = controller.getLastReceivedMondrelData();
  return resolveMondrelNextState(type, event, controller);
}

void ReadingMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  (void)controller;
  stateLog().error("reading state must not be canceled");
}

void ReadingMondrelState::executePreBackStateCommand(MondrelPopupController& controller) {
  const auto back = getBackState();
  if (flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

MondrelPopupStatePtr ReadingMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  const F flow = flowType();
  const bool knownCard =
      isOneOf(flow, {F::UnlockMondrel, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                     F::ChangePairingCode}) ||
      (flow == F::CreateCopyOfAMondrel && !flagSet(controller, Flag::CopySourceRead));
  if (!knownCard) {
    return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
  }
  // The presence check runs once per answer: run twice it would ask the card
  // service for two restarts of the flow.
  if (auto presence = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return presence;
  }
  auto common =
      ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
  if (common != nullptr &&
      (common->stateType() == T::MondrelEmpty || common->stateType() == T::NotMondrel ||
       common->stateType() == T::MondrelEmptyMetadata)) {
    return common;
  }
  const std::string keyUid = keyPairKeyUid(controller);
  if (!keyUid.empty()) {
    if (keyUid != event.keyUid) return make(T::WrongMondrel, flow);
    controller.setMondrelUid(event.instanceUID);
  }
  return common;
}

}  // namespace velkor::mondrel_popup
