#include "app/modules/main/wallet_section/add_account/internal/state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

AddAccountState::AddAccountState(AddAccountStateType stateType, AddAccountStatePtr backState)
    : stateType_(stateType), backState_(std::move(backState)) {}

AddAccountStatePtr AddAccountState::getNextPrimaryState(AddAccountController&) { return nullptr; }
AddAccountStatePtr AddAccountState::getNextSecondaryState(AddAccountController&) { return nullptr; }
AddAccountStatePtr AddAccountState::getNextTertiaryState(AddAccountController&) { return nullptr; }
AddAccountStatePtr AddAccountState::getNextQuaternaryState(AddAccountController&) {
  return nullptr;
}

void AddAccountState::executeCancelCommand(AddAccountController& controller) {
  controller.closeAddAccountPopup();
}

void AddAccountState::executePreBackStateCommand(AddAccountController&) {}
void AddAccountState::executePrePrimaryStateCommand(AddAccountController&) {}
void AddAccountState::executePreSecondaryStateCommand(AddAccountController&) {}
void AddAccountState::executePreTertiaryStateCommand(AddAccountController&) {}
void AddAccountState::executePreQuaternaryStateCommand(AddAccountController&) {}

AddAccountStatePtr AddAccountState::nextWithBackHere(AddAccountStateType type) {
  return createState(type, shared_from_this());
}

}  // namespace velkor::add_account
