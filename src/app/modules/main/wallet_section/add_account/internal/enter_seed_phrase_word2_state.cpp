/*
 * Leads from the second word check to the backup confirmation, and keeps this state as the one to
 * go back to.
 */
#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_word2_state.h"

#include <array>

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::Primary, .next = T::ConfirmSeedPhraseBackup, .back = here},
});

}  // namespace

AddAccountState::Rows EnterSeedPhraseWord2State::actionRows() const { return kRows; }

}  // namespace velkor::add_account
