#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_word2_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

EnterSeedPhraseWord2State::EnterSeedPhraseWord2State(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::EnterSeedPhraseWord2, std::move(backState)) {}

AddAccountStatePtr EnterSeedPhraseWord2State::getNextPrimaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::ConfirmSeedPhraseBackup);
}

AddAccountStatePtr newEnterSeedPhraseWord2State(AddAccountStatePtr backState) {
  return std::make_shared<EnterSeedPhraseWord2State>(std::move(backState));
}

}  // namespace velkor::add_account
