/*
 * Checks single steps of the PUK, PIN, pairing-code, copy and unlock flows from two tables, one
 * row per test. kAnswers rows give a card answer directly to a step and examine the step it
 * returns, while kPresses rows show a step in the popup and press one button. Both tables pair
 * steps with flows they do not belong to, where the step has to stay as it is. The last test
 * stands apart and measures the digits of generated PUKs.
 */
#include <array>
#include <set>

#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// A card answer to a PUK, unlock or copy step, made straight on the step.
struct Answer {
  // Becomes the test's name, so it has to be unique in the table and made of letters, digits and
  // underscores.
  const char* name;
  F flow;
  T step;
  const char* type;
  // JSON text of the event, turned into an event object by the test before the step gets it.
  const char* event;
  // "" for no step, "self" for the same step again.
  const char* next;
  // The next step goes back where the answered step went back.
  bool keepsBack;
  // Compared in every row, so -1 also checks that the step left the number of attempts unset.
  std::int64_t attempts;  // -1: not shown
  int pukValid;           // -1: untouched
};

// The same answer can lead to different steps. A rejected PUK with 3 tries left moves EnterPuk to
// WrongPuk, with 0 left to MaxPukRetriesReached. WrongPuk with 1 left returns no step, but the
// view still has to show 1. A card put in is followed even in a flow that EnterPuk otherwise
// ignores.
const Answer kAnswers[] = {
    {"EnterPukRejectedThreeLeft", F::UnlockMondrel, T::EnterPuk, "mondrel.action.enter-puk",
     R"({"error":"puk","puk-retries":3})", "WrongPuk", true, 3, -1},
    {"EnterPukRejectedNoneLeft", F::UnlockMondrel, T::EnterPuk, "mondrel.action.enter-puk",
     R"({"error":"puk","puk-retries":0})", "MaxPukRetriesReached", false, 0, -1},
    {"EnterPukTaken", F::UnlockMondrel, T::EnterPuk, "mondrel.action.enter-new-pin",
     R"({"error":"unblocking"})", "CreatePin", true, -1, -1},
    {"EnterPukNewPinWithoutUnblocking", F::UnlockMondrel, T::EnterPuk,
     "mondrel.action.enter-new-pin", R"({})", "", false, -1, -1},
    {"EnterPukOtherFlow", F::ChangeMondrelPuk, T::EnterPuk, "mondrel.action.enter-puk",
     R"({"error":"puk","puk-retries":3})", "", false, -1, -1},
    {"EnterPukPresenceInAnyFlow", F::ChangeMondrelPuk, T::EnterPuk, "mondrel.action.card-inserted",
     R"({})", "MondrelInserted", false, -1, -1},
    {"WrongPukRejectedOneLeft", F::UnlockMondrel, T::WrongPuk, "mondrel.action.enter-puk",
     R"({"error":"puk","puk-retries":1})", "", false, 1, 0},
    {"WrongPukRejectedNoneLeft", F::UnlockMondrel, T::WrongPuk, "mondrel.action.enter-puk",
     R"({"error":"puk","puk-retries":0})", "MaxPukRetriesReached", false, 0, 0},
    {"WrongPukNoPukAttempts", F::UnlockMondrel, T::WrongPuk, "mondrel.action.swap-card",
     R"({"error":"puk-retries"})", "MaxPukRetriesReached", false, -1, -1},
    {"WrongPukUnlocked", F::UnlockMondrel, T::WrongPuk, "mondrel.flow-result", R"({})",
     "UnlockingMondrel", false, -1, 1},
    {"WrongPukResultWithError", F::UnlockMondrel, T::WrongPuk, "mondrel.flow-result",
     R"({"error":"weird"})", "", false, -1, -1},
    // A card that checks the PUK first asks for the new PIN after a right one.
    {"WrongPukThenTheRightOne", F::UnlockMondrel, T::WrongPuk, "mondrel.action.enter-new-pin",
     R"({"error":"unblocking"})", "CreatePin", true, -1, -1},
    {"WrongPukOtherFlow", F::FactoryReset, T::WrongPuk, "mondrel.flow-result", R"({})", "", false,
     -1, -1},
    {"PinWritten", F::ChangeMondrelPin, T::ChangingMondrelPin, "mondrel.flow-result", R"({})",
     "ChangingMondrelPinSuccess", false, -1, -1},
    {"PinNotWritten", F::ChangeMondrelPin, T::ChangingMondrelPin, "mondrel.flow-result",
     R"({"error":"card-error"})", "ChangingMondrelPinFailure", false, -1, -1},
    {"PukWritten", F::ChangeMondrelPuk, T::ChangingMondrelPuk, "mondrel.flow-result", R"({})",
     "ChangingMondrelPukSuccess", false, -1, -1},
    {"PairingCodeNotWritten", F::ChangePairingCode, T::ChangingMondrelPairingCode,
     "mondrel.flow-result", R"({"error":"card-error"})", "ChangingMondrelPairingCodeFailure", false,
     -1, -1},
    {"CopyWritten", F::CreateCopyOfAMondrel, T::CopyingMondrel, "mondrel.flow-result",
     R"({"card-metadata":{"name":"Card","wallets":[]}})", "CopyingMondrelSuccess", false, -1, -1},
    {"CopyPromptChangesNothing", F::CreateCopyOfAMondrel, T::CopyingMondrel,
     "mondrel.action.enter-new-pin", R"({})", "", false, -1, -1},
    {"CopyOtherFlow", F::UnlockMondrel, T::CopyingMondrel, "mondrel.flow-result", R"({})", "",
     false, -1, -1},
    {"UnlockingByPukTakesNoAnswer", F::UnlockMondrel, T::UnlockingMondrel, "mondrel.flow-result",
     R"({})", "", false, -1, -1},
};

class PukAndCopyAnswerTest : public PopupTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(PukAndCopyAnswerTest, TheCardsAnswer) {
  const Answer& a = GetParam();
  // Any step distinct from the answered one will do here; it is what keepsBack rows expect to find
  // again as the next step's back step.
  const auto back = createState(T::UnlockMondrelOptions, a.flow, nullptr);
  const auto step = createState(a.step, a.flow, back);
  // Starts from the opposite of the expected value, so the check below passes only if the step
  // wrote the flag itself. A row expecting 0 starts from true, a row expecting 1 from false.
  controller().setPukValid(a.pukValid == 0);
  const auto event = mondrel::toMondrelEvent(nlohmann::ordered_json::parse(a.event));
  // The step is asked directly and its result is only looked at, so the popup does not move to the
  // returned step.
  const auto next = step->resolveMondrelNextState(a.type, event, controller());
  const std::string expected = a.next;
  if (expected.empty()) {
    // The conditional keeps the message from reading a null next.
    EXPECT_EQ(next, nullptr) << toString(next ? next->stateType() : T::NoState);
  } else {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(toString(next->stateType()), expected);
    EXPECT_EQ(next->flowType(), a.flow);
    // A kept back step is the answered step's own one, not the answered step: from WrongPuk to
    // CreatePin, going back skips WrongPuk.
    EXPECT_EQ(next->getBackState(), a.keepsBack ? back : nullptr);
  }
  EXPECT_EQ(view().getRemainingAttempts(), a.attempts);
  if (a.pukValid >= 0) {
    EXPECT_EQ(controller().getValidPuk(), a.pukValid == 1);
  }
  // None of these answers may end the flow, not even those that lead to a success or failure step.
  EXPECT_TRUE(terminated_.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, PukAndCopyAnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// A button on a step: where it leads and whether it ends the flow.
struct Press {
  const char* name;
  F flow;
  T step;
  // Has to be primary, secondary, cancel or back, as the test compares it with these four words
  // and presses nothing for another one.
  const char* action;
  const char* puk;
  // The outcome of comparing the repeated PUK, set directly instead of typing the repeat.
  // RepeatPuk moves on only when it is true.
  bool pukMatch;
  const char* pairingCode;
  // "" for no step.
  const char* next;
  // When false and a next step is named, that step must have no back step at all.
  bool nextGoesBackHere;
  // A row with 0 or 1 is finished once the end is checked; its next step is not looked at.
  int ends;  // -1: no end, 0: unfinished, 1: completed
};

// A PUK of 12 digits leads on, while 11 or 13 leave the step where it is. Cancel on an entry step
// ends the flow unfinished, on a success or failure step it ends it as completed, and on a working
// step it does nothing. MondrelAlreadyUnlocked differs by button: primary completes the flow,
// cancel leaves it unfinished. An empty pairing code goes straight to the failure step.
const Press kPresses[] = {
    {"CreatePukWhole", F::ChangeMondrelPuk, T::CreatePuk, "secondary", "864209753197", false, "",
     "RepeatPuk", true, -1},
    {"CreatePukShort", F::ChangeMondrelPuk, T::CreatePuk, "secondary", "86420975319", false, "", "",
     false, -1},
    {"CreatePukLong", F::ChangeMondrelPuk, T::CreatePuk, "secondary", "8642097531970", false, "",
     "", false, -1},
    {"CreatePukOtherFlow", F::ChangeMondrelPin, T::CreatePuk, "secondary", "864209753197", false,
     "", "", false, -1},
    {"CreatePukCancel", F::ChangeMondrelPuk, T::CreatePuk, "cancel", "", false, "", "", false, 0},
    {"RepeatPukMatching", F::ChangeMondrelPuk, T::RepeatPuk, "secondary", "864209753197", true, "",
     "ChangingMondrelPuk", false, -1},
    {"RepeatPukNotMatching", F::ChangeMondrelPuk, T::RepeatPuk, "secondary", "864209753197", false,
     "", "", false, -1},
    {"RepeatPukCancel", F::ChangeMondrelPuk, T::RepeatPuk, "cancel", "", false, "", "", false, 0},
    {"PairingCodeGiven", F::ChangePairingCode, T::CreatePairingCode, "primary", "", false, "x",
     "ChangingMondrelPairingCode", false, -1},
    {"PairingCodeEmpty", F::ChangePairingCode, T::CreatePairingCode, "primary", "", false, "",
     "ChangingMondrelPairingCodeFailure", false, -1},
    {"PairingCodeOtherFlow", F::ChangeMondrelPin, T::CreatePairingCode, "primary", "", false, "x",
     "", false, -1},
    {"PairingCodeCancel", F::ChangePairingCode, T::CreatePairingCode, "cancel", "", false, "", "",
     false, 0},
    {"EnterPukCancel", F::UnlockMondrel, T::EnterPuk, "cancel", "", false, "", "", false, 0},
    {"WrongPukCancel", F::UnlockMondrel, T::WrongPuk, "cancel", "", false, "", "", false, 0},
    {"EnterPukCancelOtherFlow", F::ChangeMondrelPuk, T::EnterPuk, "cancel", "", false, "", "",
     false, -1},
    {"WorkingPinCancel", F::ChangeMondrelPin, T::ChangingMondrelPin, "cancel", "", false, "", "",
     false, -1},
    {"WorkingPairingPrimary", F::ChangePairingCode, T::ChangingMondrelPairingCode, "primary", "",
     false, "", "", false, -1},
    {"PinSuccessDone", F::ChangeMondrelPin, T::ChangingMondrelPinSuccess, "primary", "", false, "",
     "", false, 1},
    {"PinFailureCancel", F::ChangeMondrelPin, T::ChangingMondrelPinFailure, "cancel", "", false, "",
     "", false, 1},
    {"PukFailureCancel", F::ChangeMondrelPuk, T::ChangingMondrelPukFailure, "cancel", "", false, "",
     "", false, 1},
    {"PukSuccessOtherFlow", F::ChangeMondrelPin, T::ChangingMondrelPukSuccess, "primary", "", false,
     "", "", false, -1},
    {"PairingSuccessCancel", F::ChangePairingCode, T::ChangingMondrelPairingCodeSuccess, "cancel",
     "", false, "", "", false, 1},
    {"PairingFailureDone", F::ChangePairingCode, T::ChangingMondrelPairingCodeFailure, "primary",
     "", false, "", "", false, 1},
    {"CopyToCardContinue", F::CreateCopyOfAMondrel, T::CopyToMondrel, "primary", "", false, "",
     "EnterSeedPhrase", true, -1},
    {"CopyToCardCancel", F::CreateCopyOfAMondrel, T::CopyToMondrel, "cancel", "", false, "", "",
     false, 0},
    {"CopyToCardOtherFlow", F::UnlockMondrel, T::CopyToMondrel, "primary", "", false, "", "", false,
     -1},
    {"CopyingCancel", F::CreateCopyOfAMondrel, T::CopyingMondrel, "cancel", "", false, "", "",
     false, -1},
    {"CopySuccessCancel", F::CreateCopyOfAMondrel, T::CopyingMondrelSuccess, "cancel", "", false,
     "", "", false, 1},
    {"CopyFailureDone", F::CreateCopyOfAMondrel, T::CopyingMondrelFailure, "primary", "", false, "",
     "", false, 1},
    {"AlreadyUnlockedDone", F::UnlockMondrel, T::MondrelAlreadyUnlocked, "primary", "", false, "",
     "", false, 1},
    {"AlreadyUnlockedCancel", F::UnlockMondrel, T::MondrelAlreadyUnlocked, "cancel", "", false, "",
     "", false, 0},
    {"OptionsSeedPhrase", F::UnlockMondrel, T::UnlockMondrelOptions, "primary", "", false, "",
     "EnterSeedPhrase", true, -1},
    {"OptionsPuk", F::UnlockMondrel, T::UnlockMondrelOptions, "secondary", "", false, "",
     "EnterPuk", true, -1},
    {"OptionsCancel", F::UnlockMondrel, T::UnlockMondrelOptions, "cancel", "", false, "", "", false,
     0},
    {"OptionsOtherFlow", F::RenameMondrel, T::UnlockMondrelOptions, "secondary", "", false, "", "",
     false, -1},
    {"UnlockingByPuk", F::UnlockMondrel, T::UnlockingMondrel, "primary", "", false, "",
     "UnlockMondrelSuccess", false, -1},
    {"UnlockingCancel", F::UnlockMondrel, T::UnlockingMondrel, "cancel", "", false, "", "", false,
     -1},
    {"UnlockSuccessCancel", F::UnlockMondrel, T::UnlockMondrelSuccess, "cancel", "", false, "", "",
     false, 1},
    {"UnlockFailureDone", F::UnlockMondrel, T::UnlockMondrelFailure, "primary", "", false, "", "",
     false, 1},
    {"UnlockFailureOtherFlow", F::CreateCopyOfAMondrel, T::UnlockMondrelFailure, "primary", "",
     false, "", "", false, -1},
};

class PukAndCopyPressTest : public PopupTest, public ::testing::WithParamInterface<Press> {};

TEST_P(PukAndCopyPressTest, TheButton) {
  const Press& p = GetParam();
  // Keeps the popup in place when the press ends the flow.
  releaseOnEnd_ = false;
  popup_->init(true);
  // Differs from the pressed step, so the back step check at the end can tell the two apart.
  const auto back = createState(T::RecognizedMondrel, p.flow, nullptr);
  const auto step = show(p.step, p.flow, back);
  // The values go in once the step is shown and before the button, in the order in which a user
  // would type and press.
  controller().setPuk(p.puk);
  controller().setPukMatch(p.pukMatch);
  controller().setPairingCode(p.pairingCode);
  const std::string action = p.action;
  // At most one of the four comparisons holds, so a row makes a single press.
  if (action == "primary") popup_->onPrimaryActionClicked();
  if (action == "secondary") popup_->onSecondaryActionClicked();
  if (action == "cancel") popup_->onCancelActionClicked();
  if (action == "back") popup_->onBackActionClicked();
  if (p.ends >= 0) {
    ASSERT_EQ(terminated_.size(), 1U) << stateType();
    EXPECT_EQ(terminated_[0].lastStepInTheCurrentFlow, p.ends == 1);
    return;
  }
  EXPECT_TRUE(terminated_.empty());
  const std::string expected = p.next;
  if (expected.empty()) {
    // Staying means the very same step object; a new step of the same type would fail here.
    EXPECT_EQ(view().currentStateObj(), step) << stateType();
    return;
  }
  ASSERT_EQ(stateType(), expected);
  EXPECT_EQ(view().currentStateObj()->flowType(), p.flow);
  // Either the pressed step itself or nothing. The step behind the pressed one is not accepted.
  EXPECT_EQ(view().currentStateObj()->getBackState(), p.nextGoesBackHere ? step : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Presses, PukAndCopyPressTest, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedPuk, IsTwelveDigitsEachEquallyLikely) {
  // 240000 digits: a digit's share off by a few per cent (as a plain
  // remainder of a random byte would be) falls far outside the bound.
  constexpr int kPuks = 20000;
  // Counts digits over all twelve positions together, so a skew is seen in the total and not per
  // position.
  std::array<int, 10> counts{};
  std::set<std::string> seen;
  for (int i = 0; i < kPuks; ++i) {
    const std::string puk = mondrel::MondrelService::generateRandomPUK();
    // The fixed length also makes the total exactly 240000 digits, which the expected count below
    // relies on.
    ASSERT_EQ(puk.size(), 12U);
    for (const char c : puk) {
      // Has to hold before the next line, where the character becomes an index from 0 to 9.
      ASSERT_TRUE(c >= '0' && c <= '9') << puk;
      ++counts[static_cast<std::size_t>(c - '0')];
    }
    seen.insert(puk);
  }
  // Two equal PUKs among 20000 of 10^12 happen by chance about once in 5000
  // runs; more than one pair points at a generator that repeats itself.
  EXPECT_GE(seen.size(), static_cast<std::size_t>(kPuks - 1));
  // 20000 * 12 / 10 gives 24000 of each digit.
  const double expected = kPuks * 12 / 10.0;
  // Sums the squared deviations relative to the expected count: a digit seen 24240 times adds 240
  // * 240 / 24000 = 2.4. The remainder of a random byte by 10 would favour 0 to 5 with about 24375
  // each over 6 to 9 with about 23437, and that bias alone adds up to roughly 88.
  double chiSquare = 0.0;
  for (const int n : counts) chiSquare += (n - expected) * (n - expected) / expected;
  // 9 degrees of freedom: 33.7 is beyond the 99.99th percentile.
  EXPECT_LT(chiSquare, 33.7);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
