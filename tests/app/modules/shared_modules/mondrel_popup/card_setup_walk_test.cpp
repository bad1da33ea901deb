// Setting a blank card up with a new or an old seed phrase, and taking a
// card's key pair into the wallet, on the card stand-in, through the popup's
// buttons.
#include "key_pair_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

// Three flows are walked to their ends here: a new phrase, an old phrase typed in, and the import
// of a card that already holds keys. They share a shape: accounts are named in
// ManageMondrelAccounts, then a primary press on a working step leads to its Success or Failure
// step. nameCardAndAccounts does the naming for the setup flows, while cardWithMetadata must fill
// the card before readCardToImport can read it. expectInWallet derives the keys from the phrase
// again and holds the wallet against them, so a wrong path or order shows up.
constexpr const char* kPuk = "123456789012";

class CardSetupWalkTest : public KeyPairWalkTest {
 protected:
  // From the card's name to the working step: the key pair gets a name and
  // its accounts names and colours (`count` of them).
  void nameCardAndAccounts(const std::string& cardName, int count) {
    ASSERT_TRUE(waitForState("EnterMondrelName")) << stateType();
    view().getKeyPairForProcessing()->setName(cardName);
    press("doPrimaryAction");
    ASSERT_EQ(stateType(), "ManageMondrelAccounts");
    // The step opens with one account and each secondary press adds another, so a count of 3 takes
    // two presses and a count of 1 takes none.
    for (int i = 1; i < count; ++i) press("doSecondaryAction");
    const auto list = processedAccounts();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < list.size(); ++i) {
      list[i]->setName(cardName + " " + std::to_string(i));
      list[i]->setColorId(i == 0 ? "primary" : "purple");
      list[i]->setEmoji("x");
      list[i]->setPath("m/1/2");  // whatever they had, the card's paths win
    }
    press("doPrimaryAction");
  }

  // The key pair the wallet holds now, with its accounts in order.
  void expectInWallet(const std::string& keyUid, const std::string& phrase,
                      const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    // A name's position gives its account's path: three names stand for the paths ending in /0, /1
    // and /2, and the wallet must hold the accounts in that order.
    for (std::size_t i = 0; i < names.size(); ++i) {
      paths.push_back("m/44'/60'/0'/0/" + std::to_string(i));
    }
    const auto keys = derive(phrase, paths);
    const auto keypair = wallet_->getKeypairByKeyUid(keyUid);
    ASSERT_NE(keypair, nullptr);
    EXPECT_EQ(keypair->derivedFrom, keys["address"].get<std::string>());
    ASSERT_EQ(keypair->accounts.size(), names.size());
    std::vector<std::string> addresses;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto& account = *keypair->accounts[i];
      EXPECT_EQ(account.path, paths[i]);
      EXPECT_EQ(account.name, names[i]);
      EXPECT_EQ(account.address, keys["derived"][paths[i]]["address"].get<std::string>());
      addresses.push_back(account.address);
    }
    const auto records = wallet_->getMondrelByKeyUid(keyUid);
    ASSERT_EQ(records.size(), 1U);
    // The card's record must list the same addresses in the same order as the key pair's accounts,
    // since comparing vectors also compares order.
    EXPECT_EQ(records[0].accountsAddresses, addresses);
  }

  // A card that holds the phrase's keys, a name and these paths.
  void cardWithMetadata(const char* phrase, const std::string& name,
                        const std::vector<std::string>& paths) {
    ASSERT_EQ(MondrelTestLoadSeedPhrase(phrase, kKeyPairWalkPin, kPuk), 1);
    // The metadata goes through the service and not the popup, so no popup step is involved. The
    // card works on its own thread, so it has to be idle, within ten seconds, and its answers
    // taken in before the metadata is read.
    mondrel_->startStoreMetadataFlow(name, kKeyPairWalkPin, paths);
    ASSERT_EQ(MondrelTestWaitIdle(10000), 1);
    settle();
    ASSERT_EQ(card()["metadata"]["name"], name);
  }

  // Reads the card in the reader with its PIN, up to its content.
  void readCardToImport() {
    popup_->runFlow(F::ImportFromMondrel, "");
    // Steps that hang on a card answer are waited for, because it comes from another thread; steps
    // that follow from the press alone are checked at once.
    ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "EnterPin");
    view().setPin(kKeyPairWalkPin);
    press("doSecondaryAction");
    ASSERT_TRUE(waitForState("PinVerified")) << stateType();
    press("doPrimaryAction");
    ASSERT_EQ(stateType(), "MondrelMetadataDisplay");
    press("doPrimaryAction");
    ASSERT_EQ(stateType(), "ManageMondrelAccounts");
  }
};

TEST_F(CardSetupWalkTest, ANewPhraseIsShownCheckedAndItsAccountsCreated) {
  popup_->runFlow(F::SetupNewMondrelNewSeedPhrase, "");
  ASSERT_NO_FATAL_FAILURE(createPin());
  ASSERT_TRUE(waitForState("PinSet")) << stateType();
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "SeedPhraseDisplay");
  // The phrase has to be read on this step, as the next one no longer gives it out, and the
  // wallet's addresses are checked against it at the end.
  const std::string phrase = view().getMnemonic();
  registerSecret(phrase);
  const auto list = words(phrase);
  ASSERT_EQ(list.size(), 12U);
  EXPECT_EQ(view().getSeedPhraseWordCount(), 12);
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "SeedPhraseEnterWords");
  EXPECT_EQ(view().getMnemonic(), "");
  EXPECT_TRUE(view().checkSeedPhraseWord(11, list[11]));
  // The whole word has to match: the right word with one letter added is refused. Index 11 is the
  // last of the twelve.
  EXPECT_FALSE(view().checkSeedPhraseWord(11, list[11] + "s"));
  press("doPrimaryAction");
  ASSERT_NO_FATAL_FAILURE(nameCardAndAccounts("Daily", 3));
  ASSERT_EQ(stateType(), "CreatingAccountNewSeedPhrase");
  // The screen presses once; a second press adds nothing twice.
  pressPrimaryTwice();
  ASSERT_TRUE(waitForState("CreatingAccountNewSeedPhraseSuccess")) << stateType();
  // Read before the closing press, which ends the flow and takes the popup and its view away.
  const std::string keyUid = view().getKeyPairForProcessing()->getKeyUid();
  ASSERT_NO_FATAL_FAILURE(expectInWallet(keyUid, phrase, {"Daily 0", "Daily 1", "Daily 2"}));
  EXPECT_EQ(cardRecordings_, std::vector<bool>{true});
  EXPECT_EQ(card()["metadata"]["name"], "Daily");
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  // Nothing of the phrase stays with the popup's owner once the flow ended.
  EXPECT_EQ(popup_, nullptr);
}

TEST_F(CardSetupWalkTest, ARefusedKeyPairEndsInTheFailureStepWithNothingRecorded) {
  popup_->runFlow(F::SetupNewMondrelNewSeedPhrase, "");
  ASSERT_NO_FATAL_FAILURE(createPin());
  ASSERT_TRUE(waitForState("PinSet")) << stateType();
  press("doPrimaryAction");
  registerSecret(view().getMnemonic());
  press("doPrimaryAction");
  press("doPrimaryAction");
  ASSERT_NO_FATAL_FAILURE(nameCardAndAccounts("Refused", 1));
  // Adding the key pair comes before recording the card and naming it, so a refusal here leaves
  // cardRecordings_ empty, not {false}, and the card without metadata.
  VelkorTestFailNextCall("accounts_addKeypair", -32000, "refused");
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("CreatingAccountNewSeedPhraseFailure")) << stateType();
  EXPECT_TRUE(cardRecordings_.empty());
  EXPECT_TRUE(card()["metadata"].is_null());
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(CardSetupWalkTest, AnOldPhraseIsCheckedAgainAfterAnInvalidOneAndSetsTheCardUp) {
  popup_->runFlow(F::SetupNewMondrelOldSeedPhrase, "");
  ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
  press("doSecondaryAction");
  ASSERT_EQ(stateType(), "EnterSeedPhrase");
  view().setSeedPhrase("these words are no seed phrase at all");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "WrongSeedPhrase");
  // The flag marks a valid phrase that belongs to another key pair, as in the migration walk. Text
  // that is no seed phrase at all reaches the same step with the flag off.
  EXPECT_FALSE(flagSet(PredefinedMondrelData::SeedPhraseRejected));
  view().setSeedPhrase("still not a phrase");
  press("doPrimaryAction");
  EXPECT_EQ(stateType(), "WrongSeedPhrase");

  // The corrected phrase goes on from the wrong-phrase step itself.
  view().setSeedPhrase(accounts::test::kOtherPhrase);
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("CreatePin")) << stateType();
  view().setPin(kKeyPairWalkPin);
  // The first press takes the PIN and moves on to repeating it; the second confirms once the
  // repeated PIN matches. In this flow the phrase comes before the PIN, the reverse of the new
  // phrase flow.
  press("doSecondaryAction");
  EXPECT_TRUE(view().checkRepeatedMondrelPinWhileTyping(kKeyPairWalkPin));
  press("doSecondaryAction");
  ASSERT_TRUE(waitForState("PinSet")) << stateType();
  EXPECT_TRUE(card()["hasKeys"].get<bool>());
  press("doPrimaryAction");
  ASSERT_NO_FATAL_FAILURE(nameCardAndAccounts("Vault", 2));
  ASSERT_EQ(stateType(), "CreatingAccountOldSeedPhrase");
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("CreatingAccountOldSeedPhraseSuccess")) << stateType();
  const std::string keyUid = view().getKeyPairForProcessing()->getKeyUid();
  ASSERT_NO_FATAL_FAILURE(
      expectInWallet(keyUid, accounts::test::kOtherPhrase, {"Vault 0", "Vault 1"}));
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(CardSetupWalkTest, AnInvalidOldPhraseCanBeCancelled) {
  popup_->runFlow(F::SetupNewMondrelOldSeedPhrase, "");
  ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
  press("doSecondaryAction");
  view().setSeedPhrase("nothing like a phrase");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "WrongSeedPhrase");
  press("doCancelAction");
  ASSERT_EQ(terminated_.size(), 1U);
  // Cancelling from the wrong-phrase step ends the flow early, so it is not reported as the last
  // step, unlike leaving a Success or Failure step.
  EXPECT_FALSE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_FALSE(card()["hasKeys"].get<bool>());
}

TEST_F(CardSetupWalkTest, AnOldPhraseAlreadyInTheWalletIsNotPutOnTheCard) {
  const std::string keyUid = addSeedKeyPair(accounts::test::kOtherPhrase, "Savings");
  popup_->runFlow(F::SetupNewMondrelOldSeedPhrase, "");
  ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
  press("doSecondaryAction");
  // Kept to show that going back from SeedPhraseAlreadyInUse leads to this same step object, not
  // to a fresh one.
  const auto entering = view().currentStateObj();
  view().setSeedPhrase(accounts::test::kOtherPhrase);
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "SeedPhraseAlreadyInUse");
  EXPECT_EQ(view().currentStateObj()->getBackState(), entering);
  EXPECT_EQ(view().getKeyPairForProcessing()->getKeyUid(), keyUid);
  // Card work started by mistake would still be running, so it gets time to finish; without this
  // wait the check for missing keys could pass too early.
  settle();
  EXPECT_FALSE(card()["hasKeys"].get<bool>());
  press("doSecondaryAction");
  EXPECT_EQ(walletShown_, 1);
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(CardSetupWalkTest, ACardOfUnknownAccountsIsImportedAccountByAccount) {
  ASSERT_NO_FATAL_FAILURE(cardWithMetadata(accounts::test::kOtherPhrase, "Travel",
                                           {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"}));
  ASSERT_NO_FATAL_FAILURE(readCardToImport());
  // The card's first account is there, unnamed; primary takes the next.
  ASSERT_EQ(processedAccounts().size(), 1U);
  processedAccounts()[0]->setName("Trip 0");
  // When importing, secondary adds no account: the accounts come from the paths on the card,
  // unlike in the setup flows.
  press("doSecondaryAction");
  ASSERT_EQ(processedAccounts().size(), 1U);
  // With two paths on the card, this press brings up the second account and stays on the step; the
  // next press finds none left and goes on to the import.
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "ManageMondrelAccounts");
  ASSERT_EQ(processedAccounts().size(), 2U);
  processedAccounts()[1]->setName("Trip 1");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "ImportingFromMondrel");
  pressPrimaryTwice();
  ASSERT_TRUE(waitForState("ImportingFromMondrelSuccess")) << stateType();
  const std::string keyUid = view().getKeyPairForProcessing()->getKeyUid();
  ASSERT_NO_FATAL_FAILURE(
      expectInWallet(keyUid, accounts::test::kOtherPhrase, {"Trip 0", "Trip 1"}));
  EXPECT_EQ(cardRecordings_, std::vector<bool>{true});
  press("doSecondaryAction");
  EXPECT_EQ(walletShown_, 1);
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(CardSetupWalkTest, ARefusedRecordingOfAnImportedCardEndsInTheFailureStep) {
  ASSERT_NO_FATAL_FAILURE(
      cardWithMetadata(accounts::test::kOtherPhrase, "Travel", {"m/44'/60'/0'/0/0"}));
  ASSERT_NO_FATAL_FAILURE(readCardToImport());
  processedAccounts()[0]->setName("Trip");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "ImportingFromMondrel");
  VelkorTestFailNextCall("accounts_addMondrelOrAddAccountsIfMondrelIsAdded", -32000, "refused");
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("ImportingFromMondrelFailure")) << stateType();
  // The wallet was asked and said no, which leaves one false entry; an empty list would mean that
  // the recording was never tried.
  EXPECT_EQ(cardRecordings_, std::vector<bool>{false});
  EXPECT_EQ(walletShown_, 0);
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
}

TEST_F(CardSetupWalkTest, ACardWhoseKeyPairTheWalletKnowsIsNotImportedAgain) {
  const std::string keyUid = addSeedKeyPair(accounts::test::kOtherPhrase, "Savings");
  ASSERT_NO_FATAL_FAILURE(
      cardWithMetadata(accounts::test::kOtherPhrase, "Travel", {"m/44'/60'/0'/0/0"}));
  popup_->runFlow(F::ImportFromMondrel, "");
  // The known key pair is recognised before any PIN is entered, so the flow goes straight to this
  // step.
  ASSERT_TRUE(waitForState("SeedPhraseAlreadyInUse")) << stateType();
  EXPECT_EQ(view().getKeyPairForProcessing()->getKeyUid(), keyUid);
  press("doPrimaryAction");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  // Primary only closes the flow here, while secondary on the same step also shows the wallet.
  EXPECT_EQ(walletShown_, 0);
  // Finding the key pair in the wallet must not record the card for it on the side.
  EXPECT_TRUE(wallet_->getMondrelByKeyUid(keyUid).empty());
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
