#include "app/modules/startup/internal/card/mondrel_wrong_puk_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelWrongPukState::actionRows() const { return kSubmitPuk; }

StartupFlowState::CardRows MondrelWrongPukState::cardRows() const {
  static constexpr auto kRows = join(kOnboardingPresence, [] {
    constexpr auto refused = [](const Event& event, State&, C& controller) {
      controller.setRemainingAttempts(event.pukRetries);
      controller.setPukValid(false);
    };
    constexpr Flows onboarding{F::FirstRunOldUserMondrelImport};
    constexpr Flows login{F::AppLogin};
    return std::to_array<CardRow>({
        {.flows = kRecoveryFlows,
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .when = pukAttemptsLeft,
         .run = refused},
        {.flows = login,
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .run = refused,
         .next = S::LoginMondrelMaxPukRetriesReached,
         .back = behind},
        {.flows = onboarding,
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .run = refused,
         .next = S::MondrelMaxPukRetriesReached,
         .back = behind},
        {.flows = login,
         .response = rt::kSwapCard,
         .error = rc::kPukRetries,
         .next = S::LoginMondrelMaxPukRetriesReached,
         .back = behind},
        {.flows = onboarding,
         .response = rt::kSwapCard,
         .error = rc::kPukRetries,
         .run = setMaxPukFlag,
         .next = S::MondrelMaxPukRetriesReached,
         .back = behind},
        {.flows = login,
         .response = rt::kFlowResult,
         .error = kNoError,
         .run =
             [](const Event& event, State& state, C& controller) {
               keepCardEventWithValidPuk(event, state, controller);
               controller.loginAccountMondrel(storeToKeychainValue(), false);
             }},
        {.flows = onboarding,
         .response = rt::kFlowResult,
         .error = kNoError,
         .run = keepCardEventWithValidPuk,
         .next = S::Biometrics,
         .back = backAt<S::RecoverOldUser>},
    });
  }());
  return kRows;
}

}  // namespace velkor::startup
