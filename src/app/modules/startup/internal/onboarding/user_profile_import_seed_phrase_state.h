#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The choice between typing a seed phrase and loading it into a smart card.
class UserProfileImportSeedPhraseState final : public StartupFlowState {
 public:
  UserProfileImportSeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileImportSeedPhrase,
                         std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executeSecondaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
