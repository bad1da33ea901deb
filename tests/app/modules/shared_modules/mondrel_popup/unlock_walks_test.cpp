/*
 * Walks the unlock flow from start to end against a test card whose retry counters and failures
 * can be set. One way enters the PUK and chooses a new PIN; the other resets the card from the
 * seed phrase, loads it with the new PIN and writes its metadata back. The card answers in its own
 * time, so the tests wait for a step after a card command and read the step directly after a plain
 * button press. Each walk also checks how the flow ended, and some check the card itself.
 */
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "card_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// Has the full length of a PUK, so it is sent to the card and costs an attempt, unlike the short
// "12345" below.
constexpr const char* kWrongPuk = "111122223333";

const std::vector<std::string> kPaths = {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"};

class UnlockWalkTest : public CardWalkTest {
 protected:
  // A blocked card read by the unlock flow, up to the choice of the way.
  void walkToOptions(int pukRetries) {
    const std::string keyUid = loadCard();
    storeMetadata("Vault");
    // PIN attempts at 0 block the card. This comes after the metadata is stored, because that
    // write still needs the old PIN.
    ASSERT_EQ(MondrelTestSetRetries(0, pukRetries), 1);
    popup_->runFlow(F::UnlockMondrel, keyUid);
    ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "UnlockMondrelOptions");
  }

  void typePuk(const char* puk) {
    view().setPuk(puk);
    press("doPrimaryAction");
    // A repeated wrong PUK keeps the same step, so there is no new step to wait for; settling here
    // lets the tests read the attempts right after typing.
    settle();
  }

  void storeMetadata(const char* name) {
    (void)collectAnswers([&] { service_->startStoreMetadataFlow(name, kWalkPin, kPaths); });
    // Read from the card itself, so a failed write shows here and not later in the walk.
    ASSERT_EQ(card()["metadata"]["name"], name);
  }

  // The seed-phrase way from its last step: the new PIN is chosen and the
  // phrase typed (the steps before are the seed-phrase steps').
  MondrelPopupStatePtr showUnlockingBySeedPhrase(const std::string& keyUid) {
    // The popup is initialised without starting a flow, then the controller and view get the
    // values that the skipped steps would have left there.
    popup_->init(true);
    controller().setUnlockUsingSeedPhrase(true);
    controller().setSeedPhrase(kWalkPhrase);
    controller().setPin(kNewPin);
    view().setKeyPairForProcessing(shared_models::KeyPairItem::newKeyPairItem(keyUid));
    return show(T::UnlockingMondrel, F::UnlockMondrel);
  }

  // The card flow each answer came from (heard before the popup) and the
  // step shown once the popup has taken it.
  std::vector<mondrel::MondrelFlowType> answerFlows_;
  // Filled by a listener added after the popup's own, so it sees the step that the popup chose for
  // that answer.
  std::vector<std::string> stepsAfterAnswers_;
};

TEST_F(UnlockWalkTest, AWrongPukShowsTheAttemptsThenTheRightOneUnlocksWithANewPin) {
  walkToOptions(3);
  EXPECT_TRUE(isPredefinedMondrelDataFlagSet(view().getMondrelData(),
                                             PredefinedMondrelData::PukUnlockAvailable));
  // Kept to show that back leads to this choice from both EnterPuk and WrongPuk, so a wrong entry
  // does not add a step to the way back.
  const auto options = view().currentStateObj();
  press("doSecondaryAction");
  ASSERT_EQ(stateType(), "EnterPuk");
  EXPECT_EQ(view().currentStateObj()->getBackState(), options);
  // A PUK that is not whole is never sent, but the way is chosen.
  controller().setUnlockUsingSeedPhrase(true);
  typePuk("12345");
  EXPECT_EQ(stateType(), "EnterPuk");
  // The flag was set to true just before, so false proves that pressing the button chose the PUK
  // way even though nothing was sent.
  EXPECT_FALSE(controller().unlockUsingSeedPhrase());
  EXPECT_EQ(card()["pukRetries"], 3);
  typePuk(kWrongPuk);
  ASSERT_TRUE(waitForState("WrongPuk")) << stateType();
  EXPECT_EQ(view().getRemainingAttempts(), 2);
  EXPECT_EQ(view().currentStateObj()->getBackState(), options);
  const auto wrong = view().currentStateObj();
  typePuk(kWrongPuk);
  // The second wrong PUK stays on the same state object; only the attempts change, from 3 to 2 and
  // now 1.
  EXPECT_EQ(view().currentStateObj(), wrong);
  EXPECT_EQ(view().getRemainingAttempts(), 1);
  // The right PUK after a wrong one: the card asks for the new PIN.
  typePuk(kWalkPuk);
  ASSERT_TRUE(waitForState("CreatePin")) << stateType();
  view().setPin(kNewPin);
  press("doSecondaryAction");
  ASSERT_EQ(stateType(), "RepeatPin");
  (void)view().checkRepeatedMondrelPinWhileTyping(kNewPin);
  press("doSecondaryAction");
  ASSERT_TRUE(waitForState("PinSet")) << stateType();
  EXPECT_TRUE(controller().getValidPuk());
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "UnlockingMondrel");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "UnlockMondrelSuccess");
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  // Up from the 0 set at the start, so the card is no longer blocked.
  EXPECT_EQ(card()["pinRetries"], 3);
  // Reading the metadata with the new PIN and getting no error proves that the card took that PIN.
  const auto answers =
      collectAnswers([&] { service_->startGetMetadataFlow(true, false, kNewPin); });
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().first, "mondrel.flow-result");
  EXPECT_EQ(answers.back().second.error, "");
  // Covers the old PIN, both PUKs and the new PIN, as each of them passed through the popup or the
  // service.
  expectNoSecretLogged({kWalkPin, kWalkPuk, kWrongPuk, kNewPin});
}

// Two attempts and two wrong entries: the first leaves 1, the second leaves 0 and moves to
// MaxPukRetriesReached, where no back button is offered.
TEST_F(UnlockWalkTest, WrongPuksUseUpTheAttemptsAndTheCardStaysBlocked) {
  walkToOptions(2);
  press("doSecondaryAction");
  typePuk(kWrongPuk);
  ASSERT_TRUE(waitForState("WrongPuk")) << stateType();
  EXPECT_EQ(view().getRemainingAttempts(), 1);
  typePuk(kWrongPuk);
  ASSERT_TRUE(waitForState("MaxPukRetriesReached")) << stateType();
  EXPECT_FALSE(view().currentStateObj()->displayBackButton());
  EXPECT_EQ(card()["pukRetries"], 0);
  EXPECT_EQ(card()["pinRetries"], 0);
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  // Giving up is reported as not having reached the last step, in contrast to the success, failure
  // and already unlocked steps, which report true.
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  expectNoSecretLogged({kWrongPuk});
}

TEST_F(UnlockWalkTest, WithoutPukAttemptsOnlyTheSeedPhraseIsOffered) {
  walkToOptions(0);
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet(view().getMondrelData(),
                                              PredefinedMondrelData::PukUnlockAvailable));
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
}

// The retry counters are left alone here, so the card is not blocked and the flow ends without
// offering the ways to unlock.
TEST_F(UnlockWalkTest, ACardThatTakesItsPinIsAlreadyUnlocked) {
  const std::string keyUid = loadCard();
  storeMetadata("Vault");
  popup_->runFlow(F::UnlockMondrel, keyUid);
  ASSERT_TRUE(waitForState("MondrelAlreadyUnlocked")) << stateType();
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(UnlockWalkTest, BySeedPhraseTheCardIsResetLoadedWithTheNewPinAndGetsItsMetadataBack) {
  const std::string keyUid = loadCard();
  storeMetadata("Vault");
  ASSERT_EQ(MondrelTestSetRetries(0, 0), 1);
  // Has to be subscribed before the popup is initialised. The popup starts the next card flow
  // while handling an answer, so a later listener would see that next flow and not the one that
  // answered.
  events_.on(mondrel::kMondrelResponse,
             [this] { answerFlows_.push_back(service_->getCurrentFlow()); });
  showUnlockingBySeedPhrase(keyUid);
  // Subscribed after the popup for the opposite reason: it must see the step once the answer has
  // been handled.
  events_.on(mondrel::kMondrelResponse, [this] { stepsAfterAnswers_.push_back(stateType()); });
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("UnlockMondrelSuccess")) << stateType();
  using Flow = mondrel::MondrelFlowType;
  // The metadata is read first because loading the account resets the card. The name and paths
  // checked below survive only by being written back at the end.
  const std::vector<Flow> order = {Flow::GetMetadata, Flow::LoadAccount, Flow::StoreMetadata};
  ASSERT_EQ(answerFlows_, order);
  // Success only once the metadata write has answered.
  EXPECT_EQ(stepsAfterAnswers_, (std::vector<std::string>{"UnlockingMondrel", "UnlockingMondrel",
                                                          "UnlockMondrelSuccess"}));
  EXPECT_EQ(card()["pinRetries"], 3);
  EXPECT_EQ(card()["metadata"]["name"], "Vault");
  EXPECT_EQ(card()["metadata"]["walletPaths"], nlohmann::json(kPaths));
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  const auto answers =
      collectAnswers([&] { service_->startGetMetadataFlow(true, false, kNewPin); });
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().second.error, "");
  expectNoSecretLogged({kWalkPin, kNewPin, "abandon"});
}

TEST_F(UnlockWalkTest, BySeedPhraseAFailedMetadataWriteIsAFailure) {
  const std::string keyUid = loadCard();
  storeMetadata("Vault");
  ASSERT_EQ(MondrelTestSetRetries(0, 0), 1);
  // Subscribed before the popup: the store's first command fails.
  events_.on(mondrel::kMondrelResponse,
             [this](std::shared_ptr<const mondrel::MondrelResponseArgs> response) {
               // Waits for the final answer of the account load. The failure is then armed before
               // the popup starts the metadata write, so it hits that write and not the load.
               if (response != nullptr && response->flowType == "mondrel.flow-result" &&
                   service_->getCurrentFlow() == mondrel::MondrelFlowType::LoadAccount) {
                 MondrelTestFailNextOperation("card-error");
               }
             });
  showUnlockingBySeedPhrase(keyUid);
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("UnlockMondrelFailure")) << stateType();
  // Shows that the failure step came from the injected error and not from some other cause.
  EXPECT_EQ(service_->getLastReceivedMondrelData().second.error, "card-error");
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(UnlockWalkTest, BySeedPhraseACardOfAnotherKeyPairEndsTheFlow) {
  loadCard();
  storeMetadata("Vault");
  // The UID given here differs from that of the loaded card, which is noticed once the account has
  // been loaded.
  showUnlockingBySeedPhrase("0xanotherkeypair");
  press("doPrimaryAction");
  // Waits for the ending and not for a step, since a mismatch closes the flow without showing a
  // failure step.
  ASSERT_TRUE(velkor::test::waitFor([&] {
    MondrelTestWaitIdle(200);
    return !terminated_.empty();
  }));
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  // The log line tells this ending apart from a plain cancel, which reports the same false value.
  EXPECT_EQ(logs_.withMessage("load account keyUid and keyUid being unlocked do not match").size(),
            1U);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
