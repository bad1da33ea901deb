/*
 * Waits for a card reader, offering only cancellation to the user.
 */
#include "app/modules/startup/internal/card/mondrel_plugin_reader_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelPluginReaderState::actionRows() const {
  return kCancelCardFlow;
}

StartupFlowState::CardRows MondrelPluginReaderState::cardRows() const {
  // The forgetting rows come first, so that no onboarding row matching the same event is tried
  // ahead of them.
  static constexpr auto kRows = join(kForgetCardData, kOnboardingResolution);
  return kRows;
}

}  // namespace velkor::startup
