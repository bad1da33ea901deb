#include "app/modules/shared_modules/mondrel_popup/internal/wrong_pin_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongPinState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = kSetupFlows | Flows{F::FactoryReset},
        .next = T::FactoryResetConfirmation,
        .back = here},
       {.action = A::Primary,
        .flows = {F::CreateCopyOfAMondrel},
        .when = raised<Flag::CopySourceRead>,
        .next = T::FactoryResetConfirmation,
        .back = here},
       {.action = A::Primary, .flows = {F::Authentication}, .when = pinComplete, .run = submitPin},
       // Nothing left but a factory reset.
       {.action = A::Primary,
        .flows = {F::ImportFromMondrel, F::DisplayMondrelContent, F::RenameMondrel,
                  F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode},
        .run = [](State&, C& controller) { controller.runSharedModuleFlow(F::FactoryReset, ""); }},
       {.action = A::PreSecondary,
        .flows = {F::Authentication},
        .run =
            [](State&, C& controller) {
              controller.setUsePinFromBiometrics(false);
              controller.tryToObtainDataFromKeychain();
            }},
       {.action = A::PreSecondary,
        .flows = {F::FactoryReset, F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                  F::SetupNewMondrelOldSeedPhrase, F::ImportFromMondrel, F::DisplayMondrelContent,
                  F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode,
                  F::CreateCopyOfAMondrel},
        .when = pinComplete,
        .run = submitPin},
       {.action = A::Cancel,
        .flows = Flows::allBut({F::General, F::UnlockMondrel}),
        .run = endCancelled}});
  return kRows;
}

MondrelPopupState::CardRows WrongPinState::cardRows() const {
  static constexpr auto kRows = join(kPresence, pinAnswerRows<true>());
  return kRows;
}

}  // namespace velkor::mondrel_popup
