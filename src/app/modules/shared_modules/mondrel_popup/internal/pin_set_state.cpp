/*
 * Tells, by flow, where the popup goes once a PIN is set, using what the controller holds and not
 * a new answer from the card.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/pin_set_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PinSetState::actionRows() const {
  // Guarded rows stand before the unguarded ones for the same flow, which act as their fallback.
  // With the profile's key pair selected and its mnemonic not backed up, the first guard is false
  // || !true, so SetupNewMondrel falls to SeedPhraseDisplay.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::SetupNewMondrel},
        .when =
            [](const State&, C& controller) {
              return controller.isProfileMnemonicBackedUp() ||
                     !controller.getSelectedKeyPairIsProfile();
            },
        .next = T::EnterSeedPhrase},
       {.action = A::Primary,
        .flows = {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase},
        .next = T::SeedPhraseDisplay},
       {.action = A::Primary,
        .flows = {F::SetupNewMondrelOldSeedPhrase},
        .next = T::EnterMondrelName},
       {.action = A::Primary,
        .flows = {F::UnlockMondrel},
        .when =
            [](const State&, C& controller) {
              // Either one is enough; PopupEnterSeedPhraseState turns the seed phrase mode on
              // before the new PIN is created.
              return controller.unlockUsingSeedPhrase() || controller.getValidPuk();
            },
        .next = T::UnlockingMondrel},
       {.action = A::Primary, .flows = {F::UnlockMondrel}, .next = T::WrongPuk, .back = behind},
       {.action = A::Cancel, .flows = kSetupFlows | Flows{F::UnlockMondrel}, .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
