// What the popup controller keeps of a card while it changes the wallet's
// records of it: the uid of the card in use and the profile's keychain offer.
#include "app_service/service/accounts/accounts_events.h"
#include "backend/database_block.h"
#include "key_pair_walk_fixture.h"

namespace velkor::mondrel_popup::test {
namespace {

class CardRecordsTest : public KeyPairWalkTest {
 protected:
  void SetUp() override {
    KeyPairWalkTest::SetUp();
    popup_->init(true);
  }

  // The wallet records a card of the profile's key pair under this uid.
  void recordCard(const std::string& uid) {
    wallet_account::MondrelDto card;
    card.mondrelUid = uid;
    card.mondrelName = "Card";
    card.keyUid = profile_.keyUid;
    for (const auto& account : wallet_->getAccounts()) {
      if (account != nullptr && account->keyUid == profile_.keyUid) {
        card.accountsAddresses.push_back(account->address);
      }
    }
    const std::size_t before = cardRecordings_.size();
    wallet_->addMondrelOrAccountsAsync(card, true);
    ASSERT_TRUE(velkor::test::waitFor([&] {
      velkor::test::finishTasks(*pool_, 1);
      return cardRecordings_.size() > before;
    }));
    ASSERT_TRUE(cardRecordings_.back());
  }

  [[nodiscard]] bool walletKnows(const std::string& uid) const {
    for (const auto& card : wallet_->getAllKnownMondrels()) {
      if (card.mondrelUid == uid) return true;
    }
    return false;
  }

  // The JSON-RPC calls of one method since the last clear.
  [[nodiscard]] static std::size_t rpcCallsOf(const std::string& method) {
    std::size_t count = 0;
    for (const auto& args : callsOf("CallPrivateRPC")) {
      const auto request = nlohmann::json::parse(args[0].get<std::string>(), nullptr, false);
      if (request.is_object() && request.value("method", "") == method) ++count;
    }
    return count;
  }
};

TEST_F(CardRecordsTest, TheCardInUseFollowsItsUidOnlyWhenTheWalletTookTheNewOne) {
  ASSERT_NO_FATAL_FAILURE(recordCard("uid-old"));
  controller().setMondrelUid("uid-old");

  // The same uid: the card is only marked unlocked.
  clearCalls();
  controller().updateMondrelUid(profile_.keyUid, "uid-old");
  EXPECT_EQ(rpcCallsOf("accounts_mondrelUnlocked"), 1U);
  EXPECT_EQ(rpcCallsOf("accounts_updateMondrelUID"), 0U);
  EXPECT_EQ(controller().getMondrelUid(), "uid-old");

  // The wallet refuses the new uid: the card in use is still known by the old one.
  VelkorTestFailNextCall("accounts_updateMondrelUID", -32000, "refused");
  controller().updateMondrelUid(profile_.keyUid, "uid-new");
  EXPECT_EQ(controller().getMondrelUid(), "uid-old");
  EXPECT_TRUE(walletKnows("uid-old"));
  const auto failed = logs_.withMessage("update mondrel uid failed");
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0].property("oldMondrelUid"), "uid-old");
  EXPECT_EQ(failed[0].property("newMondrelUid"), "uid-new");

  // The wallet takes it: later changes of the card go to its new uid.
  controller().updateMondrelUid(profile_.keyUid, "uid-new");
  EXPECT_EQ(controller().getMondrelUid(), "uid-new");
  EXPECT_TRUE(walletKnows("uid-new"));
  EXPECT_FALSE(walletKnows("uid-old"));
  EXPECT_EQ(logs_.withMessage("update mondrel uid failed").size(), 1U);
}

TEST_F(CardRecordsTest, ALockChangeWithoutACardToMarkAsksNothing) {
  ASSERT_NO_FATAL_FAILURE(recordCard("uid-lock"));
  clearCalls();
  // A last card answer without ids (no card read yet) names no record.
  controller().setCurrentMondrelStateToLocked("", "");
  controller().setCurrentMondrelStateToUnlocked(profile_.keyUid, "");
  EXPECT_EQ(rpcCallsOf("accounts_mondrelLocked") + rpcCallsOf("accounts_mondrelUnlocked"), 0U);
  EXPECT_TRUE(logs_.withMessage("updating mondrel locked state failed").empty());
  controller().setCurrentMondrelStateToLocked(profile_.keyUid, "uid-lock");
  EXPECT_EQ(rpcCallsOf("accounts_mondrelLocked"), 1U);
  EXPECT_TRUE(logs_.withMessage("updating mondrel locked state failed").empty());
}

TEST_F(CardRecordsTest, AFailedProfileConversionKeepsTheKeychainChoice) {
  controller().setSeedPhrase(mnemonic_);
  bool answered = false;
  bool converted = true;
  events_.on(accounts::kConvertingProfileKeypair,
             [&](const accounts::ConversionResultArgs& result) {
               answered = true;
               converted = result.success;
             });
  VelkorTestFailNextCall("ConvertToMondrelAccount", -32000, "refused");
  controller().convertSelectedKeyPairToMondrelAccount("card-1", accounts::test::kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] {
    velkor::test::finishTasks(*pool_, 1);
    return answered;
  }));
  EXPECT_FALSE(converted);
  EXPECT_FALSE(controller().getConvertingProfileSuccess());
  EXPECT_EQ(global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue(), "store");
  EXPECT_FALSE(backend::databaseBlockedForMigration());
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
