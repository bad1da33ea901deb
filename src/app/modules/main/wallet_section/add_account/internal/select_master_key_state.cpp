#include "app/modules/main/wallet_section/add_account/internal/select_master_key_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

SelectMasterKeyState::SelectMasterKeyState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::SelectMasterKey, std::move(backState)) {}

AddAccountStatePtr SelectMasterKeyState::getNextPrimaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::EnterSeedPhrase);
}

AddAccountStatePtr SelectMasterKeyState::getNextSecondaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::EnterPrivateKey);
}

AddAccountStatePtr SelectMasterKeyState::getNextTertiaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::ConfirmAddingNewMasterKey);
}

AddAccountStatePtr newSelectMasterKeyState(AddAccountStatePtr backState) {
  return std::make_shared<SelectMasterKeyState>(std::move(backState));
}

}  // namespace velkor::add_account
