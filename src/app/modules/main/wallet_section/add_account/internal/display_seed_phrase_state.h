/*
 * Declares the step that shows the phrase; it adds just its type and its action table to the base
 * state, which takes over the back state.
 */
#pragma once

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Showing the newly generated seed phrase.
class DisplaySeedPhraseState final : public AddAccountState {
 public:
  explicit DisplaySeedPhraseState(AddAccountStatePtr backState)
      : AddAccountState(AddAccountStateType::DisplaySeedPhrase, std::move(backState)) {}

 protected:
  [[nodiscard]] Rows actionRows() const override;
};

}  // namespace velkor::add_account
