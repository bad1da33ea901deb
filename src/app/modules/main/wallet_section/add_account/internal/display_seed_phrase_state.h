#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Showing the newly generated seed phrase.
class DisplaySeedPhraseState final : public AddAccountState {
 public:
  explicit DisplaySeedPhraseState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newDisplaySeedPhraseState(AddAccountStatePtr backState);

}  // namespace velkor::add_account
