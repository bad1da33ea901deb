#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Entering an existing seed phrase; confirming makes its key pair the origin
// and returns to a form without a way back.
class AddAccountEnterSeedPhraseState final : public AddAccountState {
 public:
  explicit AddAccountEnterSeedPhraseState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
  void executePrePrimaryStateCommand(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newEnterSeedPhraseState(AddAccountStatePtr backState);

}  // namespace velkor::add_account
