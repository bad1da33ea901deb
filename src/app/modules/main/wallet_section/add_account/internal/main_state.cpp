#include "app/modules/main/wallet_section/add_account/internal/main_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

MainState::MainState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::Main, std::move(backState)) {}

AddAccountStatePtr MainState::getNextSecondaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::SelectMasterKey);
}

void MainState::executePrePrimaryStateCommand(AddAccountController& controller) {
  controller.finalizeAction();
}

AddAccountStatePtr newMainState(AddAccountStatePtr backState) {
  return std::make_shared<MainState>(std::move(backState));
}

}  // namespace velkor::add_account
