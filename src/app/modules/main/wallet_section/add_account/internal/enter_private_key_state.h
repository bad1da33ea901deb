#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Entering a private key; confirming makes its key pair the origin and
// returns to a form without a way back.
class EnterPrivateKeyState final : public AddAccountState {
 public:
  explicit EnterPrivateKeyState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::EnterPrivateKey, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
