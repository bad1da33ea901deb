#include "app/modules/startup/internal/login/login_mondrel_enter_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelEnterPinState::actionRows() const {
  return kLoginPinEntry;
}

StartupFlowState::CardRows LoginMondrelEnterPinState::cardRows() const {
  static constexpr auto kRows = join(kLoginPresence, kLoginResult, kLoginPinRefused);
  return kRows;
}

}  // namespace velkor::startup
