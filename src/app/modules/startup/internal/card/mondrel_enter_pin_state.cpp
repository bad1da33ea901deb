#include "app/modules/startup/internal/card/mondrel_enter_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelEnterPinState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>({
      {.action = A::Primary,
       .flows = {F::FirstRunNewUserNewMondrelKeys},
       .next = S::MondrelDisplaySeedPhrase,
       .back = behind},
      {.action = A::Primary,
       .flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel},
       .next = S::UserProfileCreate,
       .back = behind},
      {.action = A::Back, .run = clearPin},
      {.action = A::PrimaryCommand,
       .flows = {F::FirstRunOldUserMondrelImport},
       .run =
           [](State& state, C& controller) {
             auto& self = static_cast<MondrelEnterPinState&>(state);
             self.pinValid_ = controller.getPin().size() == kPinLength;
             if (self.pinValid_) controller.enterMondrelPin(controller.getPin());
           }},
  });
  return kRows;
}

StartupFlowState::CardRows MondrelEnterPinState::cardRows() const {
  static constexpr auto kRows = join(kOnboardingPresence, [] {
    constexpr Flows cardImport{F::FirstRunOldUserMondrelImport};
    return std::to_array<CardRow>({
        {.flows = cardImport,
         .response = rt::kEnterPin,
         .error = err::kPin,
         .when = pinAttemptsLeft,
         .run = keepPinAttempts,
         .next = S::MondrelWrongPin,
         .back = behind},
        {.flows = cardImport,
         .response = rt::kEnterPin,
         .error = err::kPin,
         .run = keepPinAttempts,
         .next = S::MondrelMaxPinRetriesReached,
         .back = behind},
        {.flows = cardImport,
         .response = rt::kEnterPuk,
         .when = pinBlocked,
         .next = S::MondrelMaxPinRetriesReached,
         .back = behind},
        {.flows = cardImport,
         .response = rt::kSwapCard,
         .error = err::kPukRetries,
         .run = setMaxPukFlag,
         .next = S::MondrelMaxPukRetriesReached,
         .back = behind},
        {.flows = cardImport,
         .response = rt::kSwapCard,
         .error = err::kFreePairingSlots,
         .next = S::MondrelMaxPairingSlotsReached,
         .back = behind},
        // Only a result without error carries the card's keys.
        {.flows = cardImport,
         .response = rt::kFlowResult,
         .error = kNoError,
         .run = keepCardEvent,
         .next = S::Biometrics,
         .back = backAt<S::RecoverOldUser>},
    });
  }());
  return kRows;
}

}  // namespace velkor::startup
