/*
 * Builds the seed phrase key pair in the pre-primary command and then answers the main form as the
 * next state.
 */
#include "app/modules/main/wallet_section/add_account/internal/enter_keypair_name_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

EnterKeypairNameState::EnterKeypairNameState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::EnterKeypairName, std::move(backState)) {}

// The null back state cuts the way back: once the key pair has been added to the origins, the
// naming step can't be reached again from the new form.
AddAccountStatePtr EnterKeypairNameState::getNextPrimaryState(AddAccountController&) {
  return createState(AddAccountStateType::Main, nullptr);
}

void EnterKeypairNameState::executePrePrimaryStateCommand(AddAccountController& controller) {
  controller.buildNewSeedPhraseKeypairAndAddItToOrigin();
}

AddAccountStatePtr newEnterKeypairNameState(AddAccountStatePtr backState) {
  return std::make_shared<EnterKeypairNameState>(std::move(backState));
}

}  // namespace velkor::add_account
