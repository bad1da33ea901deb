/*
 * Moves from the first word check to the second through nextWithBackHere, which keeps this state
 * as the way back.
 */
#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_word1_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

EnterSeedPhraseWord1State::EnterSeedPhraseWord1State(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::EnterSeedPhraseWord1, std::move(backState)) {}

AddAccountStatePtr EnterSeedPhraseWord1State::getNextPrimaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::EnterSeedPhraseWord2);
}

// Passes the back state on by move, handing over the caller's share of it.
AddAccountStatePtr newEnterSeedPhraseWord1State(AddAccountStatePtr backState) {
  return std::make_shared<EnterSeedPhraseWord1State>(std::move(backState));
}

}  // namespace velkor::add_account
