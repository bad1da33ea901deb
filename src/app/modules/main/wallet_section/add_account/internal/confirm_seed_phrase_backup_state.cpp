/*
 * Leads from the backup confirmation on to naming the key pair, with this state kept as the one to
 * go back to.
 */
#include "app/modules/main/wallet_section/add_account/internal/confirm_seed_phrase_backup_state.h"

#include <array>

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::Primary, .next = T::EnterKeypairName, .back = here},
});

}  // namespace

AddAccountState::Rows ConfirmSeedPhraseBackupState::actionRows() const { return kRows; }

}  // namespace velkor::add_account
