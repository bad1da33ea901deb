#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// The first check of a word of the newly generated seed phrase.
class EnterSeedPhraseWord1State final : public AddAccountState {
 public:
  explicit EnterSeedPhraseWord1State(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newEnterSeedPhraseWord1State(AddAccountStatePtr backState);

}  // namespace velkor::add_account
