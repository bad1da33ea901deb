#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The choice between typing a seed phrase and loading it into a smart card.
class UserProfileImportSeedPhraseState final : public StartupFlowState {
 public:
  UserProfileImportSeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileImportSeedPhrase,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
