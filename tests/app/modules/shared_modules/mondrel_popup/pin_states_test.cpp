#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

struct PinAnswer {
  const char* name;
  F flow;
  T step;
  const char* type;
  const char* event;
  const char* dataBefore;
  // "" for no step, "self" for the same step again.
  const char* next;
  const char* dataAfter;
  std::int64_t attempts;  // -1: not shown
  bool ends;
};

const PinAnswer kAnswers[] = {
    {"RenameRejectedTwoLeft", F::RenameMondrel, T::EnterPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":2})", "", "WrongPin", "", 2, false},
    {"RenameRejectedNoneLeft", F::RenameMondrel, T::EnterPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":0})", "", "MaxPinRetriesReached", "2", 0, false},
    {"ResetRejectedNoneLeft", F::FactoryReset, T::EnterPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":0})", "", "MaxPinRetriesReached", "32", 0, false},
    {"AuthenticationRejectedNoneLeftSetsNoFlag", F::Authentication, T::EnterPin,
     "mondrel.action.enter-pin", R"({"error":"pin","pin-retries":0})", "", "MaxPinRetriesReached",
     "", 0, false},
    {"AuthenticationRejectedTwoLeft", F::Authentication, T::EnterPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":2})", "", "WrongPin", "", 2, false},
    {"OtherErrorChangesNothing", F::RenameMondrel, T::EnterPin, "mondrel.action.enter-pin",
     R"({"error":"puk","pin-retries":2})", "", "", "", -1, false},
    // A repeated prompt with attempts left is not a blocked card.
    {"RepeatedPromptWithAttemptsLeft", F::RenameMondrel, T::EnterPin, "mondrel.action.enter-pin",
     R"({"pin-retries":2})", "", "", "", -1, false},
    {"PromptWithNoAttemptLeft", F::RenameMondrel, T::EnterPin, "mondrel.action.enter-pin",
     R"({"pin-retries":0})", "", "MaxPinRetriesReached", "2", -1, false},
    {"PukAskedNoPukLeftChangesNothing", F::RenameMondrel, T::EnterPin, "mondrel.action.enter-puk",
     R"({"pin-retries":0,"puk-retries":0})", "", "", "", -1, false},
    {"PukAskedPinUsedUp", F::DisplayMondrelContent, T::EnterPin, "mondrel.action.enter-puk",
     R"({"pin-retries":0,"puk-retries":3})", "", "MaxPinRetriesReached", "32", -1, false},
    {"AuthenticationResultWithErrorStays", F::Authentication, T::EnterPin, "mondrel.flow-result",
     R"({"error":"weird"})", "", "", "", -1, false},
    {"AuthenticationDone", F::Authentication, T::EnterPin, "mondrel.flow-result", R"({})", "", "",
     nullptr, -1, true},
    {"ChangePukAccepted", F::ChangeMondrelPuk, T::EnterPin, "mondrel.action.enter-new-puk",
     R"({"error":"changing-credentials"})", "", "PinVerified", "", -1, false},
    {"ChangePukResultIsNoSuccess", F::ChangeMondrelPuk, T::EnterPin, "mondrel.flow-result", R"({})",
     "", "", "", -1, false},
    {"RenameAccepted", F::RenameMondrel, T::EnterPin, "mondrel.flow-result",
     R"({"card-metadata":{"name":"Card","wallets":[]}})", "", "PinVerified", "", -1, false},
    {"WrongPinAgainIsTheSameStep", F::Authentication, T::WrongPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":1})", "", "self", "", 1, false},
    {"WrongPinRepeatedPromptChangesNothing", F::RenameMondrel, T::WrongPin,
     "mondrel.action.enter-pin", R"({"pin-retries":0})", "", "", "", -1, false},
    {"WrongPinCopySourceSetsNoFlag", F::CreateCopyOfAMondrel, T::WrongPin,
     "mondrel.action.enter-pin", R"({"error":"pin","pin-retries":0})", "", "MaxPinRetriesReached",
     "", 0, false},
    {"WrongPinCopyDestinationUnlocksWithoutKeyPair", F::CreateCopyOfAMondrel, T::WrongPin,
     "mondrel.action.enter-pin", R"({"error":"pin","pin-retries":0})", "256",
     "MaxPinRetriesReached", "288", 0, false},
    {"KeychainPinRejectedAgain", F::Authentication, T::WrongKeychainPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":2})", "", "self", "", 2, false},
    {"ReadyToSignPromptIsBlocked", F::Authentication, T::BiometricsReadyToSign,
     "mondrel.action.enter-pin", R"({})", "", "MaxPinRetriesReached", "", -1, false},
    {"UnlockFlowIgnoresPinAnswers", F::UnlockMondrel, T::EnterPin, "mondrel.action.enter-pin",
     R"({"error":"pin","pin-retries":0})", "", "", "", -1, false},
};

class PinStatesTest : public PopupTest, public ::testing::WithParamInterface<PinAnswer> {};

TEST_P(PinStatesTest, TheCardsAnswerToAPin) {
  const PinAnswer& a = GetParam();
  view().setMondrelData(a.dataBefore);
  const auto step = createState(a.step, a.flow, nullptr);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(a.event));
  const auto next = step->resolveMondrelNextState(a.type, event, controller());
  const std::string expected = a.next;
  if (expected.empty()) {
    EXPECT_EQ(next, nullptr) << toString(next ? next->stateType() : T::NoState);
  } else if (expected == "self") {
    EXPECT_EQ(next, step);
  } else {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(toString(next->stateType()), expected);
  }
  EXPECT_EQ(terminated_.size(), a.ends ? 1U : 0U);
  if (a.ends) return;
  if (a.dataAfter != nullptr) {
    EXPECT_EQ(view().getMondrelData(), a.dataAfter);
  }
  EXPECT_EQ(view().getRemainingAttempts(), a.attempts);
}

INSTANTIATE_TEST_SUITE_P(Answers, PinStatesTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinStatesTest, OnlyACompletePinIsSentOrLeadsOn) {
  popup_->init(true);
  for (const char* pin : {"12345", "1234567", ""}) {
    controller().setPin(pin);
    const auto create = show(T::CreatePin, F::ChangeMondrelPin);
    popup_->onSecondaryActionClicked();
    EXPECT_EQ(view().currentStateObj(), create) << pin;
    EXPECT_FALSE(view().getDisablePopup());
    const auto keychain = show(T::WrongKeychainPin, F::Authentication);
    popup_->onPrimaryActionClicked();
    EXPECT_EQ(view().currentStateObj(), keychain) << pin;
  }
  controller().setPin("123456");
  const auto create = show(T::CreatePin, F::ChangeMondrelPin);
  popup_->onSecondaryActionClicked();
  ASSERT_EQ(view().currentStateObj()->stateType(), T::RepeatPin);
  EXPECT_EQ(view().currentStateObj()->getBackState(), create);
  // Back clears what was typed.
  controller().setPinMatch(true);
  popup_->onBackActionClicked();
  EXPECT_EQ(view().currentStateObj(), create);
  EXPECT_EQ(controller().getPin(), "");
  EXPECT_FALSE(controller().getPinMatch());
}

TEST_F(PinStatesTest, ASecondRestartRequestReplacesThePendingOne) {
  int results = 0;
  events_.on(mondrel::kMondrelResponse, [&](const core::ArgsPtr& args) {
    const auto response = core::args_cast<mondrel::MondrelResponseArgs>(args);
    if (response != nullptr && response->flowType == "mondrel.flow-result") ++results;
  });
  service_->startGetMetadataFlow(false, false, "");
  settle();
  ASSERT_EQ(results, 1);
  // A reading step and the presence check both asking: one restart.
  controller().reRunCurrentFlowLater();
  controller().reRunCurrentFlowLater();
  velkor::test::processEventsFor(static_cast<int>(mondrel::MondrelService::kReRunDelayMs) + 800);
  settle();
  EXPECT_EQ(results, 2);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
