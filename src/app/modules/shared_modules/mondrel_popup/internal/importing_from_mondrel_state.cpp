#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_records.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ImportingFromMondrelState::ImportingFromMondrelState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ImportingFromMondrel, std::move(backState)) {}

MondrelPopupStatePtr newImportingFromMondrelState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<ImportingFromMondrelState>(flowType, std::move(backState));
}

MondrelPopupStatePtr ImportingFromMondrelState::getNextPrimaryState(
    MondrelPopupController& controller) {
  // Added once: a second press must not add the key pair or record the card
  // again.
  if (flowType() != F::ImportFromMondrel || started_) return nullptr;
  started_ = true;
  if (!addAccountsToWallet(controller)) return make(T::ImportingFromMondrelFailure, flowType());
  doMigration(controller);
  return nullptr;
}

MondrelPopupStatePtr ImportingFromMondrelState::getNextSecondaryState(
    MondrelPopupController& controller) {
  if (flowType() != F::ImportFromMondrel || !migrationRequested_) return nullptr;
  return make(controller.getAddingMigratedKeypairSuccess() ? T::ImportingFromMondrelSuccess
                                                           : T::ImportingFromMondrelFailure,
              flowType());
}

bool ImportingFromMondrelState::addAccountsToWallet(MondrelPopupController& controller) {
  addresses = keyPairAddresses(controller);
  return addCardKeyPairToWallet(controller);
}

void ImportingFromMondrelState::doMigration(MondrelPopupController& controller) {
  migrationRequested_ = true;
  controller.resetMigrationResults();
  recordCardInWallet(controller, addresses);
}

}  // namespace velkor::mondrel_popup
