#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"
#include "qml_bridge/qb.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

KeyPairMigrateSuccessState::KeyPairMigrateSuccessState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::KeyPairMigrateSuccess, std::move(backState)) {}

MondrelPopupStatePtr newKeyPairMigrateSuccessState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<KeyPairMigrateSuccessState>(flowType, std::move(backState));
}

KeyPairMigrateSuccessState::QuitFunction& KeyPairMigrateSuccessState::appQuit() {
  static QuitFunction quit = [] { qb_qguiapplication_quit(); };
  return quit;
}

void KeyPairMigrateSuccessState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::SetupNewMondrel) return;
  // Read before the flow ends: ending it clears the selection.
  const bool profileMoved = controller.getSelectedKeyPairIsProfile();
  endFlow(controller, true);
  if (!profileMoved) return;
  static const logging::Logger log{"startup-module-state-factory"};
  log.info("restart the app because of successfully migrated profile keypair");
  appQuit()();
}

}  // namespace velkor::mondrel_popup
