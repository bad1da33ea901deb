#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Confirming that the generated seed phrase has been written down.
class ConfirmSeedPhraseBackupState final : public AddAccountState {
 public:
  explicit ConfirmSeedPhraseBackupState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newConfirmSeedPhraseBackupState(AddAccountStatePtr backState);

}  // namespace velkor::add_account
