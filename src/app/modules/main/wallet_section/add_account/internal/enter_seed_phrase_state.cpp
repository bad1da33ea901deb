#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

AddAccountEnterSeedPhraseState::AddAccountEnterSeedPhraseState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::EnterSeedPhrase, std::move(backState)) {}

AddAccountStatePtr AddAccountEnterSeedPhraseState::getNextPrimaryState(AddAccountController&) {
  return createState(AddAccountStateType::Main, nullptr);
}

void AddAccountEnterSeedPhraseState::executePrePrimaryStateCommand(
    AddAccountController& controller) {
  controller.buildNewSeedPhraseKeypairAndAddItToOrigin();
}

AddAccountStatePtr newEnterSeedPhraseState(AddAccountStatePtr backState) {
  return std::make_shared<AddAccountEnterSeedPhraseState>(std::move(backState));
}

}  // namespace velkor::add_account
