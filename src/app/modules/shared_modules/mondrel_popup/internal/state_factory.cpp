#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"

#include <array>
#include <cstdint>
#include <utility>

#include "app/modules/shared/state_machine/class_table.h"
#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_password_failed_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_pin_failed_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_pin_invalid_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_ready_to_sign_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pairing_code_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pairing_code_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pairing_code_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/copy_to_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/create_pairing_code_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/create_pin_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/create_puk_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_new_seed_phrase_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_new_seed_phrase_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_new_seed_phrase_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/enter_biometrics_password_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/enter_mondrel_name_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/enter_password_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/enter_pin_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/enter_puk_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_confirmation_display_metadata_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_confirmation_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/insert_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/manage_mondrel_accounts_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/max_pairing_slots_reached_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/max_pin_retries_reached_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/max_puk_retries_reached_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/migrating_key_pair_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_already_unlocked_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_empty_metadata_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_inserted_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_metadata_display_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_rename_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_rename_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/no_pcsc_service_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/not_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/pin_set_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/pin_verified_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/plugin_reader_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/popup_enter_seed_phrase_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/popup_mondrel_empty_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/popup_mondrel_not_empty_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/reading_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/recognized_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/remove_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/renaming_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/repeat_pin_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/repeat_puk_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/same_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_already_in_use_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_display_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_enter_words_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/select_existing_key_pair_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_failure_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_options_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/unlocking_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_biometrics_password_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_keychain_pin_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_mondrel_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_password_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_pin_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_puk_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_seed_phrase_state.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {
namespace {

using T = MondrelPopupStateType;
template <class Class>
constexpr auto make = &state_machine::construct<Class>;

// One class per step type; NoState and MondrelLocked have none.
constexpr std::array<state_machine::ClassRow<MondrelPopupState>, 81> kClasses{{
    {T::NoPCSCService, make<NoPCSCServiceState>},
    {T::PluginReader, make<PluginReaderState>},
    {T::ReadingMondrel, make<ReadingMondrelState>},
    {T::InsertMondrel, make<InsertMondrelState>},
    {T::MondrelInserted, make<MondrelInsertedState>},
    {T::MaxPinRetriesReached, make<MaxPinRetriesReachedState>},
    {T::MaxPukRetriesReached, make<MaxPukRetriesReachedState>},
    {T::MaxPairingSlotsReached, make<MaxPairingSlotsReachedState>},
    {T::MondrelEmpty, make<PopupMondrelEmptyState>},
    {T::MondrelNotEmpty, make<PopupMondrelNotEmptyState>},
    {T::NotMondrel, make<NotMondrelState>},
    {T::WrongMondrel, make<WrongMondrelState>},
    {T::RecognizedMondrel, make<RecognizedMondrelState>},
    {T::RemoveMondrel, make<RemoveMondrelState>},
    {T::SameMondrel, make<SameMondrelState>},
    {T::EnterPin, make<EnterPinState>},
    {T::WrongPin, make<WrongPinState>},
    {T::CreatePin, make<CreatePinState>},
    {T::RepeatPin, make<RepeatPinState>},
    {T::PinSet, make<PinSetState>},
    {T::PinVerified, make<PinVerifiedState>},
    {T::EnterPassword, make<EnterPasswordState>},
    {T::WrongPassword, make<WrongPasswordState>},
    {T::BiometricsPasswordFailed, make<BiometricsPasswordFailedState>},
    {T::BiometricsPinFailed, make<BiometricsPinFailedState>},
    {T::BiometricsPinInvalid, make<BiometricsPinInvalidState>},
    {T::EnterBiometricsPassword, make<EnterBiometricsPasswordState>},
    {T::WrongBiometricsPassword, make<WrongBiometricsPasswordState>},
    {T::BiometricsReadyToSign, make<BiometricsReadyToSignState>},
    {T::WrongKeychainPin, make<WrongKeychainPinState>},
    {T::FactoryResetConfirmation, make<FactoryResetConfirmationState>},
    {T::FactoryResetConfirmationDisplayMetadata,
     make<FactoryResetConfirmationDisplayMetadataState>},
    {T::FactoryResetSuccess, make<FactoryResetSuccessState>},
    {T::MondrelEmptyMetadata, make<MondrelEmptyMetadataState>},
    {T::MondrelMetadataDisplay, make<MondrelMetadataDisplayState>},
    {T::EnterMondrelName, make<EnterMondrelNameState>},
    {T::RenamingMondrel, make<RenamingMondrelState>},
    {T::MondrelRenameSuccess, make<MondrelRenameSuccessState>},
    {T::MondrelRenameFailure, make<MondrelRenameFailureState>},
    {T::EnterPuk, make<EnterPukState>},
    {T::WrongPuk, make<WrongPukState>},
    {T::MondrelAlreadyUnlocked, make<MondrelAlreadyUnlockedState>},
    {T::UnlockMondrelOptions, make<UnlockMondrelOptionsState>},
    {T::UnlockingMondrel, make<UnlockingMondrelState>},
    {T::UnlockMondrelFailure, make<UnlockMondrelFailureState>},
    {T::UnlockMondrelSuccess, make<UnlockMondrelSuccessState>},
    {T::SelectExistingKeyPair, make<SelectExistingKeyPairState>},
    {T::EnterSeedPhrase, make<PopupEnterSeedPhraseState>},
    {T::WrongSeedPhrase, make<WrongSeedPhraseState>},
    {T::SeedPhraseAlreadyInUse, make<SeedPhraseAlreadyInUseState>},
    {T::SeedPhraseDisplay, make<SeedPhraseDisplayState>},
    {T::SeedPhraseEnterWords, make<SeedPhraseEnterWordsState>},
    {T::KeyPairMigrateSuccess, make<KeyPairMigrateSuccessState>},
    {T::KeyPairMigrateFailure, make<KeyPairMigrateFailureState>},
    {T::MigratingKeyPair, make<MigratingKeyPairState>},
    {T::ChangingMondrelPin, make<ChangingMondrelPinState>},
    {T::ChangingMondrelPinSuccess, make<ChangingMondrelPinSuccessState>},
    {T::ChangingMondrelPinFailure, make<ChangingMondrelPinFailureState>},
    {T::CreatePuk, make<CreatePukState>},
    {T::RepeatPuk, make<RepeatPukState>},
    {T::ChangingMondrelPuk, make<ChangingMondrelPukState>},
    {T::ChangingMondrelPukSuccess, make<ChangingMondrelPukSuccessState>},
    {T::ChangingMondrelPukFailure, make<ChangingMondrelPukFailureState>},
    {T::CreatePairingCode, make<CreatePairingCodeState>},
    {T::ChangingMondrelPairingCode, make<ChangingMondrelPairingCodeState>},
    {T::ChangingMondrelPairingCodeSuccess, make<ChangingMondrelPairingCodeSuccessState>},
    {T::ChangingMondrelPairingCodeFailure, make<ChangingMondrelPairingCodeFailureState>},
    {T::CopyToMondrel, make<CopyToMondrelState>},
    {T::CopyingMondrel, make<CopyingMondrelState>},
    {T::CopyingMondrelFailure, make<CopyingMondrelFailureState>},
    {T::CopyingMondrelSuccess, make<CopyingMondrelSuccessState>},
    {T::ManageMondrelAccounts, make<ManageMondrelAccountsState>},
    {T::CreatingAccountNewSeedPhrase, make<CreatingAccountNewSeedPhraseState>},
    {T::CreatingAccountNewSeedPhraseSuccess, make<CreatingAccountNewSeedPhraseSuccessState>},
    {T::CreatingAccountNewSeedPhraseFailure, make<CreatingAccountNewSeedPhraseFailureState>},
    {T::CreatingAccountOldSeedPhrase, make<CreatingAccountOldSeedPhraseState>},
    {T::CreatingAccountOldSeedPhraseSuccess, make<CreatingAccountOldSeedPhraseSuccessState>},
    {T::CreatingAccountOldSeedPhraseFailure, make<CreatingAccountOldSeedPhraseFailureState>},
    {T::ImportingFromMondrel, make<ImportingFromMondrelState>},
    {T::ImportingFromMondrelSuccess, make<ImportingFromMondrelSuccessState>},
    {T::ImportingFromMondrelFailure, make<ImportingFromMondrelFailureState>},
}};

}  // namespace

MondrelPopupStatePtr createState(MondrelPopupStateType stateType, MondrelPopupFlowType flowType,
                                 MondrelPopupStatePtr backState) {
  if (auto state = state_machine::createFrom<MondrelPopupState>(kClasses, stateType, flowType,
                                                                std::move(backState))) {
    return state;
  }
  static const logging::Logger log{"startup-module-state-factory"};
  log.error("No implementation available for state ",
            {{"state", std::string(toString(stateType))}});
  return nullptr;
}

}  // namespace velkor::mondrel_popup
