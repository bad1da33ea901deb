/*
 * Ends the setup flow after a successful move and then, for a profile key pair, quits the
 * application through a function that can be replaced.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_success_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"
#include "qml_bridge/qb.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows KeyPairMigrateSuccessState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::PrePrimary, .flows = {F::SetupNewMondrel}, .run = [](State&, C& controller) {
          // Read before the flow ends: ending it clears the selection.
          const bool profileMoved = controller.getSelectedKeyPairIsProfile();
          endFlow(controller, true);
          // For any other key pair the work is done once the flow has ended, and the app keeps
          // running.
          if (!profileMoved) return;
          static const logging::Logger log{"startup-module-state-factory"};
          log.info("restart the app because of successfully migrated profile keypair");
          KeyPairMigrateSuccessState::appQuit()();
        }}});
  return kRows;
}

// The function-local static is built on the first call and shared afterwards, so an assignment
// through the returned reference changes what later quits run.
KeyPairMigrateSuccessState::QuitFunction& KeyPairMigrateSuccessState::appQuit() {
  static QuitFunction quit = [] { qb_qguiapplication_quit(); };
  return quit;
}

}  // namespace velkor::mondrel_popup
