/*
 * Has the module build a key pair from the private key, then leads to a new main form.
 */
#include "app/modules/main/wallet_section/add_account/internal/enter_private_key_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

EnterPrivateKeyState::EnterPrivateKeyState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::EnterPrivateKey, std::move(backState)) {}

// Main is created with no back state, so going back can't return to the key entry after its key
// pair has been added to the origins.
AddAccountStatePtr EnterPrivateKeyState::getNextPrimaryState(AddAccountController&) {
  return createState(AddAccountStateType::Main, nullptr);
}

void EnterPrivateKeyState::executePrePrimaryStateCommand(AddAccountController& controller) {
  controller.buildNewPrivateKeyKeypairAndAddItToOrigin();
}

AddAccountStatePtr newEnterPrivateKeyState(AddAccountStatePtr backState) {
  return std::make_shared<EnterPrivateKeyState>(std::move(backState));
}

}  // namespace velkor::add_account
