#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"

#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

constexpr const char* kFlowResult = "mondrel.flow-result";
constexpr const char* kInsertCard = "mondrel.action.insert-card";
constexpr const char* kCardInserted = "mondrel.action.card-inserted";
constexpr const char* kEnterPin = "mondrel.action.enter-pin";
constexpr const char* kEnterPuk = "mondrel.action.enter-puk";
constexpr const char* kSwapCard = "mondrel.action.swap-card";
constexpr const char* kEnterPairing = "mondrel.action.enter-pairing";
constexpr const char* kEnterNewPin = "mondrel.action.enter-new-pin";
constexpr const char* kEnterMnemonic = "mondrel.action.enter-mnemonic";

struct Row {
  const char* name;
  MondrelPopupFlowType flow;
  MondrelPopupStateType current;
  const char* type;
  const char* event;  // JSON of the card event
  const char* dataBefore = "";
  // The step made, "" for none; the card data afterwards.
  const char* next = "";
  const char* dataAfter = nullptr;
  bool ends = false;
};

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

const Row kRows[] = {
    {"NoPcscEvenInGeneral", F::General, T::ReadingMondrel, kFlowResult, R"({"error":"no-pcsc"})",
     "", "NoPCSCService"},
    {"GeneralHasNoTable", F::General, T::ReadingMondrel, kSwapCard, R"({"error":"not-a-mondrel"})",
     "", ""},
    {"NoReader", F::FactoryReset, T::ReadingMondrel, kFlowResult, R"({"error":"no-reader-found"})",
     "", "PluginReader"},
    {"NoReaderAgainStays", F::FactoryReset, T::PluginReader, kFlowResult,
     R"({"error":"no-reader-found"})", "", ""},
    {"NoReaderOnlyAsFlowResultOutsideSetup", F::FactoryReset, T::ReadingMondrel, kInsertCard,
     R"({"error":"no-reader-found"})", "", ""},
    {"SetupNoReaderOnAnyAnswer", F::SetupNewMondrel, T::ReadingMondrel, kInsertCard,
     R"({"error":"no-reader-found"})", "", "PluginReader"},
    {"SetupConnectionErrorResult", F::SetupNewMondrel, T::ReadingMondrel, kFlowResult,
     R"({"error":"connection-error"})", "", "PluginReader"},
    {"CardUnreachable", F::RenameMondrel, T::ReadingMondrel, kInsertCard,
     R"({"error":"connection-error"})", "", "InsertMondrel"},
    {"CardUnreachableAgainStays", F::RenameMondrel, T::InsertMondrel, kInsertCard,
     R"({"error":"connection-error"})", "", ""},
    {"CardInsertedClearsConnectionError", F::Authentication, T::InsertMondrel, kCardInserted,
     R"({"error":"x"})", "9", "MondrelInserted", "8"},
    {"SetupInsertedWhileSelecting", F::SetupNewMondrel, T::SelectExistingKeyPair, kCardInserted,
     R"({})", "1", "InsertMondrel", "0"},
    // FactoryReset
    {"ResetAsksPin", F::FactoryReset, T::ReadingMondrel, kEnterPin, R"({"error":"pin"})", "",
     "EnterPin"},
    {"ResetPinUsedUp", F::FactoryReset, T::ReadingMondrel, kEnterPuk,
     R"({"pin-retries":0,"puk-retries":3})", "", "FactoryResetConfirmation"},
    {"ResetForeign", F::FactoryReset, T::ReadingMondrel, kSwapCard, R"({"error":"not-a-mondrel"})",
     "", "NotMondrel"},
    {"ResetNoSlots", F::FactoryReset, T::ReadingMondrel, kSwapCard,
     R"({"error":"free-pairing-slots"})", "", "FactoryResetConfirmation"},
    {"ResetPairing", F::FactoryReset, T::ReadingMondrel, kEnterPairing, R"({"error":"pairing"})",
     "", "FactoryResetConfirmation"},
    {"ResetWiped", F::FactoryReset, T::FactoryResetConfirmation, kFlowResult, R"({"error":"ok"})",
     "", "FactoryResetSuccess"},
    {"ResetNoKeys", F::FactoryReset, T::ReadingMondrel, kFlowResult, R"({"error":"no-keys"})", "",
     "MondrelEmpty"},
    {"ResetNoData", F::FactoryReset, T::ReadingMondrel, kFlowResult, R"({"error":"no-data"})", "",
     "MondrelEmptyMetadata"},
    {"ResetMetadata", F::FactoryReset, T::ReadingMondrel, kFlowResult,
     R"({"card-metadata":{"name":"Card","wallets":[{"path":"m/1","address":"0x1"}]}})", "",
     "RecognizedMondrel"},
    {"ResetNameWithoutAccounts", F::FactoryReset, T::ReadingMondrel, kFlowResult,
     R"({"card-metadata":{"name":"Card","wallets":[]}})", "", ""},
    // Setup
    {"SetupHasKeys", F::SetupNewMondrelNewSeedPhrase, T::ReadingMondrel, kSwapCard,
     R"({"error":"has-keys"})", "", "MondrelNotEmpty"},
    {"SetupPukUsedUp", F::SetupNewMondrelNewSeedPhrase, T::ReadingMondrel, kSwapCard,
     R"({"error":"puk-retries"})", "", "MaxPukRetriesReached", "64"},
    {"SetupPinOutsideMetadataFlow", F::SetupNewMondrelNewSeedPhrase, T::ReadingMondrel, kEnterPin,
     R"({})", "", "MondrelNotEmpty"},
    {"SetupResultNoKeys", F::SetupNewMondrelOldSeedPhrase, T::ReadingMondrel, kFlowResult,
     R"({"error":"no-keys"})", "5", "MondrelEmptyMetadata", ""},
    {"SetupResultOtherErrorWipesData", F::SetupNewMondrelOldSeedPhrase, T::ReadingMondrel,
     kFlowResult, R"({"error":"weird"})", "5", "", ""},
    {"SetupRequireInit", F::SetupNewMondrelNewSeedPhrase, T::ReadingMondrel, kEnterNewPin,
     R"({"error":"require-init"})", "", "RecognizedMondrel"},
    // Import and display
    {"ImportPin", F::ImportFromMondrel, T::ReadingMondrel, kEnterPin, R"({})", "",
     "RecognizedMondrel"},
    {"ImportNoSlots", F::ImportFromMondrel, T::ReadingMondrel, kSwapCard,
     R"({"error":"free-pairing-slots"})", "", "MaxPairingSlotsReached", "96"},
    {"DisplayNoData", F::DisplayMondrelContent, T::ReadingMondrel, kEnterPin,
     R"({"error":"no-data"})", "", "MondrelEmptyMetadata"},
    // Authentication (biometric login off)
    {"AuthOtherCard", F::Authentication, T::ReadingMondrel, kEnterPin, R"({"key-uid":"0xother"})",
     "", "WrongMondrel"},
    // Nothing is being authenticated here yet: a card without keys matches.
    {"AuthOwnCard", F::Authentication, T::ReadingMondrel, kEnterPin, R"({})", "", "EnterPin"},
    {"AuthPinUsedUp", F::Authentication, T::ReadingMondrel, kEnterPuk,
     R"({"pin-retries":0,"puk-retries":2})", "", "MaxPinRetriesReached", "64"},
    {"AuthDoneEndsTheFlow", F::Authentication, T::BiometricsPinFailed, kFlowResult, R"({})", "", "",
     nullptr, true},
    {"AuthResultWithErrorStays", F::Authentication, T::BiometricsPinFailed, kFlowResult,
     R"({"error":"weird"})", "", ""},
    // Unlock only acts while the card service reads metadata.
    {"UnlockOutsideMetadataFlow", F::UnlockMondrel, T::ReadingMondrel, kEnterPin, R"({})", "", ""},
    // Rename and change tables
    {"RenamePin", F::RenameMondrel, T::ReadingMondrel, kEnterPin, R"({})", "", "RecognizedMondrel"},
    {"RenameEmpty", F::RenameMondrel, T::ReadingMondrel, kSwapCard, R"({"error":"no-keys"})", "",
     "MondrelEmpty"},
    {"ChangePinDone", F::ChangeMondrelPin, T::ChangingMondrelPin, kFlowResult, R"({})", "",
     "ChangingMondrelPinSuccess"},
    {"ChangePinFailedWhileWorking", F::ChangeMondrelPin, T::ChangingMondrelPin, kFlowResult,
     R"({"error":"pin"})", "", "ChangingMondrelPinFailure"},
    {"ChangePinFailedElsewhereStays", F::ChangeMondrelPin, T::ReadingMondrel, kFlowResult,
     R"({"error":"pin"})", "", ""},
    {"ChangePukNoData", F::ChangeMondrelPuk, T::ReadingMondrel, kFlowResult,
     R"({"error":"no-data"})", "", "MondrelEmptyMetadata"},
    // Copy, destination card
    {"CopyHasKeys", F::CreateCopyOfAMondrel, T::ReadingMondrel, kSwapCard,
     R"({"error":"has-keys"})", "256", "MondrelNotEmpty"},
    {"CopyResultErrorKeepsOnlySourceRead", F::CreateCopyOfAMondrel, T::ReadingMondrel, kFlowResult,
     R"({"error":"weird"})", "263", "", "256"},
    {"CopyLoadingKeys", F::CreateCopyOfAMondrel, T::ReadingMondrel, kEnterMnemonic,
     R"({"error":"loading-keys"})", "256", "CopyToMondrel"},
    {"CopySourceSideUsesRenameTable", F::CreateCopyOfAMondrel, T::ReadingMondrel, kSwapCard,
     R"({"error":"has-keys"})", "", ""},
};

class PresenceResolutionTest : public PopupTest, public ::testing::WithParamInterface<Row> {};

TEST_P(PresenceResolutionTest, FirstMatchingRowDecides) {
  const Row& row = GetParam();
  view().setMondrelData(row.dataBefore);
  const auto current = createState(row.current, row.flow, nullptr);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(row.event));
  const auto next =
      ensureReaderAndCardPresenceAndResolveNextState(*current, row.type, event, controller());
  if (std::string(row.next).empty()) {
    EXPECT_EQ(next, nullptr) << toString(next ? next->stateType() : T::NoState);
  } else {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(toString(next->stateType()), row.next);
    EXPECT_EQ(next->flowType(), row.flow);
  }
  if (row.dataAfter != nullptr) {
    EXPECT_EQ(view().getMondrelData(), row.dataAfter);
  }
  EXPECT_EQ(terminated_.size(), row.ends ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Rows, PresenceResolutionTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresenceResolutionTest, SetupBackStatesFollowTheStepThatAsked) {
  const auto selecting = createState(T::SelectExistingKeyPair, F::SetupNewMondrel, nullptr);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(R"({})"));
  auto next = ensureReaderAndCardPresence(*selecting, kCardInserted, event, controller());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getBackState(), selecting);
  const auto reading = createState(T::ReadingMondrel, F::SetupNewMondrel, selecting);
  next = ensureReaderAndCardPresence(*reading, kCardInserted, event, controller());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stateType(), T::MondrelInserted);
  EXPECT_EQ(next->getBackState(), selecting);
}

TEST_F(PresenceResolutionTest, ImportOfAKeyPairTheWalletHoldsNeedsTheWallet) {
  // Without the wallet service no key pair counts as added: the table goes on.
  const auto reading = createState(T::ReadingMondrel, F::ImportFromMondrel, nullptr);
  const auto event = mondrel::toMondrelEvent(
      nlohmann::ordered_json::parse(R"({"key-uid":"0xcard","error":"no-keys"})"));
  const auto next =
      ensureReaderAndCardPresenceAndResolveNextState(*reading, kFlowResult, event, controller());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stateType(), T::MondrelEmpty);
  ASSERT_NE(view().getKeyPairForProcessing(), nullptr);
  EXPECT_EQ(view().getKeyPairForProcessing()->getKeyUid(), "0xcard");
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
