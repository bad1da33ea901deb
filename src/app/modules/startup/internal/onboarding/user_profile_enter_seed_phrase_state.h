#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The seed-phrase screen: imports the phrase as a new profile, sends it to a
// card, or checks it against the profile the flow targets.
class UserProfileEnterSeedPhraseState final : public StartupFlowState {
 public:
  UserProfileEnterSeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileEnterSeedPhrase, std::move(backState)) {
  }

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;

  [[nodiscard]] bool successfulImport() const { return successfulImport_; }

  [[nodiscard]] bool enteredMnemonicMatchTargetedKeyUid() const {
    return enteredMnemonicMatchTargetedKeyUid_;
  }

 private:
  bool successfulImport_ = false;
  bool enteredMnemonicMatchTargetedKeyUid_ = false;
};

}  // namespace velkor::startup
