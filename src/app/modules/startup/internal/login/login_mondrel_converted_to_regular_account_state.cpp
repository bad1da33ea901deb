#include "app/modules/startup/internal/login/login_mondrel_converted_to_regular_account_state.h"

#include <array>

#include "app/global/process_quit.h"
#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelConvertedToRegularAccountState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::PrimaryCommand,
                                 .flows = {F::LostMondrelConvertToRegularAccount},
                                 .run = [](State&, C&) {
                                   logging::Logger{"startup-module-state-factory"}.info(
                                       "restart the app because of successfully converted mondrel "
                                       "account to regular account");
                                   LoginMondrelConvertedToRegularAccountState::processExit()(0);
                                 }}});
  return kRows;
}

LoginMondrelConvertedToRegularAccountState::ExitFunction&
LoginMondrelConvertedToRegularAccountState::processExit() {
  static ExitFunction exitFunction = global::quitAfterSavingLocalState;
  return exitFunction;
}

}  // namespace velkor::startup
