#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// The second check of a word of the newly generated seed phrase.
class EnterSeedPhraseWord2State final : public AddAccountState {
 public:
  explicit EnterSeedPhraseWord2State(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::EnterSeedPhraseWord2, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
