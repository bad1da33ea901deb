#include "app/modules/main/wallet_section/add_account/internal/display_seed_phrase_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

DisplaySeedPhraseState::DisplaySeedPhraseState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::DisplaySeedPhrase, std::move(backState)) {}

AddAccountStatePtr DisplaySeedPhraseState::getNextPrimaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::EnterSeedPhraseWord1);
}

AddAccountStatePtr newDisplaySeedPhraseState(AddAccountStatePtr backState) {
  return std::make_shared<DisplaySeedPhraseState>(std::move(backState));
}

}  // namespace velkor::add_account
