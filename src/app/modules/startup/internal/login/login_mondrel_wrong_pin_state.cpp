#include "app/modules/startup/internal/login/login_mondrel_wrong_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelWrongPinState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>(
               {{.action = A::PrimaryCommand, .flows = {F::AppLogin}, .run = submitLoginPin}}),
           kLoginChoices);
  return kRows;
}

StartupFlowState::CardRows LoginMondrelWrongPinState::cardRows() const {
  static constexpr auto kRows =
      join(kLoginPresence, std::to_array<CardRow>({
                               {.flows = {F::AppLogin},
                                .response = rt::kEnterPin,
                                .error = err::kPin,
                                .when = pinAttemptsLeft,
                                .run = keepPinAttempts},
                               {.flows = {F::AppLogin},
                                .response = rt::kEnterPin,
                                .error = err::kPin,
                                .run = keepPinAttempts,
                                .next = S::LoginMondrelMaxPinRetriesReached},
                               {.flows = {F::AppLogin},
                                .response = rt::kEnterPuk,
                                .when = pinBlocked,
                                .next = S::LoginMondrelMaxPinRetriesReached},
                               {.flows = {F::AppLogin},
                                .response = rt::kFlowResult,
                                .error = kNoError,
                                .to = acceptLoginResult},
                           }));
  return kRows;
}

}  // namespace velkor::startup
