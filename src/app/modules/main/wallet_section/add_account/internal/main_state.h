#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// The dialog's form; confirming finishes the add or the edit, the secondary
// action goes to choosing how a new key pair comes in.
class MainState final : public AddAccountState {
 public:
  explicit MainState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::Main, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
