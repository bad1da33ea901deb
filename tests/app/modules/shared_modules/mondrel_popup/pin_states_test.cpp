/*
 * Tests how the PIN steps of the popup react to card answers and to the user's clicks. The table
 * test builds a step directly, hands it one answer through resolveMondrelNextState and checks the
 * returned step along with what the call left in the view. The other tests use the popup itself:
 * one clicks through steps with complete and incomplete pins, the other counts card results after
 * two restart requests. They share the fixture, which releases the popup once its flow is
 * announced as ended.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// One answer of the card to one step. The flow matters as much as the step: the same rejected pin
// leads to different data in RenameMondrel, FactoryReset and Authentication, and to no reaction at
// all in UnlockMondrel.
struct PinAnswer {
  const char* name;
  F flow;
  T step;
  const char* type;
  // JSON text that is parsed for each row. Whether "error" is present decides much:
  // {"error":"pin","pin-retries":2} leads from EnterPin to WrongPin, while {"pin-retries":2} is a
  // mere prompt and leads nowhere.
  const char* event;
  // The view's data string before the answer. A value already there is kept and added to: "256"
  // becomes "288", which is 256 + 32.
  const char* dataBefore;
  // "" for no step, "self" for the same step again.
  const char* next;
  // May be null, which skips the comparison, unlike "", which demands an empty string.
  const char* dataAfter;
  // The remaining attempts in the view afterwards. They change only on a rejected pin:
  // {"pin-retries":0} without an error leads to MaxPinRetriesReached yet leaves -1, while the same
  // count with "error":"pin" gives 0.
  std::int64_t attempts;  // -1: not shown
  // True when the answer finishes the flow. No next step is returned then, so next is "" as in the
  // rows where nothing happens, and only the terminated event tells them apart.
  bool ends;
};

// Worked row, RenameRejectedNoneLeft: EnterPin gets a rejected pin with 0 retries, returns
// MaxPinRetriesReached, turns the data from "" to "2" and sets the attempts to 0. With 2 retries
// the same step returns WrongPin and leaves the data empty. For a PUK prompt both counts matter:
// pin 0 with puk 3 leads to MaxPinRetriesReached, pin 0 with puk 0 leads nowhere.
const PinAnswer kAnswers[] = {
    {.name = "RenameRejectedTwoLeft",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":2})",
     .dataBefore = "",
     .next = "WrongPin",
     .dataAfter = "",
     .attempts = 2,
     .ends = false},
    {.name = "RenameRejectedNoneLeft",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":0})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "2",
     .attempts = 0,
     .ends = false},
    {.name = "ResetRejectedNoneLeft",
     .flow = F::FactoryReset,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":0})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "32",
     .attempts = 0,
     .ends = false},
    {.name = "AuthenticationRejectedNoneLeftSetsNoFlag",
     .flow = F::Authentication,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":0})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "",
     .attempts = 0,
     .ends = false},
    {.name = "AuthenticationRejectedTwoLeft",
     .flow = F::Authentication,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":2})",
     .dataBefore = "",
     .next = "WrongPin",
     .dataAfter = "",
     .attempts = 2,
     .ends = false},
    {.name = "OtherErrorChangesNothing",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"puk","pin-retries":2})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    // A repeated prompt with attempts left is not a blocked card.
    {.name = "RepeatedPromptWithAttemptsLeft",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"pin-retries":2})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "PromptWithNoAttemptLeft",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"pin-retries":0})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "2",
     .attempts = -1,
     .ends = false},
    {.name = "PukAskedNoPukLeftChangesNothing",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-puk",
     .event = R"({"pin-retries":0,"puk-retries":0})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "PukAskedPinUsedUp",
     .flow = F::DisplayMondrelContent,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-puk",
     .event = R"({"pin-retries":0,"puk-retries":3})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "32",
     .attempts = -1,
     .ends = false},
    {.name = "AuthenticationResultWithErrorStays",
     .flow = F::Authentication,
     .step = T::EnterPin,
     .type = "mondrel.flow-result",
     .event = R"({"error":"weird"})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "AuthenticationDone",
     .flow = F::Authentication,
     .step = T::EnterPin,
     .type = "mondrel.flow-result",
     .event = R"({})",
     .dataBefore = "",
     .next = "",
     .dataAfter = nullptr,
     .attempts = -1,
     .ends = true},
    {.name = "ChangePukAccepted",
     .flow = F::ChangeMondrelPuk,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-new-puk",
     .event = R"({"error":"changing-credentials"})",
     .dataBefore = "",
     .next = "PinVerified",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "ChangePukResultIsNoSuccess",
     .flow = F::ChangeMondrelPuk,
     .step = T::EnterPin,
     .type = "mondrel.flow-result",
     .event = R"({})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "RenameAccepted",
     .flow = F::RenameMondrel,
     .step = T::EnterPin,
     .type = "mondrel.flow-result",
     .event = R"({"card-metadata":{"name":"Card","wallets":[]}})",
     .dataBefore = "",
     .next = "PinVerified",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "WrongPinAgainIsTheSameStep",
     .flow = F::Authentication,
     .step = T::WrongPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":1})",
     .dataBefore = "",
     .next = "self",
     .dataAfter = "",
     .attempts = 1,
     .ends = false},
    {.name = "WrongPinRepeatedPromptChangesNothing",
     .flow = F::RenameMondrel,
     .step = T::WrongPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"pin-retries":0})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "WrongPinCopySourceSetsNoFlag",
     .flow = F::CreateCopyOfAMondrel,
     .step = T::WrongPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":0})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "",
     .attempts = 0,
     .ends = false},
    {.name = "WrongPinCopyDestinationUnlocksWithoutKeyPair",
     .flow = F::CreateCopyOfAMondrel,
     .step = T::WrongPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":0})",
     .dataBefore = "256",
     .next = "MaxPinRetriesReached",
     .dataAfter = "288",
     .attempts = 0,
     .ends = false},
    {.name = "KeychainPinRejectedAgain",
     .flow = F::Authentication,
     .step = T::WrongKeychainPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":2})",
     .dataBefore = "",
     .next = "self",
     .dataAfter = "",
     .attempts = 2,
     .ends = false},
    {.name = "ReadyToSignPromptIsBlocked",
     .flow = F::Authentication,
     .step = T::BiometricsReadyToSign,
     .type = "mondrel.action.enter-pin",
     .event = R"({})",
     .dataBefore = "",
     .next = "MaxPinRetriesReached",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
    {.name = "UnlockFlowIgnoresPinAnswers",
     .flow = F::UnlockMondrel,
     .step = T::EnterPin,
     .type = "mondrel.action.enter-pin",
     .event = R"({"error":"pin","pin-retries":0})",
     .dataBefore = "",
     .next = "",
     .dataAfter = "",
     .attempts = -1,
     .ends = false},
};

// Also used with TEST_F below; those tests have no parameter, so GetParam must not be called in
// them.
class PinStatesTest : public PopupTest, public ::testing::WithParamInterface<PinAnswer> {};

TEST_P(PinStatesTest, TheCardsAnswerToAPin) {
  const PinAnswer& a = GetParam();
  // Has to come before the answer is resolved, because the copy flow's outcome depends on it: with
  // "" a blocked card leaves the data empty, with "256" it adds to it.
  view().setMondrelData(a.dataBefore);
  // The step is held here and never made the view's current one, so the result is judged by the
  // returned pointer and not by what the popup shows.
  const auto step = createState(a.step, a.flow, nullptr);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(a.event));
  const auto next = step->resolveMondrelNextState(a.type, event, controller());
  // Every row needs a non-null next, since a std::string cannot be built from a null pointer. ""
  // stands for no step.
  const std::string expected = a.next;
  if (expected.empty()) {
    EXPECT_EQ(next, nullptr) << toString(next ? next->stateType() : T::NoState);
  } else if (expected == "self") {
    // Compares pointers: a new step of the same type would fail.
    EXPECT_EQ(next, step);
  } else {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(toString(next->stateType()), expected);
  }
  EXPECT_EQ(terminated_.size(), a.ends ? 1U : 0U);
  // The terminated event has made the fixture reset popup_, so view() would dereference an empty
  // pointer from here on.
  if (a.ends) return;
  if (a.dataAfter != nullptr) {
    EXPECT_EQ(view().getMondrelData(), a.dataAfter);
  }
  EXPECT_EQ(view().getRemainingAttempts(), a.attempts);
}

// The row's name becomes part of the test's name, so it must be unique in the table and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Answers, PinStatesTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinStatesTest, OnlyACompletePinIsSentOrLeadsOn) {
  popup_->init(true);
  // One digit short, one too many and none at all: a check for a minimum length alone would let
  // the second through.
  for (const char* pin : {"12345", "1234567", ""}) {
    controller().setPin(pin);
    // Each round makes fresh steps, so finding the same pointer after the click proves that the
    // popup did not move on.
    const auto create = show(T::CreatePin, F::ChangeMondrelPin);
    popup_->onSecondaryActionClicked();
    EXPECT_EQ(view().currentStateObj(), create) << pin;
    EXPECT_FALSE(view().getDisablePopup());
    // The same rule on another step and another button: here the primary action would send the
    // pin.
    const auto keychain = show(T::WrongKeychainPin, F::Authentication);
    popup_->onPrimaryActionClicked();
    EXPECT_EQ(view().currentStateObj(), keychain) << pin;
  }
  controller().setPin("123456");
  const auto create = show(T::CreatePin, F::ChangeMondrelPin);
  popup_->onSecondaryActionClicked();
  // The test stops here if the step did not change, as the back state of any other step would say
  // nothing.
  ASSERT_EQ(view().currentStateObj()->stateType(), T::RepeatPin);
  EXPECT_EQ(view().currentStateObj()->getBackState(), create);
  // Back clears what was typed.
  controller().setPinMatch(true);
  // The match flag was set to true just before, so finding it false afterwards shows that going
  // back resets it and that it was not merely still at its default.
  popup_->onBackActionClicked();
  EXPECT_EQ(view().currentStateObj(), create);
  EXPECT_EQ(controller().getPin(), "");
  EXPECT_FALSE(controller().getPinMatch());
}

// Counts finished flows to tell one restart from two: the first run gives 1, one restart makes it
// 2, and two restarts would make it 3.
TEST_F(PinStatesTest, ASecondRestartRequestReplacesThePendingOne) {
  int results = 0;
  events_.on(mondrel::kMondrelResponse,
             [&](std::shared_ptr<const mondrel::MondrelResponseArgs> response) {
               // Other signals of a flow arrive under the same event name, so only results are
               // counted.
               if (response != nullptr && response->flowType == "mondrel.flow-result") ++results;
             });
  service_->startGetMetadataFlow(false, false, "");
  settle();
  // Fixes the starting count; without it, a final 2 could not be read as exactly one restart.
  ASSERT_EQ(results, 1);
  // A reading step and the presence check both asking: one restart.
  controller().reRunCurrentFlowLater();
  // Called before the event loop runs again, so the first request is still pending when this one
  // replaces it.
  controller().reRunCurrentFlowLater();
  // Both re-run timers end, and what the later one starts runs.
  settle();
  EXPECT_EQ(results, 2);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
