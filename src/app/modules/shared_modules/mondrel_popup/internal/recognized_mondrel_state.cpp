/*
 * Decides where the popup goes once a card has been recognised. Secondary leads to the next step
 * of the running flow, Cancel ends any flow as cancelled, and PreBack runs the shared undo for a
 * setup reading. The table is constant data and holds no state of its own.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/recognized_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows RecognizedMondrelState::actionRows() const {
  // The order of the two FactoryReset rows matters: a card with metadata takes the first and must
  // have its PIN entered, while one without falls to the second and goes straight to the
  // confirmation.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary,
        .flows = {F::FactoryReset},
        .when = [](const State&, C& controller) { return controller.containsMetadata(); },
        .next = T::EnterPin},
       {.action = A::Secondary, .flows = {F::FactoryReset}, .next = T::FactoryResetConfirmation},
       {.action = A::Secondary,
        .flows = {F::SetupNewMondrel},
        .next = T::CreatePin,
        .back = behind},
       {.action = A::Secondary, .flows = {F::SetupNewMondrelNewSeedPhrase}, .next = T::CreatePin},
       {.action = A::Secondary,
        .flows = {F::SetupNewMondrelOldSeedPhrase},
        .next = T::EnterSeedPhrase},
       {.action = A::Secondary, .flows = {F::UnlockMondrel}, .next = T::UnlockMondrelOptions},
       {.action = A::Secondary,
        .flows = {F::ImportFromMondrel, F::DisplayMondrelContent, F::RenameMondrel,
                  F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode,
                  F::CreateCopyOfAMondrel},
        .next = T::EnterPin},
       // A recognised card is still left as any other step is: a popup
       // whose Cancel does nothing holds the person until the app ends.
       {.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled},
       {.action = A::PreBack, .run = cancelSetupReading}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
