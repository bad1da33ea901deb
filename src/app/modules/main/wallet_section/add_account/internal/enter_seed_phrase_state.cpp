/*
 * Adds the key pair of the entered seed phrase to the origins and leads to the main form.
 */
#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_state.h"

#include <array>

#include "app/modules/main/wallet_section/add_account/controller.h"

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

// The Primary row gives no back state, unlike the steps that use `here`, so the main form starts
// afresh.
constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::PrePrimary,
     .run = call<&AddAccountController::buildNewSeedPhraseKeypairAndAddItToOrigin>},
    {.action = A::Primary, .next = T::Main},
});

}  // namespace

AddAccountState::Rows AddAccountEnterSeedPhraseState::actionRows() const { return kRows; }

}  // namespace velkor::add_account
