#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// The first check of a word of the newly generated seed phrase.
class EnterSeedPhraseWord1State final : public AddAccountState {
 public:
  explicit EnterSeedPhraseWord1State(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::EnterSeedPhraseWord1, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
