#pragma once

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

  [[nodiscard]] bool successfulImport() const { return successfulImport_; }
  [[nodiscard]] bool enteredMnemonicMatchTargetedKeyUid() const {
    return enteredMnemonicMatchTargetedKeyUid_;
  }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  // Imports the phrase, sends it to a card or checks it against the flow's profile.
  void takeSeedPhrase(StartupController& controller);

  bool successfulImport_ = false;
  bool enteredMnemonicMatchTargetedKeyUid_ = false;
};

}  // namespace velkor::startup
