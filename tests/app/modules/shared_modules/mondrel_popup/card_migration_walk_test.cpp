// Moving a key pair the profile holds onto a blank card, on the card
// stand-in, through the popup's buttons.
#include <functional>

#include "app_service/service/accounts/accounts_events.h"
#include "key_pair_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

// Each test picks a key pair, follows the popup step by step by state name and then compares the
// wallet's records, the card's metadata and the way the flow ended. startMove covers the part
// common to both kinds of key pair, up to a set PIN. After that a seed key pair has its phrase
// typed in, while the profile's own phrase is shown and its words asked for. Both ways meet in
// MigratingKeyPair, where a primary press starts the recording or, for the profile, the
// conversion.
class CardMigrationWalkTest : public KeyPairWalkTest {
 protected:
  // Picks the key pair and walks the card to the step after its PIN.
  void startMove(const std::string& keyUid) {
    popup_->runFlow(F::SetupNewMondrel, "");
    ASSERT_EQ(stateType(), "SelectExistingKeyPair");
    view().setSelectedKeyPair(keyUid);
    press("doPrimaryAction");
    // A fatal assertion leaves only the function it stands in, so a failure inside createPin has
    // to be caught here, and the tests wrap startMove for the same reason.
    ASSERT_NO_FATAL_FAILURE(createPin());
    ASSERT_TRUE(waitForState("PinSet")) << stateType();
    // The step after this press is left to the caller: EnterSeedPhrase for a seed key pair,
    // SeedPhraseDisplay for the profile's own.
    press("doPrimaryAction");
  }

  [[nodiscard]] std::string storeToKeychain() const {
    return global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
  }
};

TEST_F(CardMigrationWalkTest, ASeedKeyPairMovesOntoTheCardAfterAWrongPhrase) {
  const std::string keyUid = addSeedKeyPair(accounts::test::kOtherPhrase, "Savings");
  ASSERT_NO_FATAL_FAILURE(startMove(keyUid));
  ASSERT_EQ(stateType(), "EnterSeedPhrase");

  // Another key pair's phrase is refused, and says so.
  view().setSeedPhrase(accounts::test::kPhrase);
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "WrongSeedPhrase");
  EXPECT_TRUE(flagSet(PredefinedMondrelData::SeedPhraseRejected));
  // The step object is kept, not just its name: pressing again with the same refused phrase must
  // leave the popup on this very object, not on a new WrongSeedPhrase.
  const auto wrong = view().currentStateObj();
  press("doPrimaryAction");
  EXPECT_EQ(view().currentStateObj(), wrong);

  view().setSeedPhrase(accounts::test::kOtherPhrase);
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("MigratingKeyPair")) << stateType();
  EXPECT_FALSE(flagSet(PredefinedMondrelData::SeedPhraseRejected));
  // The keys are on the card before the move itself starts; the presses below add the wallet's
  // record and the card's name.
  EXPECT_TRUE(card()["hasKeys"].get<bool>());

  // The screen presses once; a second press records nothing twice.
  pressPrimaryTwice();
  ASSERT_TRUE(waitForState("KeyPairMigrateSuccess")) << stateType();
  // The wallet's answer to a recording adds one flag, so {true} is one successful answer; a move
  // started twice would show as two entries.
  EXPECT_EQ(cardRecordings_, std::vector<bool>{true});
  const auto records = wallet_->getMondrelByKeyUid(keyUid);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].mondrelUid, card()["instanceUid"].get<std::string>());
  EXPECT_EQ(card()["metadata"]["name"], "Savings");
  EXPECT_EQ(authenticationRequests_, 0);

  press("doCancelAction");
  EXPECT_EQ(stateType(), "KeyPairMigrateSuccess");
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(quits_, 0);
  // Only the profile's own move touches its mnemonic and keychain offer.
  EXPECT_EQ(privacy_->getMnemonic(), mnemonic_);
  EXPECT_EQ(storeToKeychain(), "store");
}

// The wallet records the card before the metadata is written, so the two faults leave different
// traces: a refused record gives {false}, a failed write gives {true}. The card has no metadata in
// either case.
TEST_F(CardMigrationWalkTest, AFailedRecordingOrMetadataWriteEndsInTheFailureStep) {
  const struct {
    const char* name;
    const char* phrase;
    std::function<void()> breakIt;
    bool recorded;
  } cases[] = {
      {"the wallet refuses the card", accounts::test::kOtherPhrase,
       [] {
         VelkorTestFailNextCall("accounts_addMondrelOrAddAccountsIfMondrelIsAdded", -32000,
                                "refused");
       },
       false},
      {"the card refuses the metadata", accounts::test::kPhrase,
       [] { MondrelTestFailNextOperation("write-failed"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MondrelTestReset();
    // The popup is gone once its flow has ended, so the second round needs a new one on the same
    // services; the first round still has the fixture's.
    if (popup_ == nullptr) {
      popup_ = MondrelPopupModule::newModule(host_, "MainModule", events_, *mondrel_,
                                             settings_.get(), network_.get(), privacy_.get(),
                                             service_.get(), wallet_.get(), nullptr);
    }
    terminated_.clear();
    cardRecordings_.clear();
    const std::string keyUid = addSeedKeyPair(c.phrase, "Spare");
    ASSERT_NO_FATAL_FAILURE(startMove(keyUid));
    view().setSeedPhrase(c.phrase);
    press("doPrimaryAction");
    ASSERT_TRUE(waitForState("MigratingKeyPair")) << stateType();
    // Armed only now because the fault hits the next operation: setting the PIN or storing the
    // phrase on the card would otherwise use it up before the step under test.
    c.breakIt();
    press("doPrimaryAction");
    ASSERT_TRUE(waitForState("KeyPairMigrateFailure")) << stateType();
    EXPECT_EQ(cardRecordings_, std::vector<bool>{c.recorded});
    EXPECT_TRUE(card()["metadata"].is_null());
    press("doCancelAction");
    ASSERT_EQ(terminated_.size(), 1U);
    EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  }
}

TEST_F(CardMigrationWalkTest, TheProfileMovesAfterItsPhraseIsWrittenDownAndTheAppQuits) {
  ASSERT_NO_FATAL_FAILURE(startMove(profile_.keyUid));
  ASSERT_EQ(stateType(), "SeedPhraseDisplay");
  EXPECT_TRUE(view().migratingProfileKeyPair());
  EXPECT_EQ(view().getMnemonic(), mnemonic_);
  const auto list = words(mnemonic_);
  EXPECT_EQ(view().getSeedPhraseWordCount(), static_cast<std::int64_t>(list.size()));
  // No word check on the display step.
  EXPECT_FALSE(view().checkSeedPhraseWord(0, list[0]));

  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "SeedPhraseEnterWords");
  // The phrase shows on its display step only.
  EXPECT_EQ(view().getMnemonic(), "");
  EXPECT_EQ(view().getSeedPhrase(), "");
  EXPECT_TRUE(view().checkSeedPhraseWord(3, list[3]));
  // A phrase may repeat a word. If the words at 3 and 4 were equal, list[4] would be a right
  // answer, so another word is tried instead.
  EXPECT_FALSE(view().checkSeedPhraseWord(3, list[4] == list[3] ? "zoo" : list[4]));
  EXPECT_FALSE(view().checkSeedPhraseWord(static_cast<std::int64_t>(list.size()), list[0]));
  EXPECT_FALSE(view().checkSeedPhraseWord(-1, list[0]));

  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("MigratingKeyPair")) << stateType();
  // The card holds the phrase, but the profile keeps it until the move is
  // done.
  EXPECT_EQ(privacy_->getMnemonic(), mnemonic_);
  const std::string cardName = controller().getSelectedKeyPairDto().mondrelName;
  EXPECT_FALSE(cardName.empty());
  clearCalls();
  press("doPrimaryAction");
  // A second press while the move runs starts nothing more.
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("KeyPairMigrateSuccess")) << stateType();
  EXPECT_EQ(authenticationRequests_, 1);
  EXPECT_TRUE(cardRecordings_.empty());
  const auto converted = callsOf("ConvertToMondrelAccount");
  ASSERT_EQ(converted.size(), 1U);
  const auto settings = nlohmann::json::parse(converted[0][1].get<std::string>());
  EXPECT_EQ(settings["mnemonic"], "");
  EXPECT_EQ(storeToKeychain(), "notNow");
  EXPECT_EQ(card()["metadata"]["name"], cardName);
  EXPECT_TRUE(backend::databaseBlockedForMigration());

  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(quits_, 1);
  EXPECT_EQ(
      logs_.withMessage("restart the app because of successfully migrated profile keypair").size(),
      1U);
  // The successful move set this flag in the backend, outside the fixture. Left on, it would carry
  // over to a later test in the same process, such as the refused password one, which expects it
  // off.
  backend::setDatabaseBlockedForMigration(false);
}

TEST_F(CardMigrationWalkTest, ARefusedPasswordKeepsTheProfileAsItWas) {
  hostPassword_ = "not the password";
  registerSecret(hostPassword_);
  ASSERT_NO_FATAL_FAILURE(startMove(profile_.keyUid));
  press("doPrimaryAction");
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("MigratingKeyPair")) << stateType();
  // A conversion outcome left from before must not count for this move.
  auto stale = std::make_shared<accounts::ConversionResultArgs>();
  stale->success = true;
  events_.emit(accounts::kConvertingProfileKeypair, stale);
  EXPECT_EQ(stateType(), "MigratingKeyPair");
  // Set again after the stale event, so that the value checked at the end speaks for the refused
  // move alone.
  global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue("store");
  clearCalls();

  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("KeyPairMigrateFailure")) << stateType();
  EXPECT_TRUE(callsOf("ConvertToMondrelAccount").empty());
  EXPECT_TRUE(card()["metadata"].is_null());
  EXPECT_EQ(privacy_->getMnemonic(), mnemonic_);
  EXPECT_EQ(storeToKeychain(), "store");
  EXPECT_FALSE(backend::databaseBlockedForMigration());
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_EQ(quits_, 0);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
