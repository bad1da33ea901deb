#pragma once

#include <cstdint>
#include <string_view>

namespace velkor::mondrel_popup {

// Every step the smart-card popup can show. The names are the texts QML
// reads; NoState and MondrelLocked have no state class.
enum class MondrelPopupStateType : std::uint8_t {
  NoState = 0,
  NoPCSCService,
  PluginReader,
  ReadingMondrel,
  InsertMondrel,
  MondrelInserted,
  CreatePin,
  RepeatPin,
  PinSet,
  PinVerified,
  EnterPin,
  WrongPin,
  EnterPuk,
  WrongPuk,
  WrongKeychainPin,
  MaxPinRetriesReached,
  MaxPukRetriesReached,
  MaxPairingSlotsReached,
  FactoryResetConfirmation,
  FactoryResetConfirmationDisplayMetadata,
  FactoryResetSuccess,
  MondrelEmptyMetadata,
  MondrelMetadataDisplay,
  MondrelEmpty,
  MondrelNotEmpty,
  MondrelLocked,
  MondrelAlreadyUnlocked,
  UnlockMondrelOptions,
  UnlockingMondrel,
  UnlockMondrelFailure,
  UnlockMondrelSuccess,
  NotMondrel,
  WrongMondrel,
  RecognizedMondrel,
  SelectExistingKeyPair,
  EnterSeedPhrase,
  WrongSeedPhrase,
  SeedPhraseAlreadyInUse,
  SeedPhraseDisplay,
  SeedPhraseEnterWords,
  KeyPairMigrateSuccess,
  KeyPairMigrateFailure,
  MigratingKeyPair,
  EnterPassword,
  WrongPassword,
  BiometricsPasswordFailed,
  BiometricsPinFailed,
  BiometricsPinInvalid,
  EnterBiometricsPassword,
  WrongBiometricsPassword,
  BiometricsReadyToSign,
  EnterMondrelName,
  RenamingMondrel,
  MondrelRenameSuccess,
  MondrelRenameFailure,
  ChangingMondrelPin,
  ChangingMondrelPinSuccess,
  ChangingMondrelPinFailure,
  CreatePuk,
  RepeatPuk,
  ChangingMondrelPuk,
  ChangingMondrelPukSuccess,
  ChangingMondrelPukFailure,
  CreatePairingCode,
  ChangingMondrelPairingCode,
  ChangingMondrelPairingCodeSuccess,
  ChangingMondrelPairingCodeFailure,
  RemoveMondrel,
  SameMondrel,
  CopyToMondrel,
  CopyingMondrel,
  CopyingMondrelFailure,
  CopyingMondrelSuccess,
  ManageMondrelAccounts,
  CreatingAccountNewSeedPhrase,
  CreatingAccountNewSeedPhraseSuccess,
  CreatingAccountNewSeedPhraseFailure,
  CreatingAccountOldSeedPhrase,
  CreatingAccountOldSeedPhraseSuccess,
  CreatingAccountOldSeedPhraseFailure,
  ImportingFromMondrel,
  ImportingFromMondrelSuccess,
  ImportingFromMondrelFailure,
};

inline constexpr std::size_t kMondrelPopupStateTypeCount = 83;

// The enumerator's name; "NoState" for a value outside the enumeration.
[[nodiscard]] std::string_view toString(MondrelPopupStateType state);

// The steps that report failed work; a flow ended on one of them
// proved nothing worth bringing the card in line with.
[[nodiscard]] bool isFailureStep(MondrelPopupStateType state);

}  // namespace velkor::mondrel_popup
