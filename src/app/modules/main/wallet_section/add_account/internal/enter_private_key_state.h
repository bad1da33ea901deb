#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Entering a private key; confirming makes its key pair the origin and
// returns to a form without a way back.
class EnterPrivateKeyState final : public AddAccountState {
 public:
  explicit EnterPrivateKeyState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
  void executePrePrimaryStateCommand(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newEnterPrivateKeyState(AddAccountStatePtr backState);

}  // namespace velkor::add_account
