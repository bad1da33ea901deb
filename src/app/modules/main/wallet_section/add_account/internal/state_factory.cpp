#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

#include <utility>

#include "app/modules/main/wallet_section/add_account/internal/confirm_adding_new_master_key_state.h"
#include "app/modules/main/wallet_section/add_account/internal/confirm_seed_phrase_backup_state.h"
#include "app/modules/main/wallet_section/add_account/internal/display_seed_phrase_state.h"
#include "app/modules/main/wallet_section/add_account/internal/enter_keypair_name_state.h"
#include "app/modules/main/wallet_section/add_account/internal/enter_private_key_state.h"
#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_state.h"
#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_word1_state.h"
#include "app/modules/main/wallet_section/add_account/internal/enter_seed_phrase_word2_state.h"
#include "app/modules/main/wallet_section/add_account/internal/main_state.h"
#include "app/modules/main/wallet_section/add_account/internal/select_master_key_state.h"
#include "logging/logger.h"

namespace velkor::add_account {

AddAccountStatePtr createState(AddAccountStateType stateType, AddAccountStatePtr backState) {
  using T = AddAccountStateType;
  switch (stateType) {
    case T::Main:
      return newMainState(std::move(backState));
    case T::SelectMasterKey:
      return newSelectMasterKeyState(std::move(backState));
    case T::EnterSeedPhrase:
      return newEnterSeedPhraseState(std::move(backState));
    case T::EnterSeedPhraseWord1:
      return newEnterSeedPhraseWord1State(std::move(backState));
    case T::EnterSeedPhraseWord2:
      return newEnterSeedPhraseWord2State(std::move(backState));
    case T::EnterPrivateKey:
      return newEnterPrivateKeyState(std::move(backState));
    case T::EnterKeypairName:
      return newEnterKeypairNameState(std::move(backState));
    case T::DisplaySeedPhrase:
      return newDisplaySeedPhraseState(std::move(backState));
    case T::ConfirmAddingNewMasterKey:
      return newConfirmAddingNewMasterKeyState(std::move(backState));
    case T::ConfirmSeedPhraseBackup:
      return newConfirmSeedPhraseBackupState(std::move(backState));
    case T::NoState:
      break;
  }
  static const logging::Logger log("add-account-module-state-factory");
  log.error("Add account - no implementation available for state",
            {{"state", stateTypeName(stateType)}});
  return nullptr;
}

}  // namespace velkor::add_account
