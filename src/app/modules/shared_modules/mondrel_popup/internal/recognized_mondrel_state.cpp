#include "app/modules/shared_modules/mondrel_popup/internal/recognized_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

const logging::Logger& stateLog() {
  static const logging::Logger logger{"startup-module-state-factory"};
  return logger;
}

}  // namespace

MondrelPopupState::ActionRows RecognizedMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary,
        .flows = {F::FactoryReset},
        .when = [](const State&, C& controller) { return controller.containsMetadata(); },
        .next = T::EnterPin},
       {.action = A::Secondary, .flows = {F::FactoryReset}, .next = T::FactoryResetConfirmation},
       {.action = A::Secondary,
        .flows = {F::SetupNewMondrel},
        .next = T::CreatePin,
        .back = behind},
       {.action = A::Secondary, .flows = {F::SetupNewMondrelNewSeedPhrase}, .next = T::CreatePin},
       {.action = A::Secondary,
        .flows = {F::SetupNewMondrelOldSeedPhrase},
        .next = T::EnterSeedPhrase},
       {.action = A::Secondary, .flows = {F::UnlockMondrel}, .next = T::UnlockMondrelOptions},
       {.action = A::Secondary,
        .flows = {F::ImportFromMondrel, F::DisplayMondrelContent, F::RenameMondrel,
                  F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode,
                  F::CreateCopyOfAMondrel},
        .next = T::EnterPin},
       {.action = A::Cancel,
        .run = [](State&, C&) { stateLog().error("recognized state must not be canceled"); }},
       {.action = A::PreBack, .run = cancelSetupReading}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
