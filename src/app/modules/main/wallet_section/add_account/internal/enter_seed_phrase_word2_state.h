#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// The second check of a word of the newly generated seed phrase.
class EnterSeedPhraseWord2State final : public AddAccountState {
 public:
  explicit EnterSeedPhraseWord2State(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newEnterSeedPhraseWord2State(AddAccountStatePtr backState);

}  // namespace velkor::add_account
