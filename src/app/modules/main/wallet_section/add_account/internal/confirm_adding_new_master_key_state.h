#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Confirming that a new seed phrase is to be made; every confirmation makes
// a fresh one, and the dialog closes when no account can be made of it.
class ConfirmAddingNewMasterKeyState final : public AddAccountState {
 public:
  explicit ConfirmAddingNewMasterKeyState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::ConfirmAddingNewMasterKey, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
