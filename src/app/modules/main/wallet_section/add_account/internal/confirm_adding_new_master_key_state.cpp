#include "app/modules/main/wallet_section/add_account/internal/confirm_adding_new_master_key_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"
#include "logging/logger.h"

namespace velkor::add_account {

ConfirmAddingNewMasterKeyState::ConfirmAddingNewMasterKeyState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::ConfirmAddingNewMasterKey, std::move(backState)) {}

AddAccountStatePtr ConfirmAddingNewMasterKeyState::getNextPrimaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::DisplaySeedPhrase);
}

void ConfirmAddingNewMasterKeyState::executePrePrimaryStateCommand(
    AddAccountController& controller) {
  const auto account = controller.createAccountFromSeedPhrase(controller.getRandomMnemonic());
  if (!account.address.empty()) return;
  static const logging::Logger log("add-account-module-state-factory");
  log.error("unable to create an account from the provided seed phrase");
  controller.closeAddAccountPopup();
}

AddAccountStatePtr newConfirmAddingNewMasterKeyState(AddAccountStatePtr backState) {
  return std::make_shared<ConfirmAddingNewMasterKeyState>(std::move(backState));
}

}  // namespace velkor::add_account
