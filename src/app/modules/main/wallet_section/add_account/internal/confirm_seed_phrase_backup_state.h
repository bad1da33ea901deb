#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Confirming that the generated seed phrase has been written down.
class ConfirmSeedPhraseBackupState final : public AddAccountState {
 public:
  explicit ConfirmSeedPhraseBackupState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::ConfirmSeedPhraseBackup, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
