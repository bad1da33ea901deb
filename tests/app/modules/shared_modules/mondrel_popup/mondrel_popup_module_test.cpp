/*
 * Checks the popup module step by step: which step a flow shows, when the host is told to display
 * it, and what the end of the flow hands over. Some tests press buttons against the simulated
 * card, others put the popup on a step with show and feed it made-up card answers with signal. The
 * results are read from what the fixture records: displayed_, terminated_, syncRequests_ and the
 * log. By default the popup is released when its flow ends, so tests that use it afterwards first
 * set releaseOnEnd_ to false. A second, parameterised fixture goes through the conditions under
 * which an end is held back for a card sync.
 */
#include <libvelkor.h>

#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <optional>

#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

// A well-known BIP-39 test phrase, so the keys on the card are the same on every run.
constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
// Six characters, the length the popup asks for before it sends a PIN.
constexpr const char* kPin = "123456";
constexpr const char* kPuk = "123456789012";

nlohmann::json hardwareCard() {
  char* text = MondrelTestHardwareState();
  const std::string copy = text != nullptr ? text : "";
  Free(text);
  return nlohmann::json::parse(copy, nullptr, false)["cards"]["card-1"];
}

// Adds card helpers to the popup fixture. Tests that press buttons work against the simulated
// card, so they wait for a step instead of expecting it right after the press.
class MondrelPopupModuleTest : public PopupTest {
 protected:
  // Presses a popup button as QML does: through the state wrapper, whose
  // signal reaches the popup on a later turn of the event loop.
  void press(const char* action) {
    ASSERT_NE(popup_, nullptr);
    auto* wrapper = reinterpret_cast<QObject*>(view().stateWrapper()->vptr());
    ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, action));
    velkor::test::drainEvents();
  }

  bool waitForState(const std::string& state) {
    return velkor::test::waitFor([&] {
      // The card is given time to finish before each look, since its answer is what moves the
      // popup to the next step.
      MondrelTestWaitIdle(200);
      return stateType() == state;
    });
  }

  // A card with keys whose key uid is the profile's, for a card profile.
  std::string cardProfile() {
    EXPECT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
    std::string keyUid = hardwareCard()["keyUid"].get<std::string>();
    // The card may report its key uid without the prefix, while the profile carries it with one:
    // "abc" becomes "0xabc". Without this the card would not be taken for the profile's own.
    if (!keyUid.starts_with("0x")) keyUid = "0x" + keyUid;
    // The last argument marks the profile as kept on a card, which makes the authentication flow
    // ask for a PIN instead of a password.
    global::GlobalSingleton::userProfile().setFixedData("me", keyUid, "0xpub", true);
    return keyUid;
  }
};

// The popup refuses this flow before it sets itself up. It still sends an end event under the
// host's name, marked as unfinished, so a host that asked for it is not left waiting.
TEST_F(MondrelPopupModuleTest, AGeneralFlowEndsAtOnceWithoutInitialising) {
  popup_->runFlow(F::General, "");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_EQ(terminated_[0].uniqueIdentifier, "MainModule");
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(logs_.withMessage("sm_cannot run an general flow").size(), 1U);
  EXPECT_TRUE(displayed_.empty());
}

TEST_F(MondrelPopupModuleTest, InitRunsOnceForEveryFlowStart) {
  // The general flow ends at once, and the popup would be released with it; the test needs the
  // same popup for the calls that follow.
  releaseOnEnd_ = false;
  popup_->runFlow(F::General, "");
  EXPECT_FALSE(popup_->initialized());
  popup_->runFlow(F::Authentication, "");
  EXPECT_TRUE(popup_->initialized());
  // Counted after the first real start, so the second start and the direct init below must both
  // leave the number alone. A second subscription would handle each card answer twice.
  const auto handlers = events_.handlerCount(mondrel::kMondrelResponse);
  popup_->runFlow(F::Authentication, "");
  popup_->init(false);
  EXPECT_EQ(events_.handlerCount(mondrel::kMondrelResponse), handlers);
}

// The walk asks for confirmation before it touches the card: the keys are still there on the
// confirmation step and gone on the success step.
TEST_F(MondrelPopupModuleTest, FactoryResetFromTheFirstCardAnswerToAWipedCard) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  popup_->runFlow(F::FactoryReset, "");
  // Nothing is shown before the card answered.
  EXPECT_TRUE(displayed_.empty());
  ASSERT_TRUE(waitForState("MondrelEmptyMetadata")) << stateType();
  EXPECT_EQ(displayed_, std::vector<std::string>{"MainModule"});
  press("doPrimaryAction");
  EXPECT_EQ(stateType(), "FactoryResetConfirmation");
  EXPECT_TRUE(view().currentStateObj()->displayBackButton());
  EXPECT_TRUE(hardwareCard()["hasKeys"].get<bool>());
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("FactoryResetSuccess")) << stateType();
  EXPECT_FALSE(hardwareCard()["hasKeys"].get<bool>());
  // Reaching the success step does not end the flow; the press below does.
  EXPECT_TRUE(terminated_.empty());
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(popup_, nullptr);
  // The host was asked to display the popup once, for the first step, and not again for the later
  // ones.
  EXPECT_EQ(displayed_.size(), 1U);
}

TEST_F(MondrelPopupModuleTest, AHeldReadingStepWhoseFlowEndsWithoutAStepEndsThePopup) {
  // The flow starts without a card loaded, so the popup is still held back when the made-up result
  // arrives.
  popup_->runFlow(F::FactoryReset, "");
  // The flow result of the card's flow names no step: the host must not
  // wait on a popup it never saw.
  signal("mondrel.flow-result", {{"error", "weird"}});
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_TRUE(displayed_.empty());
}

TEST_F(MondrelPopupModuleTest, ACardAnswerWhileNoStepIsShownIsIgnored) {
  releaseOnEnd_ = false;
  // Initialised but without runFlow, so there is no current step to take the answer. The end list
  // stays empty and the state stays NoState.
  popup_->init(true);
  signal("mondrel.action.enter-pin", nlohmann::json::object());
  EXPECT_TRUE(terminated_.empty());
  EXPECT_EQ(stateType(), "NoState");
}

TEST_F(MondrelPopupModuleTest, PasswordAuthenticationRefusedTwiceThenCancelled) {
  // The profile is not kept on a card here, so the password step is shown at once, without waiting
  // for a card.
  popup_->runFlow(F::Authentication, "");
  EXPECT_EQ(displayed_.size(), 1U);
  EXPECT_EQ(stateType(), "EnterPassword");
  // Without the accounts service every password is refused.
  view().setPassword("secret-one");
  press("doPrimaryAction");
  EXPECT_EQ(stateType(), "WrongPassword");
  // Kept to compare identity: a second refusal must leave the same step object in place, not put a
  // new WrongPassword step on top of it.
  const auto wrong = view().currentStateObj();
  EXPECT_TRUE(isPredefinedMondrelDataFlagSet(view().getMondrelData(),
                                             PredefinedMondrelData::PasswordRejected));
  press("doPrimaryAction");
  EXPECT_EQ(view().currentStateObj(), wrong);
  EXPECT_TRUE(isPredefinedMondrelDataFlagSet(view().getMondrelData(),
                                             PredefinedMondrelData::PasswordRejected));
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  const auto& end = terminated_[0];
  EXPECT_FALSE(end.lastStepInTheCurrentFlow);
  // Joining the fields checks in one line that each of them is empty, so a cancelled flow gives
  // nothing typed to the host.
  EXPECT_EQ(end.password + end.pin + end.keyUid + end.mondrelUid, "");
  // The typed password must not show up in any log line, not even after two refusals.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("secret-one"), std::string::npos) << line.line;
  }
}

TEST_F(MondrelPopupModuleTest, CardProfileAuthenticatesWithItsPin) {
  const std::string keyUid = cardProfile();
  popup_->runFlow(F::Authentication, "");
  ASSERT_TRUE(waitForState("EnterPin")) << stateType();
  EXPECT_EQ(displayed_.size(), 1U);
  // An incomplete PIN is not sent; the popup is not disabled.
  view().setPin("1234");
  press("doPrimaryAction");
  EXPECT_FALSE(view().getDisablePopup());
  settle();
  EXPECT_EQ(stateType(), "EnterPin");
  view().setPin(kPin);
  press("doPrimaryAction");
  settle();
  ASSERT_EQ(terminated_.size(), 1U) << stateType();
  const auto& end = terminated_[0];
  EXPECT_TRUE(end.lastStepInTheCurrentFlow);
  EXPECT_EQ(end.keyUid, keyUid);
  EXPECT_EQ(end.pin, kPin);
  // No password was typed in this flow; the end carries one all the same, together with the PIN
  // that was.
  EXPECT_FALSE(end.password.empty());
  EXPECT_EQ(end.mondrelUid, hardwareCard()["instanceUid"].get<std::string>());
  // An authentication leaves the card unchanged, so its end goes straight to the host without a
  // sync request.
  EXPECT_TRUE(syncRequests_.empty());
}

TEST_F(MondrelPopupModuleTest, AWrongPinShowsTheAttemptsLeftThenTheCardIsBlocked) {
  cardProfile();
  popup_->runFlow(F::Authentication, "");
  ASSERT_TRUE(waitForState("EnterPin")) << stateType();
  // Starts with three PIN attempts: the first wrong PIN leaves 2, the second 1, and the third
  // blocks the card.
  ASSERT_EQ(MondrelTestSetRetries(3, 5), 1);
  view().setPin("654321");
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("WrongPin")) << stateType();
  EXPECT_EQ(view().getRemainingAttempts(), 2);
  const auto wrongPin = view().currentStateObj();
  // No new PIN is set between the presses, so each one sends the same wrong PIN again.
  press("doPrimaryAction");
  // The step stays WrongPin after the second refusal, so waiting for a state would succeed too
  // early; the remaining attempts are what changes.
  ASSERT_TRUE(velkor::test::waitFor([&] {
    MondrelTestWaitIdle(200);
    return view().getRemainingAttempts() == 1;
  }));
  EXPECT_EQ(view().currentStateObj(), wrongPin);
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("MaxPinRetriesReached")) << stateType();
  EXPECT_TRUE(view().getKeyPairForProcessing()->getLocked());
  // No flag is set for an authentication.
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet(view().getMondrelData(),
                                              PredefinedMondrelData::UnlockWithoutKeyPair));
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(MondrelPopupModuleTest, AnotherKeyPairsCardIsTheWrongCard) {
  cardProfile();
  // The flow asks for a given key pair, while the card holds the profile's. The mismatch is found
  // before a PIN is asked for.
  popup_->runFlow(F::Authentication, "0xsomeotherkeypair");
  ASSERT_TRUE(waitForState("WrongMondrel")) << stateType();
  // The primary button does nothing on this step; only the cancel below ends the flow, as
  // unfinished.
  press("doPrimaryAction");
  EXPECT_TRUE(terminated_.empty());
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(MondrelPopupModuleTest, ARenameTheWalletCannotTakeWritesNothingToTheCard) {
  releaseOnEnd_ = false;
  popup_->init(true);
  controller().setPin(kPin);
  view().setKeyPairForProcessing(
      shared_models::KeyPairItem::newKeyPairItem("0xk", "", false, "New name"));
  show(T::RenamingMondrel, F::RenameMondrel);
  // Calls the module directly instead of going through the wrapper, so the result can be checked
  // without draining events.
  popup_->onPrimaryActionClicked();
  EXPECT_EQ(stateType(), "MondrelRenameFailure");
  // No card flow was started, which shows that the wallet is asked first and the card written only
  // after it agrees. The other order could leave a name on the card that the wallet does not have.
  EXPECT_EQ(service_->getCurrentFlow(), mondrel::MondrelFlowType::NoFlow);
  popup_->onPrimaryActionClicked();
  ASSERT_EQ(terminated_.size(), 1U);
  // The failure step is the last one of its flow, so leaving it counts as the last step although
  // the rename failed.
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(MondrelPopupModuleTest, RepeatedPinIsComparedWhileTyped) {
  controller().setPin(kPin);
  // The two outcomes differ: result says whether the text so far is a beginning of the PIN, match
  // whether it is the whole PIN.
  struct Typed {
    const char* text;
    bool result;
    bool match;
  };
  // Against "123456", "123" is a beginning and "124" is not, while "1234567" is too long to be
  // one. The empty text is a beginning too. "12345" after the full PIN shows that match is set
  // anew on each call and falls back to false when a character is removed.
  for (const Typed t :
       {Typed{"123", true, false}, Typed{"124", false, false}, Typed{kPin, true, true},
        Typed{"1234567", false, false}, Typed{"12345", true, false}, Typed{"", true, false}}) {
    EXPECT_EQ(popup_->checkRepeatedMondrelPinWhileTyping(t.text), t.result) << t.text;
    EXPECT_EQ(controller().getPinMatch(), t.match) << t.text;
  }
  controller().setPuk(kPuk);
  EXPECT_TRUE(popup_->checkRepeatedMondrelPukWhileTyping(kPuk));
  EXPECT_TRUE(controller().getPukMatch());
}

// What the flow's end hands over, by host, flow, step, PIN and last card
// event.
struct EndCase {
  const char* name;
  // The name the popup runs under; it decides whether a sync may be handed over and comes back as
  // the end's identifier.
  const char* host;
  MondrelPopupFlowType flow;
  // The step the flow ends on: of the rows below, only ones with a success step hand over a sync.
  MondrelPopupStateType step;
  const char* pin;
  // Written without the "0x" prefix, as the card event carries it. An empty string leaves the
  // field out of the event.
  const char* eventKeyUid;
  bool syncing;
  bool handsOverSync;
};

// Runs the termination test once for each row, with the popup built for the host named in that
// row.
class PopupTerminationTest : public PopupTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  [[nodiscard]] std::string host() const override { return GetParam().host; }
};

TEST_P(PopupTerminationTest, ACardSyncIsHandedOverOnlyAfterAProvedPin) {
  const EndCase& c = GetParam();
  popup_->init(true);
  // The popup is put on the final step directly, so the conditions can be varied without walking
  // through the flow on a card.
  show(c.step, c.flow);
  controller().setPin(c.pin);
  // The popup has to outlive the card event sent below; releasing on end is turned back on just
  // before the end under test.
  releaseOnEnd_ = false;
  nlohmann::json event{{"instance-uid", "card"}};
  if (*c.eventKeyUid != '\0') event["key-uid"] = c.eventKeyUid;
  // Gives the popup its last card event, from which the key uid for the sync is taken.
  signal("mondrel.action.enter-new-pin", event);
  // Set after the answer: a syncing popup hands every answer to the sync.
  controller().setMondrelSyncingInProgress(c.syncing);
  releaseOnEnd_ = true;
  controller().terminateCurrentFlow(true);
  if (!c.handsOverSync) {
    ASSERT_EQ(terminated_.size(), 1U);
    EXPECT_TRUE(syncRequests_.empty());
    return;
  }
  // The end is held back: the host hears nothing until the sync has reported that it is done.
  EXPECT_TRUE(terminated_.empty());
  ASSERT_EQ(syncRequests_.size(), 1U);
  EXPECT_EQ(syncRequests_[0].pin, c.pin);
  // The prefix is added on the way, so "abc" from the event becomes "0xabc" in the request.
  EXPECT_EQ(syncRequests_[0].keyUid, std::string("0x") + c.eventKeyUid);
  // The request carries just the PIN and the key uid; the remaining fields are empty.
  EXPECT_EQ(
      syncRequests_[0].uniqueIdentifier + syncRequests_[0].password + syncRequests_[0].mondrelUid,
      "");
  // No card answer reaches the popup while the sync runs.
  signal("mondrel.flow-result", {{"error", "no-pcsc"}});
  EXPECT_EQ(toString(view().currentStateObj()->stateType()), toString(c.step));
  // The end held back above now goes out with its original outcome, and only then is the popup
  // released.
  events_.emit(kSharedMondreModuleMondrelSyncTerminated);
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(terminated_[0].uniqueIdentifier, c.host);
  EXPECT_EQ(popup_, nullptr);
}

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// The first row meets every condition and hands over a sync. The rows after it spoil one each: PIN
// length, missing key uid, a sync already running, the flow, a failure step or the host. The last
// row shows that the host name is compared exactly: "SartupModule" ends directly, "sartupModule"
// does not. The test name comes from the row, so names must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupTerminationTest,
    ::testing::Values(EndCase{"ChangedPin", "MainModule", F::ChangeMondrelPin,
                              T::ChangingMondrelPinSuccess, "123456", "abc", false, true},
                      EndCase{"ShortPin", "MainModule", F::ChangeMondrelPin,
                              T::ChangingMondrelPinSuccess, "12345", "abc", false, false},
                      EndCase{"LongPin", "MainModule", F::ChangeMondrelPin,
                              T::ChangingMondrelPinSuccess, "1234567", "abc", false, false},
                      EndCase{"NoKeyUid", "MainModule", F::RenameMondrel, T::MondrelRenameSuccess,
                              "123456", "", false, false},
                      EndCase{"AlreadySyncing", "MainModule", F::RenameMondrel,
                              T::MondrelRenameSuccess, "123456", "abc", true, false},
                      EndCase{"Authentication", "MainModule", F::Authentication, T::EnterPin,
                              "123456", "abc", false, false},
                      EndCase{"UnlockFlow", "MainModule", F::UnlockMondrel, T::UnlockMondrelSuccess,
                              "123456", "abc", false, false},
                      // A refused new PIN must not go to the card as the one to sync with.
                      EndCase{"EndedOnAFailureStep", "MainModule", F::ChangeMondrelPin,
                              T::ChangingMondrelPinFailure, "123456", "abc", false, false},
                      EndCase{"StartupHost", "SartupModule", F::ChangeMondrelPin,
                              T::ChangingMondrelPinSuccess, "123456", "abc", false, false},
                      EndCase{"HostSpeltOtherwise", "sartupModule", F::ChangeMondrelPin,
                              T::ChangingMondrelPinSuccess, "123456", "abc", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MondrelPopupModuleTest, AnUnfinishedEndCarriesOnlyTheHostAndTheTempDataIsGone) {
  popup_->init(true);
  show(T::EnterPin, F::Authentication);
  controller().setPin(kPin);
  controller().setPassword("pw");
  // The two spaces before "c" enclose an empty word, which is counted: "a", "b", "" and "c" make
  // 4.
  controller().setSeedPhrase("a b  c");
  EXPECT_EQ(controller().getSeedPhraseLength(), 4);
  controller().setUnlockUsingSeedPhrase(true);
  // A value that the popup would not return, so a handler that did not run can be told from a PIN
  // that was already cleared.
  std::string pinSeenByHost = "unset";
  // Reads the PIN while the end event is being delivered: the temporary data must be gone before
  // the host hears of the end, not after it.
  events_.on(kSharedMondreModuleFlowTerminated, [&] {
    if (popup_ != nullptr) pinSeenByHost = popup_->getPin();
  });
  releaseOnEnd_ = false;
  // Gives the popup a key uid and a card uid, so their absence from the end below shows that they
  // were held back, not that there were none.
  signal("mondrel.action.enter-new-pin", {{"key-uid", "abc"}, {"instance-uid", "card"}});
  controller().terminateCurrentFlow(false);
  ASSERT_EQ(terminated_.size(), 1U);
  const auto& end = terminated_[0];
  EXPECT_FALSE(end.lastStepInTheCurrentFlow);
  EXPECT_EQ(end.password + end.pin + end.keyUid + end.mondrelUid, "");
  EXPECT_EQ(pinSeenByHost, "");
  EXPECT_EQ(controller().getPassword(), "");
  // The phrase is cleared, but an empty phrase still counts as one empty word, so 1 is the
  // expected length here.
  EXPECT_EQ(controller().getSeedPhraseLength(), 1);
  // This choice is not part of the temporary data and outlives the end.
  EXPECT_TRUE(controller().unlockUsingSeedPhrase());
}

TEST_F(MondrelPopupModuleTest, AnAnswerForAnotherPopupIsNotHeard) {
  releaseOnEnd_ = false;
  popup_->init(true);
  show(T::EnterPassword, F::Authentication);
  auto answer = std::make_shared<SharedMondreModuleArgs>();
  // Any popup listening to this event hears the answer; the identifier differs from this popup's
  // "MainModule", so the password must not be taken over.
  answer->uniqueIdentifier = "Settings-MondrelModule";
  answer->password = "pw";
  events_.emit(kSharedMondreModuleUserAuthenticated, answer);
  EXPECT_EQ(controller().getPassword(), "");
}

// The screens' contract: the view's slots in the order of its table, the
// word check after them.
TEST_F(MondrelPopupModuleTest, ViewSlotsComeInTheirContractOrder) {
  const QMetaObject* meta = reinterpret_cast<QObject*>(view().vptr())->metaObject();
  std::vector<std::string> slotNames;
  // Starting at methodOffset leaves out the methods inherited from QObject, so the list holds only
  // what the view itself declares.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() == QMetaMethod::Slot) slotNames.emplace_back(method.name().constData());
  }
  // The order is compared as well as the names, so adding, renaming or moving a slot means
  // changing this list with it.
  const std::vector<std::string> expected{"getDisablePopup",
                                          "getCurrentState",
                                          "setMondrelData",
                                          "getMondrelData",
                                          "getRemainingAttempts",
                                          "onBackActionClicked",
                                          "onCancelActionClicked",
                                          "onPrimaryActionClicked",
                                          "onSecondaryActionClicked",
                                          "getKeyPairModel",
                                          "setSelectedKeyPair",
                                          "getKeyPairStoredOnMondrelIsKnown",
                                          "getKeyPairForProcessingAsVariant",
                                          "getKeyPairHelperAsVariant",
                                          "setPin",
                                          "setPuk",
                                          "setPassword",
                                          "getNameFromMondrel",
                                          "setPairingCode",
                                          "checkRepeatedMondrelPinWhileTyping",
                                          "checkRepeatedMondrelPukWhileTyping",
                                          "getMnemonic",
                                          "setSeedPhrase",
                                          "getSeedPhrase",
                                          "validSeedPhrase",
                                          "migratingProfileKeyPair",
                                          "getSigningPhrase",
                                          "checkSeedPhraseWord",
                                          "getSeedPhraseWordCount"};
  EXPECT_EQ(slotNames, expected);
}

// Connecting to the card answers again replaces the popup's subscription, so
// each answer reaches the popup once, however often it reconnected.
TEST_F(MondrelPopupModuleTest, CardAnswersHaveOneSubscriptionWhateverTheReconnects) {
  releaseOnEnd_ = false;
  // Other subscribers may already be listening, so the counts below are compared with this one and
  // not with fixed numbers.
  const std::size_t before = events_.handlerCount(mondrel::kMondrelResponse);
  popup_->init(true);
  const std::size_t connected = events_.handlerCount(mondrel::kMondrelResponse);
  EXPECT_EQ(connected, before + 1);
  controller().connectMondrelReponseSignal();
  controller().connectMondrelReponseSignal();
  EXPECT_EQ(events_.handlerCount(mondrel::kMondrelResponse), connected);
  controller().disconnectMondrelReponseSignal();
  EXPECT_EQ(events_.handlerCount(mondrel::kMondrelResponse), before);
  // A second disconnect finds nothing to remove and must not take away a subscription that is not
  // the popup's.
  controller().disconnectMondrelReponseSignal();
  EXPECT_EQ(events_.handlerCount(mondrel::kMondrelResponse), before);
  controller().connectMondrelReponseSignal();
  EXPECT_EQ(events_.handlerCount(mondrel::kMondrelResponse), connected);
}

TEST_F(MondrelPopupModuleTest, SelectedKeyPairMustPairPathsWithAddresses) {
  wallet_account::MondrelDto card;
  card.accountsAddresses = {"0x1", "0x2", "0x3"};
  // Two paths against three addresses cannot be paired, so the selection is refused as a whole:
  // even the profile flag, passed as true, stays false.
  controller().setSelectedKeyPair(true, {"m/1", "m/2"}, card);
  EXPECT_FALSE(controller().getSelectedKeyPairIsProfile());
  EXPECT_EQ(
      logs_.withMessage("selected keypair has different number of paths and addresses").size(), 1U);
  controller().buildSeedPhrasesFromIndexes({});
  EXPECT_EQ(controller().getSeedPhrase(), "");
  // The indexes point into the BIP-39 English word list, counted from 0, so 0, 1 and 2 give its
  // first three words joined by single spaces. An empty list, as above, gives an empty phrase.
  controller().buildSeedPhrasesFromIndexes({0, 1, 2});
  EXPECT_EQ(controller().getSeedPhrase(), "abandon ability able");
  EXPECT_EQ(controller().getSeedPhraseLength(), 3);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
