#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/flow_type.h"

namespace velkor::mondrel_popup {
namespace {

constexpr std::array<std::string_view, kMondrelPopupFlowTypeCount> kFlowNames{
    "General",
    "FactoryReset",
    "SetupNewMondrel",
    "SetupNewMondrelNewSeedPhrase",
    "SetupNewMondrelOldSeedPhrase",
    "ImportFromMondrel",
    "Authentication",
    "UnlockMondrel",
    "DisplayMondrelContent",
    "RenameMondrel",
    "ChangeMondrelPin",
    "ChangeMondrelPuk",
    "ChangePairingCode",
    "CreateCopyOfAMondrel",
};

constexpr std::array<std::string_view, kMondrelPopupStateTypeCount> kStateNames{
    "NoState",
    "NoPCSCService",
    "PluginReader",
    "ReadingMondrel",
    "InsertMondrel",
    "MondrelInserted",
    "CreatePin",
    "RepeatPin",
    "PinSet",
    "PinVerified",
    "EnterPin",
    "WrongPin",
    "EnterPuk",
    "WrongPuk",
    "WrongKeychainPin",
    "MaxPinRetriesReached",
    "MaxPukRetriesReached",
    "MaxPairingSlotsReached",
    "FactoryResetConfirmation",
    "FactoryResetConfirmationDisplayMetadata",
    "FactoryResetSuccess",
    "MondrelEmptyMetadata",
    "MondrelMetadataDisplay",
    "MondrelEmpty",
    "MondrelNotEmpty",
    "MondrelLocked",
    "MondrelAlreadyUnlocked",
    "UnlockMondrelOptions",
    "UnlockingMondrel",
    "UnlockMondrelFailure",
    "UnlockMondrelSuccess",
    "NotMondrel",
    "WrongMondrel",
    "RecognizedMondrel",
    "SelectExistingKeyPair",
    "EnterSeedPhrase",
    "WrongSeedPhrase",
    "SeedPhraseAlreadyInUse",
    "SeedPhraseDisplay",
    "SeedPhraseEnterWords",
    "KeyPairMigrateSuccess",
    "KeyPairMigrateFailure",
    "MigratingKeyPair",
    "EnterPassword",
    "WrongPassword",
    "BiometricsPasswordFailed",
    "BiometricsPinFailed",
    "BiometricsPinInvalid",
    "EnterBiometricsPassword",
    "WrongBiometricsPassword",
    "BiometricsReadyToSign",
    "EnterMondrelName",
    "RenamingMondrel",
    "MondrelRenameSuccess",
    "MondrelRenameFailure",
    "ChangingMondrelPin",
    "ChangingMondrelPinSuccess",
    "ChangingMondrelPinFailure",
    "CreatePuk",
    "RepeatPuk",
    "ChangingMondrelPuk",
    "ChangingMondrelPukSuccess",
    "ChangingMondrelPukFailure",
    "CreatePairingCode",
    "ChangingMondrelPairingCode",
    "ChangingMondrelPairingCodeSuccess",
    "ChangingMondrelPairingCodeFailure",
    "RemoveMondrel",
    "SameMondrel",
    "CopyToMondrel",
    "CopyingMondrel",
    "CopyingMondrelFailure",
    "CopyingMondrelSuccess",
    "ManageMondrelAccounts",
    "CreatingAccountNewSeedPhrase",
    "CreatingAccountNewSeedPhraseSuccess",
    "CreatingAccountNewSeedPhraseFailure",
    "CreatingAccountOldSeedPhrase",
    "CreatingAccountOldSeedPhraseSuccess",
    "CreatingAccountOldSeedPhraseFailure",
    "ImportingFromMondrel",
    "ImportingFromMondrelSuccess",
    "ImportingFromMondrelFailure",
};

}  // namespace

std::string_view toString(MondrelPopupFlowType flow) {
  const auto index = static_cast<std::size_t>(flow);
  return index < kFlowNames.size() ? kFlowNames[index] : kFlowNames[0];
}

std::string_view toString(MondrelPopupStateType state) {
  const auto index = static_cast<std::size_t>(state);
  return index < kStateNames.size() ? kStateNames[index] : kStateNames[0];
}

bool isFailureStep(MondrelPopupStateType state) {
  using T = MondrelPopupStateType;
  switch (state) {
    case T::UnlockMondrelFailure:
    case T::KeyPairMigrateFailure:
    case T::MondrelRenameFailure:
    case T::ChangingMondrelPinFailure:
    case T::ChangingMondrelPukFailure:
    case T::ChangingMondrelPairingCodeFailure:
    case T::CopyingMondrelFailure:
    case T::CreatingAccountNewSeedPhraseFailure:
    case T::CreatingAccountOldSeedPhraseFailure:
    case T::ImportingFromMondrelFailure:
      return true;
    default:
      return false;
  }
}

}  // namespace velkor::mondrel_popup
