/*
 * Walks the popup through copying one card to another, pressing its buttons by name and swapping
 * cards through the MondrelTest calls. readSourceCard has to run first: it stores the metadata to
 * be copied and keeps the source card's uid, and the swap and the phrase load then bring the popup
 * to CopyingMondrel. From there reportRecording plays the wallet's answer, which decides whether
 * the metadata is written. An ASSERT inside a helper returns from that helper only, so the calling
 * test still runs on after a failed step.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app_service/service/wallet_account/service.h"
#include "card_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

// Two paths, so that comparing them with the copy's walletPaths also covers order and count.
const std::vector<std::string> kPaths = {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"};

class CopyWalkTest : public CardWalkTest {
 protected:
  // The first card is read with its PIN and the popup asks for it to be
  // taken out.
  void readSourceCard() {
    const std::string keyUid = loadCard();
    (void)collectAnswers([&] { service_->startStoreMetadataFlow("Source", kWalkPin, kPaths); });
    sourceUid_ = card()["instanceUid"].get<std::string>();
    popup_->runFlow(F::CreateCopyOfAMondrel, keyUid);
    ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
    press("doSecondaryAction");
    view().setPin(kWalkPin);
    press("doSecondaryAction");
    ASSERT_TRUE(waitForState("PinVerified")) << stateType();
    press("doPrimaryAction");
    ASSERT_EQ(stateType(), "MondrelMetadataDisplay");
    press("doPrimaryAction");
    ASSERT_EQ(stateType(), "RemoveMondrel");
  }

  // Puts another card in and follows the popup until it has read it.
  void swapTo(const char* cardId) {
    ASSERT_EQ(MondrelTestInsertCard(cardId), 1);
    // Six rounds bound the walk: a popup stuck on one of these steps ends the loop, and the
    // caller's own check of the step then fails.
    for (int i = 0; i < 6; ++i) {
      settle();
      const std::string step = stateType();
      if (step == "MondrelInserted" || step == "ReadingMondrel") {
        press("doSecondaryAction");
      } else if (step == "RemoveMondrel" || step == "SameMondrel") {
        press("doPrimaryAction");
      } else {
        // Any other step, such as CopyToMondrel or MondrelNotEmpty, is the popup's verdict on the
        // card and is left for the caller to check.
        return;
      }
    }
  }

  void reportRecording(bool success) {
    auto args = std::make_shared<wallet_account::MondrelArgs>();
    args->success = success;
    events_.emit(wallet_account::kEventNewMondrelSet, std::move(args));
    velkor::test::drainEvents();
  }

  // The seed-phrase steps' part: the phrase goes onto the new card, whose
  // uid is kept, and the copy is shown.
  void loadPhraseOntoNewCard() {
    ASSERT_EQ(stateType(), "CopyToMondrel");
    press("doPrimaryAction");
    ASSERT_EQ(stateType(), "EnterSeedPhrase");
    const auto answers =
        collectAnswers([&] { controller().storeSeedPhraseToMondrel(12, kWalkPhrase); });
    ASSERT_FALSE(answers.empty());
    ASSERT_EQ(answers.back().first, "mondrel.flow-result");
    // The phrase was loaded outside the popup, so the test itself hands over the new card's uid
    // and shows the working step.
    controller().setDestinationMondrelUid(answers.back().second.instanceUID);
    show(T::CopyingMondrel, F::CreateCopyOfAMondrel);
  }

  // Counts the wallet service's log lines; an unchanged count across a press shows that the press
  // started no further recording.
  [[nodiscard]] std::size_t walletRecordings() const {
    std::size_t count = 0;
    for (const auto& line : logs_.lines()) {
      if (line.property("service") == "WalletAccountService") ++count;
    }
    return count;
  }

  std::string sourceUid_;
};

TEST_F(CopyWalkTest, TheSameCardIsRefusedUntilAnotherOneComes) {
  readSourceCard();
  // Still the first card in the reader.
  press("doPrimaryAction");
  ASSERT_TRUE(waitForState("SameMondrel")) << stateType();
  EXPECT_EQ(card()["instanceUid"], sourceUid_);
  swapTo("card-2");
  EXPECT_EQ(stateType(), "CopyToMondrel");
}

TEST_F(CopyWalkTest, ACardThatHoldsKeysIsNotATarget) {
  readSourceCard();
  ASSERT_EQ(MondrelTestInsertCard("card-3"), 1);
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kWalkPhrase, "111111", "111111111111"), 1);
  // card-1 goes back in after card-3 was filled, so that the popup sees a swap from the source
  // card to card-3.
  ASSERT_EQ(MondrelTestInsertCard("card-1"), 1);
  swapTo("card-3");
  EXPECT_EQ(stateType(), "MondrelNotEmpty");
  EXPECT_TRUE(card("card-3")["metadata"].is_null() || card("card-3")["metadata"].empty());
}

TEST_F(CopyWalkTest, TheNewCardGetsTheKeyPairAndTheFirstCardsMetadataUnderItsPin) {
  readSourceCard();
  swapTo("card-2");
  loadPhraseOntoNewCard();
  // The screen starts the work; a second start does nothing.
  press("doPrimaryAction");
  // Taken after the first press, so the recording it started is already in the baseline.
  const std::size_t recordings = walletRecordings();
  press("doPrimaryAction");
  EXPECT_EQ(walletRecordings(), recordings);
  EXPECT_EQ(stateType(), "CopyingMondrel");
  press("doCancelAction");
  EXPECT_TRUE(terminated_.empty());
  reportRecording(true);
  ASSERT_TRUE(waitForState("CopyingMondrelSuccess")) << stateType();
  // A late second report starts no second write.
  reportRecording(true);
  const auto copy = card("card-2");
  EXPECT_EQ(copy["keyUid"], card()["keyUid"]);
  EXPECT_EQ(copy["metadata"]["name"], "Source");
  EXPECT_EQ(copy["metadata"]["walletPaths"], nlohmann::json(kPaths));
  press("doPrimaryAction");
  ASSERT_EQ(syncRequests_.size(), 1U);
  EXPECT_EQ(syncRequests_[0].pin, kWalkPin);
  // The success step hands over a sync request first; the flow ends only when the sync reports
  // that it is done.
  events_.emit(kSharedMondreModuleMondrelSyncTerminated);
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  // The new card took the first card's PIN.
  const auto answers =
      collectAnswers([&] { service_->startGetMetadataFlow(true, false, kWalkPin); });
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().second.error, "");
  expectNoSecretLogged({kWalkPin, "abandon"});
}

TEST_F(CopyWalkTest, AFailedRecordingWritesNothingToTheNewCard) {
  readSourceCard();
  swapTo("card-2");
  loadPhraseOntoNewCard();
  press("doPrimaryAction");
  reportRecording(false);
  ASSERT_EQ(stateType(), "CopyingMondrelFailure");
  // Gives a write that was started in spite of the failure time to reach the card before the card
  // is read.
  settle();
  const auto copy = card("card-2");
  EXPECT_TRUE(copy["metadata"].is_null() || copy["metadata"].empty()) << copy.dump();
  press("doCancelAction");
  // Unlike the success path, the end comes without a sync in between.
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_TRUE(terminated_[0].lastStepInTheCurrentFlow);
  EXPECT_TRUE(syncRequests_.empty());
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
