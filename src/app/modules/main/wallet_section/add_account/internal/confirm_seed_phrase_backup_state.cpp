#include "app/modules/main/wallet_section/add_account/internal/confirm_seed_phrase_backup_state.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

namespace velkor::add_account {

ConfirmSeedPhraseBackupState::ConfirmSeedPhraseBackupState(AddAccountStatePtr backState)
    : AddAccountState(AddAccountStateType::ConfirmSeedPhraseBackup, std::move(backState)) {}

AddAccountStatePtr ConfirmSeedPhraseBackupState::getNextPrimaryState(AddAccountController&) {
  return nextWithBackHere(AddAccountStateType::EnterKeypairName);
}

AddAccountStatePtr newConfirmSeedPhraseBackupState(AddAccountStatePtr backState) {
  return std::make_shared<ConfirmSeedPhraseBackupState>(std::move(backState));
}

}  // namespace velkor::add_account
