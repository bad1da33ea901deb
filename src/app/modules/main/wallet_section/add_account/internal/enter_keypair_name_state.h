#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Naming the key pair of the newly generated seed phrase; confirming makes
// it the origin and returns to a form without a way back.
class EnterKeypairNameState final : public AddAccountState {
 public:
  explicit EnterKeypairNameState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::EnterKeypairName, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
