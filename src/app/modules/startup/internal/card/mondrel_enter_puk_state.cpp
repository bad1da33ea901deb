#include "app/modules/startup/internal/card/mondrel_enter_puk_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelEnterPukState::actionRows() const { return kSubmitPuk; }

StartupFlowState::CardRows MondrelEnterPukState::cardRows() const {
  static constexpr auto kRows = join(
      kOnboardingPresence, std::to_array<CardRow>({
                               {.flows = kRecoveryFlows,
                                .response = rt::kEnterNewPin,
                                .error = rc::kUnblocking,
                                .next = S::MondrelCreatePin,
                                .back = behind},
                               {.flows = kRecoveryFlows,
                                .response = rt::kEnterPuk,
                                .error = rc::kPuk,
                                .when = pukAttemptsLeft,
                                .run = keepPukAttempts,
                                .next = S::MondrelWrongPuk,
                                .back = behind},
                               {.flows = kRecoveryFlows,
                                .response = rt::kEnterPuk,
                                .error = rc::kPuk,
                                .run = keepPukAttempts,
                                .next = S::MondrelMaxPukRetriesReached,
                                .back = behind},
                               {.flows = {F::AppLogin},
                                .response = rt::kFlowResult,
                                .error = kNoError,
                                .run =
                                    [](const Event& event, State&, C& controller) {
                                      controller.setMondrelEvent(event);
                                      controller.setPukValid(true);
                                      controller.loginAccountMondrel(storeToKeychainValue(), false);
                                    }},
                               {.flows = {F::FirstRunOldUserMondrelImport},
                                .response = rt::kFlowResult,
                                .error = kNoError,
                                .run = keepCardEventWithValidPuk,
                                .next = S::Biometrics,
                                .back = backAt<S::RecoverOldUser>},
                           }));
  return kRows;
}

}  // namespace velkor::startup
