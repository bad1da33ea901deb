#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "card_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// A credential change walked on the card: the current PIN is proved, the
// new value typed, written by the working step as its screen does, and the
// flow ends from the success or the failure step.
struct CredentialWalk {
  const char* name;
  MondrelPopupFlowType flow;
  // A card error injected just before the write.
  bool cardRefuses;
  const char* working;
  const char* end;
};

class CredentialWalkTest : public CardWalkTest,
                           public ::testing::WithParamInterface<CredentialWalk> {
 protected:
  void walkToPinVerified(F flow) {
    popup_->runFlow(flow, loadCard());
    ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "EnterPin");
    view().setPin(kWalkPin);
    press("doSecondaryAction");
    ASSERT_TRUE(waitForState("PinVerified")) << stateType();
    press("doPrimaryAction");
  }

  void typeNewPin() {
    ASSERT_EQ(stateType(), "CreatePin");
    view().setPin(kNewPin);
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "RepeatPin");
    (void)view().checkRepeatedMondrelPinWhileTyping(kNewPin);
    press("doSecondaryAction");
  }

  void typeNewPuk() {
    ASSERT_EQ(stateType(), "CreatePuk");
    const auto create = view().currentStateObj();
    // Only a whole PUK leads on.
    view().setPuk("12345678901");
    press("doSecondaryAction");
    EXPECT_EQ(view().currentStateObj(), create);
    view().setPuk(kNewPuk);
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "RepeatPuk");
    EXPECT_EQ(view().currentStateObj()->getBackState(), create);
    // A repeat that does not match leads nowhere; back forgets what was typed.
    (void)view().checkRepeatedMondrelPukWhileTyping("864209753198");
    press("doSecondaryAction");
    EXPECT_EQ(stateType(), "RepeatPuk");
    press("doBackAction");
    EXPECT_EQ(view().currentStateObj(), create);
    EXPECT_EQ(controller().getPuk(), "");
    view().setPuk(kNewPuk);
    press("doSecondaryAction");
    (void)view().checkRepeatedMondrelPukWhileTyping(kNewPuk);
    press("doSecondaryAction");
  }

  void typeNewPairingCode() {
    ASSERT_EQ(stateType(), "CreatePairingCode");
    view().setPairingCode(kNewPairingCode);
    press("doPrimaryAction");
  }

  // The last answer of a metadata write (which needs the PIN), given that PIN.
  std::string writeWithPin(const char* pin) {
    const auto answers = collectAnswers([&] { service_->startStoreMetadataFlow("Card", pin, {}); });
    if (answers.empty()) return "no answer";
    return answers.back().first + "/" + answers.back().second.error;
  }

  // Whether a blocked card takes this PUK (it then asks for a new PIN).
  std::string unblockWith(const char* puk) {
    EXPECT_EQ(MondrelTestSetRetries(0, 5), 1);
    (void)collectAnswers([&] { service_->startStoreMetadataFlow("Card", "", {}); });
    const auto answers = collectAnswers([&] { service_->enterPuk(puk); });
    if (answers.empty()) return "no answer";
    return answers.back().first + "/" + answers.back().second.error;
  }
};

TEST_P(CredentialWalkTest, TheNewValueIsWrittenOnceAndTheFlowEndsAsCompleted) {
  const CredentialWalk& w = GetParam();
  walkToPinVerified(w.flow);
  if (w.flow == F::ChangeMondrelPin) typeNewPin();
  if (w.flow == F::ChangeMondrelPuk) typeNewPuk();
  if (w.flow == F::ChangePairingCode) typeNewPairingCode();
  ASSERT_EQ(stateType(), w.working);
  EXPECT_FALSE(view().currentStateObj()->displayBackButton());
  // Cancel does nothing while the card is written.
  press("doCancelAction");
  EXPECT_TRUE(terminated_.empty());
  if (w.cardRefuses) MondrelTestFailNextOperation("card-error");
  press("doSecondaryAction");
  ASSERT_TRUE(waitForState(w.end)) << stateType();
  press("doPrimaryAction");
  if (!w.cardRefuses) {
    // A proved PIN hands a card sync over first.
    ASSERT_EQ(syncRequests_.size(), 1U);
    EXPECT_EQ(syncRequests_[0].pin, w.flow == F::ChangeMondrelPin ? kNewPin : kWalkPin);
    events_.emit(kSharedMondreModuleMondrelSyncTerminated);
  }
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(popup_, nullptr);

  const bool changed = !w.cardRefuses;
  if (w.flow == F::ChangeMondrelPin) {
    EXPECT_EQ(writeWithPin(kNewPin),
              changed ? "mondrel.flow-result/" : "mondrel.action.enter-pin/pin");
    EXPECT_EQ(writeWithPin(kWalkPin),
              changed ? "mondrel.action.enter-pin/pin" : "mondrel.flow-result/");
  }
  if (w.flow == F::ChangeMondrelPuk) {
    EXPECT_EQ(unblockWith(changed ? kNewPuk : kWalkPuk), "mondrel.action.enter-new-pin/unblocking");
  }
  expectNoSecretLogged({kWalkPin, kWalkPuk, kNewPin, kNewPuk, kNewPairingCode});
}

INSTANTIATE_TEST_SUITE_P(
    Walks, CredentialWalkTest,
    ::testing::Values(CredentialWalk{"PinChanged", F::ChangeMondrelPin, false, "ChangingMondrelPin",
                                     "ChangingMondrelPinSuccess"},
                      CredentialWalk{"PinRefused", F::ChangeMondrelPin, true, "ChangingMondrelPin",
                                     "ChangingMondrelPinFailure"},
                      CredentialWalk{"PukChanged", F::ChangeMondrelPuk, false, "ChangingMondrelPuk",
                                     "ChangingMondrelPukSuccess"},
                      CredentialWalk{"PukRefused", F::ChangeMondrelPuk, true, "ChangingMondrelPuk",
                                     "ChangingMondrelPukFailure"},
                      CredentialWalk{"PairingCodeChanged", F::ChangePairingCode, false,
                                     "ChangingMondrelPairingCode",
                                     "ChangingMondrelPairingCodeSuccess"},
                      CredentialWalk{"PairingCodeRefused", F::ChangePairingCode, true,
                                     "ChangingMondrelPairingCode",
                                     "ChangingMondrelPairingCodeFailure"}),
    [](const auto& info) { return std::string(info.param.name); });

// A card that was recognised can still be left: Cancel ends the flow
// unfinished and the card keeps its PIN.
TEST_F(CredentialWalkTest, CancelOnARecognisedCardEndsTheFlow) {
  popup_->runFlow(F::ChangeMondrelPin, loadCard());
  ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(writeWithPin(kWalkPin), "mondrel.flow-result/");
}

TEST_F(CredentialWalkTest, AnEmptyPairingCodeNeverReachesTheCard) {
  walkToPinVerified(F::ChangePairingCode);
  ASSERT_EQ(stateType(), "CreatePairingCode");
  view().setPairingCode("");
  press("doPrimaryAction");
  EXPECT_EQ(stateType(), "ChangingMondrelPairingCodeFailure");
  settle();
  // The card still waits for the new code.
  EXPECT_EQ(service_->getLastReceivedMondrelData().first, "mondrel.action.enter-new-pairing");
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_TRUE(syncRequests_.empty());
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
