/*
 * Holds the two members of the state base that need the factory or the complete controller type,
 * which the header only forward-declares.
 */
#include "app/modules/main/wallet_section/add_account/internal/state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

// The flow is ignored, since createState() sets NoFlow::None itself.
AddAccountStatePtr AddAccountState::make(AddAccountStateType type, state_machine::NoFlow,
                                         AddAccountStatePtr backState) {
  return createState(type, std::move(backState));
}

void AddAccountState::executeCancelCommand(AddAccountController& controller) {
  controller.closeAddAccountPopup();
}

}  // namespace velkor::add_account
