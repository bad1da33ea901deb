#include "app/modules/shared_modules/mondrel_popup/internal/migrating_key_pair_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MigratingKeyPairState::MigratingKeyPairState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MigratingKeyPair, std::move(backState)) {}

MondrelPopupStatePtr newMigratingKeyPairState(MondrelPopupFlowType flowType,
                                              MondrelPopupStatePtr backState) {
  return std::make_shared<MigratingKeyPairState>(flowType, std::move(backState));
}

void MigratingKeyPairState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  // The move starts once: a second press would record the card twice.
  if (flowType() != F::SetupNewMondrel || started_) return;
  started_ = true;
  // Outcomes of an earlier attempt must not pass for this one's.
  controller.resetMigrationResults();
  if (controller.getSelectedKeyPairIsProfile()) {
    controller.authenticateUser("");
    return;
  }
  doMigration(controller);
}

void MigratingKeyPairState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::SetupNewMondrel || !started_) return;
  if (controller.getSelectedKeyPairIsProfile()) {
    if (!authenticationDone) {
      authenticationDone = true;
      authenticationOk = controller.verifyPassword(controller.getPassword());
      // A refused password ends the move here: no conversion ran, so there
      // is no outcome of one to read.
      if (authenticationOk) doConversion(controller);
      return;
    }
    if (!profileConversionDone) {
      profileConversionDone = true;
      profileConversionOk = controller.getConvertingProfileSuccess();
      if (profileConversionOk) runStoreMetadataFlow(controller);
    }
    return;
  }
  if (!addingMigratedKeypairDone) {
    addingMigratedKeypairDone = true;
    addingMigratedKeypairOk = controller.getAddingMigratedKeypairSuccess();
    if (addingMigratedKeypairOk) runStoreMetadataFlow(controller);
  }
}

MondrelPopupStatePtr MigratingKeyPairState::getNextSecondaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow != F::SetupNewMondrel) return nullptr;
  if (controller.getSelectedKeyPairIsProfile()) {
    if ((authenticationDone && !authenticationOk) ||
        (profileConversionDone && !profileConversionOk)) {
      return make(T::KeyPairMigrateFailure, flow);
    }
    return nullptr;
  }
  if (addingMigratedKeypairDone && !addingMigratedKeypairOk) {
    return make(T::KeyPairMigrateFailure, flow);
  }
  return nullptr;
}

MondrelPopupStatePtr MigratingKeyPairState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next =
          ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  // Only the metadata flow's result ends the move; until it is written the
  // move is not done.
  if (flow != F::SetupNewMondrel || !metadataStarted_ || !is(responseType, rt::kFlowResult)) {
    return nullptr;
  }
  return make(event.error.empty() ? T::KeyPairMigrateSuccess : T::KeyPairMigrateFailure, flow);
}

void MigratingKeyPairState::doMigration(MondrelPopupController& controller) {
  controller.addMondrelOrAccounts(controller.getSelectedKeyPairDto(), false);
}

void MigratingKeyPairState::doConversion(MondrelPopupController& controller) {
  controller.convertSelectedKeyPairToMondrelAccount(controller.getSelectedKeyPairDto().mondrelUid,
                                                    controller.getPassword());
}

void MigratingKeyPairState::runStoreMetadataFlow(MondrelPopupController& controller) {
  metadataStarted_ = true;
  controller.runStoreMetadataFlow(controller.getSelectedKeyPairDto().mondrelName,
                                  controller.getPin(), controller.getSelectedKeyPairWalletPaths());
}

}  // namespace velkor::mondrel_popup
