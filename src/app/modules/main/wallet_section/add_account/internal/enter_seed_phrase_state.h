#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Entering an existing seed phrase; confirming makes its key pair the origin
// and returns to a form without a way back.
class AddAccountEnterSeedPhraseState final : public AddAccountState {
 public:
  explicit AddAccountEnterSeedPhraseState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::EnterSeedPhrase, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
