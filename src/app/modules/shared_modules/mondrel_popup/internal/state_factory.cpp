#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"

#include <memory>
#include <utility>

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

MondrelPopupStatePtr createState(MondrelPopupStateType stateType, MondrelPopupFlowType flowType,
                                 MondrelPopupStatePtr backState) {
  using T = MondrelPopupStateType;
  switch (stateType) {
    case T::NoPCSCService:
      return newNoPCSCServiceState(flowType, std::move(backState));
    case T::PluginReader:
      return newPluginReaderState(flowType, std::move(backState));
    case T::ReadingMondrel:
      return newReadingMondrelState(flowType, std::move(backState));
    case T::InsertMondrel:
      return newInsertMondrelState(flowType, std::move(backState));
    case T::MondrelInserted:
      return newMondrelInsertedState(flowType, std::move(backState));
    case T::MaxPinRetriesReached:
      return newMaxPinRetriesReachedState(flowType, std::move(backState));
    case T::MaxPukRetriesReached:
      return newMaxPukRetriesReachedState(flowType, std::move(backState));
    case T::MaxPairingSlotsReached:
      return newMaxPairingSlotsReachedState(flowType, std::move(backState));
    case T::MondrelEmpty:
      return newMondrelEmptyState(flowType, std::move(backState));
    case T::MondrelNotEmpty:
      return newMondrelNotEmptyState(flowType, std::move(backState));
    case T::NotMondrel:
      return newNotMondrelState(flowType, std::move(backState));
    case T::WrongMondrel:
      return newWrongMondrelState(flowType, std::move(backState));
    case T::RecognizedMondrel:
      return newRecognizedMondrelState(flowType, std::move(backState));
    case T::RemoveMondrel:
      return newRemoveMondrelState(flowType, std::move(backState));
    case T::SameMondrel:
      return newSameMondrelState(flowType, std::move(backState));
    case T::EnterPin:
      return newEnterPinState(flowType, std::move(backState));
    case T::WrongPin:
      return newWrongPinState(flowType, std::move(backState));
    case T::CreatePin:
      return newCreatePinState(flowType, std::move(backState));
    case T::RepeatPin:
      return newRepeatPinState(flowType, std::move(backState));
    case T::PinSet:
      return newPinSetState(flowType, std::move(backState));
    case T::PinVerified:
      return newPinVerifiedState(flowType, std::move(backState));
    case T::EnterPassword:
      return newEnterPasswordState(flowType, std::move(backState));
    case T::WrongPassword:
      return newWrongPasswordState(flowType, std::move(backState));
    case T::BiometricsPasswordFailed:
      return newBiometricsPasswordFailedState(flowType, std::move(backState));
    case T::BiometricsPinFailed:
      return newBiometricsPinFailedState(flowType, std::move(backState));
    case T::BiometricsPinInvalid:
      return newBiometricsPinInvalidState(flowType, std::move(backState));
    case T::EnterBiometricsPassword:
      return newEnterBiometricsPasswordState(flowType, std::move(backState));
    case T::WrongBiometricsPassword:
      return newWrongBiometricsPasswordState(flowType, std::move(backState));
    case T::BiometricsReadyToSign:
      return newBiometricsReadyToSignState(flowType, std::move(backState));
    case T::WrongKeychainPin:
      return newWrongKeychainPinState(flowType, std::move(backState));
    case T::FactoryResetConfirmation:
      return newFactoryResetConfirmationState(flowType, std::move(backState));
    case T::FactoryResetConfirmationDisplayMetadata:
      return newFactoryResetConfirmationDisplayMetadataState(flowType, std::move(backState));
    case T::FactoryResetSuccess:
      return newFactoryResetSuccessState(flowType, std::move(backState));
    case T::MondrelEmptyMetadata:
      return newMondrelEmptyMetadataState(flowType, std::move(backState));
    case T::MondrelMetadataDisplay:
      return newMondrelMetadataDisplayState(flowType, std::move(backState));
    case T::EnterMondrelName:
      return newEnterMondrelNameState(flowType, std::move(backState));
    case T::RenamingMondrel:
      return newRenamingMondrelState(flowType, std::move(backState));
    case T::MondrelRenameSuccess:
      return newMondrelRenameSuccessState(flowType, std::move(backState));
    case T::MondrelRenameFailure:
      return newMondrelRenameFailureState(flowType, std::move(backState));
    case T::EnterPuk:
      return newEnterPukState(flowType, std::move(backState));
    case T::WrongPuk:
      return newWrongPukState(flowType, std::move(backState));
    case T::MondrelAlreadyUnlocked:
      return newMondrelAlreadyUnlockedState(flowType, std::move(backState));
    case T::UnlockMondrelOptions:
      return newUnlockMondrelOptionsState(flowType, std::move(backState));
    case T::UnlockingMondrel:
      return newUnlockingMondrelState(flowType, std::move(backState));
    case T::UnlockMondrelFailure:
      return newUnlockMondrelFailureState(flowType, std::move(backState));
    case T::UnlockMondrelSuccess:
      return newUnlockMondrelSuccessState(flowType, std::move(backState));
    case T::SelectExistingKeyPair:
      return newSelectExistingKeyPairState(flowType, std::move(backState));
    case T::EnterSeedPhrase:
      return newEnterSeedPhraseState(flowType, std::move(backState));
    case T::WrongSeedPhrase:
      return newWrongSeedPhraseState(flowType, std::move(backState));
    case T::SeedPhraseAlreadyInUse:
      return newSeedPhraseAlreadyInUseState(flowType, std::move(backState));
    case T::SeedPhraseDisplay:
      return newSeedPhraseDisplayState(flowType, std::move(backState));
    case T::SeedPhraseEnterWords:
      return newSeedPhraseEnterWordsState(flowType, std::move(backState));
    case T::KeyPairMigrateSuccess:
      return newKeyPairMigrateSuccessState(flowType, std::move(backState));
    case T::KeyPairMigrateFailure:
      return newKeyPairMigrateFailureState(flowType, std::move(backState));
    case T::MigratingKeyPair:
      return newMigratingKeyPairState(flowType, std::move(backState));
    case T::ChangingMondrelPin:
      return newChangingMondrelPinState(flowType, std::move(backState));
    case T::ChangingMondrelPinSuccess:
      return newChangingMondrelPinSuccessState(flowType, std::move(backState));
    case T::ChangingMondrelPinFailure:
      return newChangingMondrelPinFailureState(flowType, std::move(backState));
    case T::CreatePuk:
      return newCreatePukState(flowType, std::move(backState));
    case T::RepeatPuk:
      return newRepeatPukState(flowType, std::move(backState));
    case T::ChangingMondrelPuk:
      return newChangingMondrelPukState(flowType, std::move(backState));
    case T::ChangingMondrelPukSuccess:
      return newChangingMondrelPukSuccessState(flowType, std::move(backState));
    case T::ChangingMondrelPukFailure:
      return newChangingMondrelPukFailureState(flowType, std::move(backState));
    case T::CreatePairingCode:
      return newCreatePairingCodeState(flowType, std::move(backState));
    case T::ChangingMondrelPairingCode:
      return newChangingMondrelPairingCodeState(flowType, std::move(backState));
    case T::ChangingMondrelPairingCodeSuccess:
      return newChangingMondrelPairingCodeSuccessState(flowType, std::move(backState));
    case T::ChangingMondrelPairingCodeFailure:
      return newChangingMondrelPairingCodeFailureState(flowType, std::move(backState));
    case T::CopyToMondrel:
      return newCopyToMondrelState(flowType, std::move(backState));
    case T::CopyingMondrel:
      return newCopyingMondrelState(flowType, std::move(backState));
    case T::CopyingMondrelFailure:
      return newCopyingMondrelFailureState(flowType, std::move(backState));
    case T::CopyingMondrelSuccess:
      return newCopyingMondrelSuccessState(flowType, std::move(backState));
    case T::ManageMondrelAccounts:
      return newManageMondrelAccountsState(flowType, std::move(backState));
    case T::CreatingAccountNewSeedPhrase:
      return newCreatingAccountNewSeedPhraseState(flowType, std::move(backState));
    case T::CreatingAccountNewSeedPhraseSuccess:
      return newCreatingAccountNewSeedPhraseSuccessState(flowType, std::move(backState));
    case T::CreatingAccountNewSeedPhraseFailure:
      return newCreatingAccountNewSeedPhraseFailureState(flowType, std::move(backState));
    case T::CreatingAccountOldSeedPhrase:
      return newCreatingAccountOldSeedPhraseState(flowType, std::move(backState));
    case T::CreatingAccountOldSeedPhraseSuccess:
      return newCreatingAccountOldSeedPhraseSuccessState(flowType, std::move(backState));
    case T::CreatingAccountOldSeedPhraseFailure:
      return newCreatingAccountOldSeedPhraseFailureState(flowType, std::move(backState));
    case T::ImportingFromMondrel:
      return newImportingFromMondrelState(flowType, std::move(backState));
    case T::ImportingFromMondrelSuccess:
      return newImportingFromMondrelSuccessState(flowType, std::move(backState));
    case T::ImportingFromMondrelFailure:
      return newImportingFromMondrelFailureState(flowType, std::move(backState));
    case T::NoState:
    case T::MondrelLocked:
      break;
  }
  static const logging::Logger log{"startup-module-state-factory"};
  log.error("No implementation available for state ",
            {{"state", static_cast<std::int64_t>(stateType)}});
  return nullptr;
}

}  // namespace velkor::mondrel_popup
