/*
 * Drives the move of a key pair after the card has received it, one answer at a time. The
 * pre-primary action starts either the authentication (profile) or the wallet record (any other
 * pair), and each pre-secondary action lets continueMove take the next outcome. Once the last
 * outcome is good the metadata flow starts, and its card result decides between success and
 * failure. A failed earlier step leaves through the secondary row instead.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/migrating_key_pair_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

// The rows reach this object's flags by casting the State they are handed, which holds because the
// table belongs to this class alone.
MondrelPopupState::ActionRows MigratingKeyPairState::actionRows() const {
  static constexpr auto kRows = [] {
    using Self = MigratingKeyPairState;
    constexpr Flows setup{F::SetupNewMondrel};
    return std::to_array<ActionRow>({
        // The move starts once: a second press would record the card twice.
        {.action = A::PrePrimary,
         .flows = setup,
         .when = [](const State& state, C&) { return !static_cast<const Self&>(state).started_; },
         .run =
             [](State& state, C& controller) {
               static_cast<Self&>(state).started_ = true;
               // Outcomes of an earlier attempt must not pass for this one's.
               controller.resetMigrationResults();
               // A profile must pass the password check before anything is converted; another key
               // pair is recorded at once.
               if (controller.getSelectedKeyPairIsProfile()) {
                 controller.authenticateUser("");
                 return;
               }
               static_cast<Self&>(state).doMigration(controller);
             }},
        {.action = A::PreSecondary,
         .flows = setup,
         .when = [](const State& state, C&) { return static_cast<const Self&>(state).started_; },
         .run = [](State& state,
                   C& controller) { static_cast<Self&>(state).continueMove(controller); }},
        {.action = A::Secondary,
         .flows = setup,
         .when =
             [](const State& state, C& controller) {
               // Reads the flags that continueMove sets, so an outcome has to be taken there
               // before this row can apply.
               return static_cast<const Self&>(state).moveFailed(controller);
             },
         .next = T::KeyPairMigrateFailure},
    });
  }();
  return kRows;
}

// Both flow result rows wait for metadataStarted_. The row with kNoError leads to success; the one
// without an error filter catches the remaining results and has to come after it.
MondrelPopupState::CardRows MigratingKeyPairState::cardRows() const {
  static constexpr auto kRows = join(kResolution, [] {
    using Self = MigratingKeyPairState;
    // Only the metadata flow's result ends the move; until it is written the
    // move is not done.
    constexpr auto writing = [](const Event&, const State& state, C&) {
      return static_cast<const Self&>(state).metadataStarted_;
    };
    return std::to_array<CardRow>({
        {.flows = {F::SetupNewMondrel},
         .response = rt::kFlowResult,
         .error = kNoError,
         .when = writing,
         .next = T::KeyPairMigrateSuccess},
        {.flows = {F::SetupNewMondrel},
         .response = rt::kFlowResult,
         .when = writing,
         .next = T::KeyPairMigrateFailure},
    });
  }());
  return kRows;
}

// Takes at most one outcome per call. For a profile the first call checks the password and starts
// the conversion, the second reads the conversion's result and starts the metadata flow, and a
// third changes nothing. For another pair the first call does all there is to do.
void MigratingKeyPairState::continueMove(MondrelPopupController& controller) {
  if (controller.getSelectedKeyPairIsProfile()) {
    if (!authenticationDone) {
      authenticationDone = true;
      authenticationOk = controller.verifyPassword(controller.getPassword());
      // A refused password ends the move here: no conversion ran, so there
      // is no outcome of one to read.
      if (authenticationOk) doConversion(controller);
      // Returning here keeps the conversion's result from being read in the same call that started
      // the conversion.
      return;
    }
    if (!profileConversionDone) {
      profileConversionDone = true;
      profileConversionOk = controller.getConvertingProfileSuccess();
      if (profileConversionOk) runStoreMetadataFlow(controller);
    }
    return;
  }
  // The done flag makes a repeated action harmless: the metadata flow is not started a second
  // time.
  if (!addingMigratedKeypairDone) {
    addingMigratedKeypairDone = true;
    addingMigratedKeypairOk = controller.getAddingMigratedKeypairSuccess();
    if (addingMigratedKeypairOk) runStoreMetadataFlow(controller);
  }
}

// A step counts as failed only once it is done and not ok. Before an answer both flags are false,
// so a pending step is not taken for a failure.
bool MigratingKeyPairState::moveFailed(const MondrelPopupController& controller) const {
  if (controller.getSelectedKeyPairIsProfile()) {
    return (authenticationDone && !authenticationOk) ||
           (profileConversionDone && !profileConversionOk);
  }
  return addingMigratedKeypairDone && !addingMigratedKeypairOk;
}

void MigratingKeyPairState::doMigration(MondrelPopupController& controller) {
  controller.addMondrelOrAccounts(controller.getSelectedKeyPairDto(), false);
}

// Runs only after verifyPassword has accepted the same controller password that is passed on here.
void MigratingKeyPairState::doConversion(MondrelPopupController& controller) {
  controller.convertSelectedKeyPairToMondrelAccount(controller.getSelectedKeyPairDto().mondrelUid,
                                                    controller.getPassword());
}

void MigratingKeyPairState::runStoreMetadataFlow(MondrelPopupController& controller) {
  // Set before the flow starts, so that the card rows already accept its result however soon it
  // arrives.
  metadataStarted_ = true;
  controller.runStoreMetadataFlow(controller.getSelectedKeyPairDto().mondrelName,
                                  controller.getPin(), controller.getSelectedKeyPairWalletPaths());
}

}  // namespace velkor::mondrel_popup
