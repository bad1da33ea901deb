/*
 * Sends the primary action on to the first word check, from which the user can come back here to
 * read the phrase again.
 */
#include "app/modules/main/wallet_section/add_account/internal/display_seed_phrase_state.h"

#include <array>

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::Primary, .next = T::EnterSeedPhraseWord1, .back = here},
});

}  // namespace

AddAccountState::Rows DisplaySeedPhraseState::actionRows() const { return kRows; }

}  // namespace velkor::add_account
