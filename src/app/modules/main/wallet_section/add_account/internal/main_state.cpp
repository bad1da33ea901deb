/*
 * Answers the form's buttons from a fixed table: the pre-primary step calls the controller's
 * finalizeAction(), and the secondary action moves on to SelectMasterKey with this state as its
 * back link.
 */
#include "app/modules/main/wallet_section/add_account/internal/main_state.h"

#include <array>

#include "app/modules/main/wallet_section/add_account/controller.h"

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::PrePrimary, .run = call<&AddAccountController::finalizeAction>},
    {.action = A::Secondary, .next = T::SelectMasterKey, .back = here},
});

}  // namespace

AddAccountState::Rows MainState::actionRows() const { return kRows; }

}  // namespace velkor::add_account
