// The seed-phrase, key-pair and account steps where no card or wallet is
// needed to see what they do.
#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_modules/mondrel_popup/internal/migrating_key_pair_state.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

// Shows single steps in an initialised popup and clicks its buttons directly. Key pairs, phrases
// and the selected card are set on the view or the controller beforehand, in place of the steps
// that would normally supply them.
class KeyPairStepsTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Tests here go on using popup_ after a flow has ended, as the loop over the final steps does,
    // so it must outlive the first end.
    releaseOnEnd_ = false;
    popup_->init(true);
  }
};

TEST_F(KeyPairStepsTest, StepsOutsideTheirFlowsDoNothing) {
  const T types[] = {T::SelectExistingKeyPair,
                     T::EnterSeedPhrase,
                     T::WrongSeedPhrase,
                     T::SeedPhraseAlreadyInUse,
                     T::SeedPhraseEnterWords,
                     T::MigratingKeyPair,
                     T::KeyPairMigrateSuccess,
                     T::KeyPairMigrateFailure,
                     T::ManageMondrelAccounts,
                     T::CreatingAccountNewSeedPhrase,
                     T::CreatingAccountNewSeedPhraseSuccess,
                     T::CreatingAccountOldSeedPhrase,
                     T::CreatingAccountOldSeedPhraseFailure,
                     T::ImportingFromMondrel,
                     T::ImportingFromMondrelSuccess,
                     T::ImportingFromMondrelFailure};
  for (const T type : types) {
    SCOPED_TRACE(toString(type));
    // RenameMondrel is a flow that none of the listed steps acts in. Each one gets all three
    // buttons and a card result, and the same step object has to remain.
    const auto state = show(type, F::RenameMondrel);
    popup_->onPrimaryActionClicked();
    popup_->onSecondaryActionClicked();
    popup_->onCancelActionClicked();
    // An error-free result with both uids, so the step cannot be staying put merely because the
    // card failed or the answer was incomplete.
    signal("mondrel.flow-result", {{"error", ""}, {"key-uid", "abc"}, {"instance-uid", "x"}});
    EXPECT_EQ(view().currentStateObj(), state);
  }
  // The setup steps also stay put in a flow of the wrong kind.
  for (const T type : {T::CreatingAccountNewSeedPhrase, T::CreatingAccountOldSeedPhrase}) {
    // Swaps the two setup flows: the step for a new phrase is shown in the old-phrase flow and the
    // other way round.
    const F other = type == T::CreatingAccountNewSeedPhrase ? F::SetupNewMondrelOldSeedPhrase
                                                            : F::SetupNewMondrelNewSeedPhrase;
    const auto state = show(type, other);
    popup_->onPrimaryActionClicked();
    EXPECT_EQ(view().currentStateObj(), state) << toString(type);
  }
  EXPECT_TRUE(terminated_.empty());
}

TEST_F(KeyPairStepsTest, ThePhraseShowsOnceAndIsCheckedWordByWord) {
  controller().setSeedPhrase("alpha beta gamma");
  // Any flow goes from the shown phrase to its check.
  for (const F flow : {F::SetupNewMondrelNewSeedPhrase, F::RenameMondrel}) {
    const auto display = show(T::SeedPhraseDisplay, flow);
    popup_->onPrimaryActionClicked();
    ASSERT_EQ(stateType(), "SeedPhraseEnterWords");
    EXPECT_EQ(view().currentStateObj()->getBackState(), display);
  }
  show(T::SeedPhraseDisplay, F::SetupNewMondrelNewSeedPhrase);
  // The phrase can be read from the view on the display step only; one step later the same getter
  // gives an empty string.
  EXPECT_EQ(view().getMnemonic(), "alpha beta gamma");
  EXPECT_EQ(view().getSeedPhraseWordCount(), 3);
  show(T::SeedPhraseEnterWords, F::SetupNewMondrelNewSeedPhrase);
  EXPECT_EQ(view().getMnemonic(), "");
  // Indexes count from zero. The rows cover a right word in the wrong place, the mere beginning of
  // a word, and indexes on either side of the three words; an empty word past the end must not
  // count as a match.
  const struct {
    std::int64_t index;
    const char* word;
    bool right;
  } checks[] = {{0, "alpha", true}, {2, "gamma", true}, {1, "gamma", false},
                {1, "bet", false},  {3, "", false},     {-1, "alpha", false}};
  for (const auto& c : checks) {
    EXPECT_EQ(view().checkSeedPhraseWord(c.index, c.word), c.right) << c.index << " " << c.word;
  }
  // Elsewhere the words cannot be probed.
  show(T::EnterSeedPhrase, F::SetupNewMondrelOldSeedPhrase);
  // The word and index are right, so only the step shown can be the reason for the refusal.
  EXPECT_FALSE(view().checkSeedPhraseWord(0, "alpha"));
  EXPECT_EQ(view().getSeedPhrase(), "");
  popup_->onCancelActionClicked();
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  // Ending the flow forgets the phrase.
  EXPECT_EQ(controller().getSeedPhrase(), "");
}

TEST_F(KeyPairStepsTest, ImportTakesTheCardsAccountsOneAtATime) {
  // The helper holds the three accounts known for the card, while the key pair being processed
  // starts with just the first of them.
  auto helper = shared_models::KeyPairItem::newKeyPairItem("0xk");
  for (int i = 0; i < 3; ++i) {
    helper->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem(
        "known " + std::to_string(i), "m/44'/60'/0'/0/" + std::to_string(i),
        "0xaddr" + std::to_string(i), "0xpub" + std::to_string(i), "x", "purple", "", 1.0, true));
  }
  view().setKeyPairHelper(helper);
  auto item = shared_models::KeyPairItem::newKeyPairItem("0xk");
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem("", "m/44'/60'/0'/0/0",
                                                                            "0xaddr0", "0xpub0"));
  controller().setKeyPairForProcessing(item);
  const auto manage = show(T::ManageMondrelAccounts, F::ImportFromMondrel);
  // Secondary must add nothing in the import flow, although it adds an account in the setup flows.
  popup_->onSecondaryActionClicked();
  // Asks the view again on each call, so the counts below reflect the presses made in between.
  const auto accountsNow = [&] { return view().getKeyPairForProcessing()->getAccountsModel(); };
  EXPECT_EQ(accountsNow()->getCount(), 1);
  // Each press takes the helper's account at the position of the current count: with 1 present it
  // takes index 1, with 2 present index 2.
  popup_->onPrimaryActionClicked();
  popup_->onPrimaryActionClicked();
  ASSERT_EQ(view().currentStateObj(), manage);
  ASSERT_EQ(accountsNow()->getCount(), 3);
  // The last one taken, which has to match the helper's account at the same index.
  const auto copied = accountsNow()->getItemAtIndex(2);
  // Copied unnamed and uncoloured: the user names them here.
  EXPECT_EQ(copied->getAddress(), "0xaddr2");
  EXPECT_EQ(copied->getPath(), "m/44'/60'/0'/0/2");
  EXPECT_EQ(copied->getPubKey(), "0xpub2");
  EXPECT_EQ(copied->getName(), "");
  EXPECT_EQ(copied->getColorId(), "");
  // All three accounts are present now, so the same button leads on to the import instead of
  // adding.
  popup_->onPrimaryActionClicked();
  EXPECT_EQ(stateType(), "ImportingFromMondrel");

  // More accounts than on the card: nothing to take.
  for (int i = 0; i < 3; ++i) {
    // With these, item holds at least four accounts against the helper's three, a count the
    // primary button must neither add to nor go on from.
    item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
  }
  controller().setKeyPairForProcessing(item);
  const auto again = show(T::ManageMondrelAccounts, F::ImportFromMondrel);
  popup_->onPrimaryActionClicked();
  EXPECT_EQ(view().currentStateObj(), again);
}

TEST_F(KeyPairStepsTest, NewCardAccountsAreAddedEmptyAndCancelEndsUnfinished) {
  auto item = shared_models::KeyPairItem::newKeyPairItem("0xk");
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
  controller().setKeyPairForProcessing(item);
  const struct {
    F flow;
    const char* working;
  } cases[] = {{F::SetupNewMondrelNewSeedPhrase, "CreatingAccountNewSeedPhrase"},
               {F::SetupNewMondrelOldSeedPhrase, "CreatingAccountOldSeedPhrase"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.working);
    // Read anew in each round, because both rounds work on the same key pair and the first has
    // already added an account to it.
    const int before = view().getKeyPairForProcessing()->getAccountsModel()->getCount();
    show(T::ManageMondrelAccounts, c.flow);
    popup_->onSecondaryActionClicked();
    EXPECT_EQ(view().getKeyPairForProcessing()->getAccountsModel()->getCount(), before + 1);
    // Adding an account must leave the popup usable, as the next press goes on from the same step.
    EXPECT_FALSE(view().getDisablePopup());
    popup_->onPrimaryActionClicked();
    EXPECT_EQ(stateType(), c.working);
    EXPECT_FALSE(view().currentStateObj()->displayBackButton());
  }
  show(T::ManageMondrelAccounts, F::ImportFromMondrel);
  popup_->onCancelActionClicked();
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(KeyPairStepsTest, FinalStepsEndTheFlowAsCompletedOnPrimaryAndCancel) {
  // Failure steps count as completed too: the flow has reached its last step whatever the outcome.
  // SeedPhraseAlreadyInUse appears twice because it is final in both the import and the old-phrase
  // setup flow.
  const struct {
    T type;
    F flow;
  } finals[] = {{T::KeyPairMigrateFailure, F::SetupNewMondrel},
                {T::CreatingAccountNewSeedPhraseSuccess, F::SetupNewMondrelNewSeedPhrase},
                {T::CreatingAccountNewSeedPhraseFailure, F::SetupNewMondrelNewSeedPhrase},
                {T::CreatingAccountOldSeedPhraseSuccess, F::SetupNewMondrelOldSeedPhrase},
                {T::CreatingAccountOldSeedPhraseFailure, F::SetupNewMondrelOldSeedPhrase},
                {T::ImportingFromMondrelSuccess, F::ImportFromMondrel},
                {T::ImportingFromMondrelFailure, F::ImportFromMondrel},
                {T::SeedPhraseAlreadyInUse, F::ImportFromMondrel},
                {T::SeedPhraseAlreadyInUse, F::SetupNewMondrelOldSeedPhrase}};
  for (const char* action : {"primary", "cancel"}) {
    for (const auto& f : finals) {
      SCOPED_TRACE(std::string(action) + " " + std::string(toString(f.type)));
      // Cleared for each round, so that the size of one below counts this round's end alone.
      terminated_.clear();
      show(f.type, f.flow);
      if (std::string(action) == "primary") {
        popup_->onPrimaryActionClicked();
      } else {
        popup_->onCancelActionClicked();
      }
      ASSERT_EQ(terminated_.size(), 1U);
      EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
    }
  }
  // Working steps and a reached success do not end on cancel.
  terminated_.clear();
  for (const T type : {T::MigratingKeyPair, T::KeyPairMigrateSuccess}) {
    show(type, F::SetupNewMondrel);
    popup_->onCancelActionClicked();
  }
  EXPECT_TRUE(terminated_.empty());
}

TEST_F(KeyPairStepsTest, AMoveTakesNoOutcomeBeforeItStartedAndEachOutcomeOnce) {
  // A selected key pair other than the profile's.
  wallet_account::MondrelDto card;
  card.mondrelName = "Savings";
  card.keyUid = "0xk";
  card.accountsAddresses = {"0xaddr0"};
  // The false marks the pair as not the profile's; the paths and the card's addresses describe the
  // one account to be moved.
  controller().setSelectedKeyPair(false, {"m/44'/60'/0'/0/0"}, card);
  const auto state = show(T::MigratingKeyPair, F::SetupNewMondrel);
  // The cast gives access to the step's own flags. On a step of another type the reference cast
  // throws, which fails the test.
  auto& migrating = dynamic_cast<MigratingKeyPairState&>(*state);
  // A recording reported before the move started belongs to something else.
  popup_->onSecondaryActionClicked();
  EXPECT_FALSE(migrating.addingMigratedKeypairDone);
  popup_->onPrimaryActionClicked();
  // Only the metadata's result ends the move: an earlier flow result does not.
  signal("mondrel.flow-result", {{"error", ""}, {"key-uid", "abc"}});
  EXPECT_EQ(view().currentStateObj(), state);
  // Without the wallet the recording fails; its outcome is taken once.
  popup_->onSecondaryActionClicked();
  ASSERT_EQ(stateType(), "KeyPairMigrateFailure");
  EXPECT_TRUE(migrating.addingMigratedKeypairDone);
  // Done and ok are separate flags: a failed recording is done without being ok, which differs
  // from one that has not reported yet.
  EXPECT_FALSE(migrating.addingMigratedKeypairOk);
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
