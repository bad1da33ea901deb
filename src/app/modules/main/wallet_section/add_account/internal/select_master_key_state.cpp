/*
 * Sends each of the three actions to its own screen, with this state as the back link; no row has
 * an effect, so choosing calls nothing on the controller.
 */
#include "app/modules/main/wallet_section/add_account/internal/select_master_key_state.h"

#include <array>

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::Primary, .next = T::EnterSeedPhrase, .back = here},
    {.action = A::Secondary, .next = T::EnterPrivateKey, .back = here},
    {.action = A::Tertiary, .next = T::ConfirmAddingNewMasterKey, .back = here},
});

}  // namespace

AddAccountState::Rows SelectMasterKeyState::actionRows() const { return kRows; }

}  // namespace velkor::add_account
