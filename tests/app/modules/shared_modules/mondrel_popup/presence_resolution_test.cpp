/*
 * Drives the function that turns a card answer into the next popup step, mostly through a table of
 * cases. For each row the test puts card data on the view, makes the current step, parses the
 * event from JSON and calls the resolver, then compares the new step, the card data left on the
 * view and whether the flow ended. The outcome depends on flow, current step, answer type, event
 * and earlier card data together, so rows often differ in just one of these. Two separate tests
 * cover what a row cannot express: the back state of the new step and the key pair placed on the
 * view.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"

#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

// The answer type counts as much as the error inside the event. During a factory reset
// "no-reader-found" leads to PluginReader as a flow result, but to no step as an insert-card
// request.
constexpr const char* kFlowResult = "mondrel.flow-result";
constexpr const char* kInsertCard = "mondrel.action.insert-card";
constexpr const char* kCardInserted = "mondrel.action.card-inserted";
constexpr const char* kEnterPin = "mondrel.action.enter-pin";
constexpr const char* kEnterPuk = "mondrel.action.enter-puk";
constexpr const char* kSwapCard = "mondrel.action.swap-card";
constexpr const char* kEnterPairing = "mondrel.action.enter-pairing";
constexpr const char* kEnterNewPin = "mondrel.action.enter-new-pin";
constexpr const char* kEnterMnemonic = "mondrel.action.enter-mnemonic";

// One case: the inputs of a single resolver call and what must be true after it. Fields left out
// of a row keep the defaults below, which stand for no card data, no new step, no check of the
// data and a flow that goes on.
struct Row {
  const char* name;
  // Picks the set of rules that applies. For the same "free-pairing-slots" error a factory reset
  // goes to FactoryResetConfirmation, while an import goes to MaxPairingSlotsReached and also sets
  // flags in the card data.
  MondrelPopupFlowType flow;
  // Matters because a step is not made again when it is already shown: "connection-error" leads
  // from ReadingMondrel to InsertMondrel, but from InsertMondrel to nothing.
  MondrelPopupStateType current;
  const char* type;
  // Retry counters and metadata can decide without any error text. With "pin-retries" 0 and PUK
  // attempts left, a reset goes on to its confirmation and an authentication to
  // MaxPinRetriesReached. Metadata with a name but an empty wallet list gives no step.
  const char* event;  // JSON of the card event
  // Flags set on the view before the call. In the copy flow they tell the two cards apart: with
  // "256" (CopySourceRead) a card with keys gives MondrelNotEmpty, with "" the source card's rules
  // apply and the same event gives no step.
  const char* dataBefore = "";
  // The step made, "" for none; the card data afterwards.
  const char* next = "";
  // Null means the data is not compared at all, whereas "" demands that it is empty. A row that
  // expects the data to be wiped must therefore say "" explicitly.
  const char* dataAfter = nullptr;
  // True when the call itself must finish the flow. Such a row also has an empty next step, so
  // this field is what tells finishing apart from staying.
  bool ends = false;
};

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// The data columns are sums of flag bits. "9" is 8 + 1, and an inserted card clears the 1, leaving
// "8". In a copy, "263" is 256 + 7, and a failed result keeps just the 256, so the source card
// still counts as read. "96" is 64 + 32, two flags set by one answer. In a setup, a flow result
// with an error turns "5" into "", a full wipe, unlike the "0" that remains when a single flag is
// cleared from "1".
const Row kRows[] = {
    {.name = "NoPcscEvenInGeneral",
     .flow = F::General,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"no-pcsc"})",
     .dataBefore = "",
     .next = "NoPCSCService"},
    {.name = "GeneralHasNoTable",
     .flow = F::General,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"not-a-mondrel"})",
     .dataBefore = "",
     .next = ""},
    {.name = "NoReader",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"no-reader-found"})",
     .dataBefore = "",
     .next = "PluginReader"},
    {.name = "NoReaderAgainStays",
     .flow = F::FactoryReset,
     .current = T::PluginReader,
     .type = kFlowResult,
     .event = R"({"error":"no-reader-found"})",
     .dataBefore = "",
     .next = ""},
    {.name = "NoReaderOnlyAsFlowResultOutsideSetup",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kInsertCard,
     .event = R"({"error":"no-reader-found"})",
     .dataBefore = "",
     .next = ""},
    {.name = "SetupNoReaderOnAnyAnswer",
     .flow = F::SetupNewMondrel,
     .current = T::ReadingMondrel,
     .type = kInsertCard,
     .event = R"({"error":"no-reader-found"})",
     .dataBefore = "",
     .next = "PluginReader"},
    {.name = "SetupConnectionErrorResult",
     .flow = F::SetupNewMondrel,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"connection-error"})",
     .dataBefore = "",
     .next = "PluginReader"},
    {.name = "CardUnreachable",
     .flow = F::RenameMondrel,
     .current = T::ReadingMondrel,
     .type = kInsertCard,
     .event = R"({"error":"connection-error"})",
     .dataBefore = "",
     .next = "InsertMondrel"},
    {.name = "CardUnreachableAgainStays",
     .flow = F::RenameMondrel,
     .current = T::InsertMondrel,
     .type = kInsertCard,
     .event = R"({"error":"connection-error"})",
     .dataBefore = "",
     .next = ""},
    {.name = "CardInsertedClearsConnectionError",
     .flow = F::Authentication,
     .current = T::InsertMondrel,
     .type = kCardInserted,
     .event = R"({"error":"x"})",
     .dataBefore = "9",
     .next = "MondrelInserted",
     .dataAfter = "8"},
    {.name = "SetupInsertedWhileSelecting",
     .flow = F::SetupNewMondrel,
     .current = T::SelectExistingKeyPair,
     .type = kCardInserted,
     .event = R"({})",
     .dataBefore = "1",
     .next = "InsertMondrel",
     .dataAfter = "0"},
    // FactoryReset
    {.name = "ResetAsksPin",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({"error":"pin"})",
     .dataBefore = "",
     .next = "EnterPin"},
    {.name = "ResetPinUsedUp",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kEnterPuk,
     .event = R"({"pin-retries":0,"puk-retries":3})",
     .dataBefore = "",
     .next = "FactoryResetConfirmation"},
    {.name = "ResetForeign",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"not-a-mondrel"})",
     .dataBefore = "",
     .next = "NotMondrel"},
    {.name = "ResetNoSlots",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"free-pairing-slots"})",
     .dataBefore = "",
     .next = "FactoryResetConfirmation"},
    {.name = "ResetPairing",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kEnterPairing,
     .event = R"({"error":"pairing"})",
     .dataBefore = "",
     .next = "FactoryResetConfirmation"},
    {.name = "ResetWiped",
     .flow = F::FactoryReset,
     .current = T::FactoryResetConfirmation,
     .type = kFlowResult,
     .event = R"({"error":"ok"})",
     .dataBefore = "",
     .next = "FactoryResetSuccess"},
    {.name = "ResetNoKeys",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"no-keys"})",
     .dataBefore = "",
     .next = "MondrelEmpty"},
    {.name = "ResetNoData",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"no-data"})",
     .dataBefore = "",
     .next = "MondrelEmptyMetadata"},
    {.name = "ResetMetadata",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"card-metadata":{"name":"Card","wallets":[{"path":"m/1","address":"0x1"}]}})",
     .dataBefore = "",
     .next = "RecognizedMondrel"},
    {.name = "ResetNameWithoutAccounts",
     .flow = F::FactoryReset,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"card-metadata":{"name":"Card","wallets":[]}})",
     .dataBefore = "",
     .next = ""},
    // Setup
    {.name = "SetupHasKeys",
     .flow = F::SetupNewMondrelNewSeedPhrase,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"has-keys"})",
     .dataBefore = "",
     .next = "MondrelNotEmpty"},
    {.name = "SetupPukUsedUp",
     .flow = F::SetupNewMondrelNewSeedPhrase,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"puk-retries"})",
     .dataBefore = "",
     .next = "MaxPukRetriesReached",
     .dataAfter = "64"},
    {.name = "SetupPinOutsideMetadataFlow",
     .flow = F::SetupNewMondrelNewSeedPhrase,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({})",
     .dataBefore = "",
     .next = "MondrelNotEmpty"},
    {.name = "SetupResultNoKeys",
     .flow = F::SetupNewMondrelOldSeedPhrase,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"no-keys"})",
     .dataBefore = "5",
     .next = "MondrelEmptyMetadata",
     .dataAfter = ""},
    {.name = "SetupResultOtherErrorWipesData",
     .flow = F::SetupNewMondrelOldSeedPhrase,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"weird"})",
     .dataBefore = "5",
     .next = "",
     .dataAfter = ""},
    {.name = "SetupRequireInit",
     .flow = F::SetupNewMondrelNewSeedPhrase,
     .current = T::ReadingMondrel,
     .type = kEnterNewPin,
     .event = R"({"error":"require-init"})",
     .dataBefore = "",
     .next = "RecognizedMondrel"},
    // Import and display
    {.name = "ImportPin",
     .flow = F::ImportFromMondrel,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({})",
     .dataBefore = "",
     .next = "RecognizedMondrel"},
    {.name = "ImportNoSlots",
     .flow = F::ImportFromMondrel,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"free-pairing-slots"})",
     .dataBefore = "",
     .next = "MaxPairingSlotsReached",
     .dataAfter = "96"},
    {.name = "DisplayNoData",
     .flow = F::DisplayMondrelContent,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({"error":"no-data"})",
     .dataBefore = "",
     .next = "MondrelEmptyMetadata"},
    // Authentication (biometric login off)
    {.name = "AuthOtherCard",
     .flow = F::Authentication,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({"key-uid":"0xother"})",
     .dataBefore = "",
     .next = "WrongMondrel"},
    // Nothing is being authenticated here yet: a card without keys matches.
    {.name = "AuthOwnCard",
     .flow = F::Authentication,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({})",
     .dataBefore = "",
     .next = "EnterPin"},
    {.name = "AuthPinUsedUp",
     .flow = F::Authentication,
     .current = T::ReadingMondrel,
     .type = kEnterPuk,
     .event = R"({"pin-retries":0,"puk-retries":2})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "64"},
    {.name = "AuthDoneEndsTheFlow",
     .flow = F::Authentication,
     .current = T::BiometricsPinFailed,
     .type = kFlowResult,
     .event = R"({})",
     .dataBefore = "",
     .next = "",
     .dataAfter = nullptr,
     .ends = true},
    {.name = "AuthResultWithErrorStays",
     .flow = F::Authentication,
     .current = T::BiometricsPinFailed,
     .type = kFlowResult,
     .event = R"({"error":"weird"})",
     .dataBefore = "",
     .next = ""},
    // Unlock only acts while the card service reads metadata.
    {.name = "UnlockOutsideMetadataFlow",
     .flow = F::UnlockMondrel,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({})",
     .dataBefore = "",
     .next = ""},
    // Rename and change tables
    {.name = "RenamePin",
     .flow = F::RenameMondrel,
     .current = T::ReadingMondrel,
     .type = kEnterPin,
     .event = R"({})",
     .dataBefore = "",
     .next = "RecognizedMondrel"},
    {.name = "RenameEmpty",
     .flow = F::RenameMondrel,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"no-keys"})",
     .dataBefore = "",
     .next = "MondrelEmpty"},
    {.name = "ChangePinDone",
     .flow = F::ChangeMondrelPin,
     .current = T::ChangingMondrelPin,
     .type = kFlowResult,
     .event = R"({})",
     .dataBefore = "",
     .next = "ChangingMondrelPinSuccess"},
    {.name = "ChangePinFailedWhileWorking",
     .flow = F::ChangeMondrelPin,
     .current = T::ChangingMondrelPin,
     .type = kFlowResult,
     .event = R"({"error":"pin"})",
     .dataBefore = "",
     .next = "ChangingMondrelPinFailure"},
    {.name = "ChangePinFailedElsewhereStays",
     .flow = F::ChangeMondrelPin,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"pin"})",
     .dataBefore = "",
     .next = ""},
    {.name = "ChangePukNoData",
     .flow = F::ChangeMondrelPuk,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"no-data"})",
     .dataBefore = "",
     .next = "MondrelEmptyMetadata"},
    // Copy, destination card
    {.name = "CopyHasKeys",
     .flow = F::CreateCopyOfAMondrel,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"has-keys"})",
     .dataBefore = "256",
     .next = "MondrelNotEmpty"},
    {.name = "CopyResultErrorKeepsOnlySourceRead",
     .flow = F::CreateCopyOfAMondrel,
     .current = T::ReadingMondrel,
     .type = kFlowResult,
     .event = R"({"error":"weird"})",
     .dataBefore = "263",
     .next = "",
     .dataAfter = "256"},
    {.name = "CopyLoadingKeys",
     .flow = F::CreateCopyOfAMondrel,
     .current = T::ReadingMondrel,
     .type = kEnterMnemonic,
     .event = R"({"error":"loading-keys"})",
     .dataBefore = "256",
     .next = "CopyToMondrel"},
    {.name = "CopySourceSideUsesRenameTable",
     .flow = F::CreateCopyOfAMondrel,
     .current = T::ReadingMondrel,
     .type = kSwapCard,
     .event = R"({"error":"has-keys"})",
     .dataBefore = "",
     .next = ""},
};

// Adds the row parameter to the shared popup fixture. The plain TEST_F cases below use the same
// class but have no row, so they must not call GetParam().
class PresenceResolutionTest : public PopupTest, public ::testing::WithParamInterface<Row> {};

// Runs once per row, each time on a new fixture, so card data and recorded endings do not carry
// over from one row to the next.
TEST_P(PresenceResolutionTest, FirstMatchingRowDecides) {
  const Row& row = GetParam();
  // Has to come before the call, because the flags already on the view influence the choice and
  // are changed by it.
  view().setMondrelData(row.dataBefore);
  // The current step gets no back state here; the back state of the result is checked in a
  // separate test.
  const auto current = createState(row.current, row.flow, nullptr);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(row.event));
  // Runs the whole decision: first whether reader and card are there, then the rules of the flow.
  const auto next =
      ensureReaderAndCardPresenceAndResolveNextState(*current, row.type, event, controller());
  // No new step is reported as a null pointer, which means the popup stays where it is or, in the
  // one row that says so, that the flow has ended.
  if (std::string(row.next).empty()) {
    EXPECT_EQ(next, nullptr) << toString(next ? next->stateType() : T::NoState);
  } else {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(toString(next->stateType()), row.next);
    // The new step must stay in the flow it came from, since later answers are resolved by the
    // flow of the current step.
    EXPECT_EQ(next->flowType(), row.flow);
  }
  // Compared even when no step was made: "SetupResultOtherErrorWipesData" stays on its step and
  // still empties the data.
  if (row.dataAfter != nullptr) {
    EXPECT_EQ(view().getMondrelData(), row.dataAfter);
  }
  // Checked for each row, so a rule that ends the flow by mistake fails here even if step and data
  // are right.
  EXPECT_EQ(terminated_.size(), row.ends ? 1U : 0U);
}

// The row name becomes part of the test name, as in
// Rows/PresenceResolutionTest.FirstMatchingRowDecides/NoReader. GoogleTest requires these names to
// be unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, PresenceResolutionTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Going back from an insert step must lead to the step where the person made a choice, not to the
// reading step in between.
TEST_F(PresenceResolutionTest, SetupBackStatesFollowTheStepThatAsked) {
  const auto selecting = createState(T::SelectExistingKeyPair, F::SetupNewMondrel, nullptr);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(R"({})"));
  // Calls only the presence part, without the rules of the flow. The event is empty, so the
  // card-inserted type alone brings about the step.
  auto next = ensureReaderAndCardPresence(*selecting, kCardInserted, event, controller());
  ASSERT_NE(next, nullptr);
  // Selecting asked for the card itself, so it is the back state, and it is the same object, not a
  // new step of the same type.
  EXPECT_EQ(next->getBackState(), selecting);
  // Now the reading step is current and selecting is its back state. The new step takes over that
  // back state, so reading is skipped on the way back.
  const auto reading = createState(T::ReadingMondrel, F::SetupNewMondrel, selecting);
  next = ensureReaderAndCardPresence(*reading, kCardInserted, event, controller());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stateType(), T::MondrelInserted);
  EXPECT_EQ(next->getBackState(), selecting);
}

TEST_F(PresenceResolutionTest, ImportOfAKeyPairTheWalletHoldsNeedsTheWallet) {
  // Without the wallet service no key pair counts as added: the table goes on.
  const auto reading = createState(T::ReadingMondrel, F::ImportFromMondrel, nullptr);
  // The event carries a key UID together with an error, so both effects can be seen: the step
  // follows from "no-keys" and the UID ends up on the view.
  const auto event = mondrel::toMondrelEvent(
      nlohmann::ordered_json::parse(R"({"key-uid":"0xcard","error":"no-keys"})"));
  const auto next =
      ensureReaderAndCardPresenceAndResolveNextState(*reading, kFlowResult, event, controller());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stateType(), T::MondrelEmpty);
  // The resolver fills the key pair on the view as well as choosing a step. It holds the UID from
  // the event even though the card is reported as empty.
  ASSERT_NE(view().getKeyPairForProcessing(), nullptr);
  EXPECT_EQ(view().getKeyPairForProcessing()->getKeyUid(), "0xcard");
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
