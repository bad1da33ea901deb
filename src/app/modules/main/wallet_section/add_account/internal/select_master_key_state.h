#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Choosing how a new key pair comes in: an existing seed phrase (primary), a
// private key (secondary) or a newly generated seed phrase (tertiary).
class SelectMasterKeyState final : public AddAccountState {
 public:
  explicit SelectMasterKeyState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::SelectMasterKey, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
