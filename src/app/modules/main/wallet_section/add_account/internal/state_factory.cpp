/*
 * Turns a state type into a new state object by looking it up in a constant table that pairs types
 * with constructing functions. The rows of the states name only types, and AddAccountState::make()
 * brings them here, so a screen's source needs no include of the screens it leads to. A type
 * missing from the table ends in a log line and null.
 */
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"

#include <array>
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
#include "app/modules/shared/state_machine/class_table.h"
#include "logging/logger.h"

namespace velkor::add_account {
namespace {

using T = AddAccountStateType;
using state_machine::construct;

// One class per screen; NoState has none.
constexpr std::array<state_machine::ClassRow<AddAccountState>, 10> kClasses{{
    {T::Main, &construct<MainState>},
    {T::SelectMasterKey, &construct<SelectMasterKeyState>},
    {T::EnterSeedPhrase, &construct<AddAccountEnterSeedPhraseState>},
    {T::EnterSeedPhraseWord1, &construct<EnterSeedPhraseWord1State>},
    {T::EnterSeedPhraseWord2, &construct<EnterSeedPhraseWord2State>},
    {T::EnterPrivateKey, &construct<EnterPrivateKeyState>},
    {T::EnterKeypairName, &construct<EnterKeypairNameState>},
    {T::DisplaySeedPhrase, &construct<DisplaySeedPhraseState>},
    {T::ConfirmAddingNewMasterKey, &construct<ConfirmAddingNewMasterKeyState>},
    {T::ConfirmSeedPhraseBackup, &construct<ConfirmSeedPhraseBackupState>},
}};

}  // namespace

// A new screen needs its enumerator, its name in stateTypeName() and a row in kClasses; without
// the row it compiles but comes out as null here.
AddAccountStatePtr createState(AddAccountStateType stateType, AddAccountStatePtr backState) {
  // The back state is moved into this call, so nothing below may use backState any more; the log
  // line needs only the type.
  if (auto state = state_machine::createFrom<AddAccountState>(
          kClasses, stateType, state_machine::NoFlow::None, std::move(backState))) {
    return state;
  }
  // Built on the first miss and then kept for later ones.
  static const logging::Logger log("add-account-module-state-factory");
  log.error("Add account - no implementation available for state",
            {{"state", stateTypeName(stateType)}});
  return nullptr;
}

}  // namespace velkor::add_account
