#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Naming the key pair of the newly generated seed phrase; confirming makes
// it the origin and returns to a form without a way back.
class EnterKeypairNameState final : public AddAccountState {
 public:
  explicit EnterKeypairNameState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
  void executePrePrimaryStateCommand(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newEnterKeypairNameState(AddAccountStatePtr backState);

}  // namespace velkor::add_account
