/*
 * Offers the shared kLoginChoices actions and answers card events from two joined tables.
 */
#include "app/modules/startup/internal/login/login_plugin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginPluginState::actionRows() const { return kLoginChoices; }

StartupFlowState::CardRows LoginPluginState::cardRows() const {
  // The kForgetCardData rows are placed ahead of the general resolution rows; keep that order when
  // adding rows.
  static constexpr auto kRows = join(kForgetCardData, kLoginResolution);
  return kRows;
}

}  // namespace velkor::startup
