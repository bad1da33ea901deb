/*
 * Sets up the accounts of a card's key pair before they are created or imported. In the two seed
 * phrase flows the primary action moves on and the pre-secondary action adds a blank account. In
 * the import flow each primary action copies one account from the helper pair into the processed
 * pair, until both hold the same number.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/manage_mondrel_accounts_state.h"

#include <array>
#include <memory>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

// Counts a null pair or a missing accounts model as 0, so copyNextAccount can compare both sides
// directly.
int accountCount(const std::shared_ptr<shared_models::KeyPairItem>& item) {
  return item != nullptr && item->getAccountsModel() != nullptr
             ? item->getAccountsModel()->getCount()
             : 0;
}

// The helper's next account, unnamed: the user names and colours it here.
MondrelPopupStatePtr copyNextAccount(State& state, C& controller) {
  const auto item = controller.getKeyPairForProcessing();
  const auto helper = controller.getKeyPairHelper();
  if (item == nullptr || helper == nullptr) return nullptr;
  // The number already taken doubles as the index of the next account. With 3 on the card and 1
  // taken, index 1 is copied; at 3 taken the import starts.
  const int taken = accountCount(item);
  const int onCard = accountCount(helper);
  if (taken == onCard) return make(T::ImportingFromMondrel, state.flowType());
  // More accounts than the card holds means there is nothing left to copy, and no next state is
  // named.
  if (taken > onCard) return nullptr;
  const auto account = helper->getAccountsModel()->getItemAtIndex(taken);
  if (account == nullptr) return nullptr;
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem(
      "", account->getPath(), account->getAddress(), account->getPubKey(), "", "", "", 0.0, true));
  // Null here means that an account was added but no state change is asked for, so the user can
  // edit the new account.
  return nullptr;
}

}  // namespace

MondrelPopupState::ActionRows ManageMondrelAccountsState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::SetupNewMondrelNewSeedPhrase},
        .next = T::CreatingAccountNewSeedPhrase},
       {.action = A::Primary,
        .flows = {F::SetupNewMondrelOldSeedPhrase},
        .next = T::CreatingAccountOldSeedPhrase},
       {.action = A::Primary, .flows = {F::ImportFromMondrel}, .to = copyNextAccount},
       {.action = A::PreSecondary,
        .flows = {F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase},
        .run =
            [](State&, C& controller) {
              // Without a key pair being processed the action does nothing.
              if (const auto item = controller.getKeyPairForProcessing()) {
                item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
              }
            }},
       {.action = A::Cancel,
        .flows = {F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase,
                  F::ImportFromMondrel},
        .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
