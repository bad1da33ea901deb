#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// The dialog's form; confirming finishes the add or the edit, the secondary
// action goes to choosing how a new key pair comes in.
class MainState final : public AddAccountState {
 public:
  explicit MainState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextSecondaryState(AddAccountController& controller) override;
  void executePrePrimaryStateCommand(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newMainState(AddAccountStatePtr backState);

}  // namespace velkor::add_account
