/*
 * Tries to make an account from a random seed phrase in the pre-primary action and names the seed
 * phrase display as the primary one's next state.
 */
#include "app/modules/main/wallet_section/add_account/internal/confirm_adding_new_master_key_state.h"

#include <array>

#include "app/modules/main/wallet_section/add_account/controller.h"
#include "logging/logger.h"

namespace velkor::add_account {
namespace {

using A = AddAccountState::Action;
using T = AddAccountStateType;

// A fresh seed phrase each time; the dialog closes when no account comes of it.
void makeAccountOrClose(AddAccountState&, AddAccountController& controller) {
  // Failure shows as an empty address, not as an exception, so it is tested here; otherwise the
  // dialog would stay open with no account behind the phrase.
  const auto account = controller.createAccountFromSeedPhrase(controller.getRandomMnemonic());
  if (!account.address.empty()) return;
  static const logging::Logger log("add-account-module-state-factory");
  log.error("unable to create an account from the provided seed phrase");
  controller.closeAddAccountPopup();
}

constexpr auto kRows = std::to_array<AddAccountState::ActionRow>({
    {.action = A::PrePrimary, .run = makeAccountOrClose},
    {.action = A::Primary, .next = T::DisplaySeedPhrase, .back = here},
});

}  // namespace

AddAccountState::Rows ConfirmAddingNewMasterKeyState::actionRows() const { return kRows; }

}  // namespace velkor::add_account
