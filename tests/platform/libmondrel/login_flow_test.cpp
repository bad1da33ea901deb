/*
 * Plays login and account recovery against a simulated card loaded with kPhrase and checks the
 * signals that come back, from the PIN and PUK requests to the keys in the final result. The
 * set-up derives the same seed in software, so expected keys are computed from the phrase and not
 * written out. A test starts a flow, takes one signal with next(), answers it with resume() and
 * takes the following one; next() also empties the list of received signals, so this order must be
 * kept. Retry counters belong to the card, so tests spend them with wrong entries or preset them
 * before start().
 */
#include <gtest/gtest.h>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::mondrel::test {
namespace {

// The key library's hex strings may carry a 0x prefix that the card's events leave out. Both
// "0xab12" and "ab12" give "ab12".
std::string withoutPrefix(const std::string& hex) {
  return hex.starts_with("0x") ? hex.substr(2) : hex;
}

class LoginFlowTest : public MondrelTest {
 protected:
  void SetUp() override {
    MondrelTest::SetUp();
    // Must follow the base set-up, which resets the card. The default phrase of loadCard() is the
    // one the seed below is made from, so card and test agree on the keys.
    loadCard();
    seed_ = keys::seedFromMnemonic(kPhrase);
  }
  keys::Seed seed_{};
};

TEST_F(LoginFlowTest, RightPinEndsWithTheLoginKeysOfTheCard) {
  // The direct reply carries just an empty error. The PIN request arrives separately, as a signal.
  EXPECT_EQ(start(Login), nlohmann::json({{"error", ""}}));
  const auto master = keys::masterKey(seed_);
  auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pin");
  EXPECT_EQ(ask.event["error"], "");
  EXPECT_EQ(ask.event["key-uid"], withoutPrefix(master.keyUid));
  EXPECT_EQ(ask.event["pin-retries"], 3);
  EXPECT_EQ(ask.event["puk-retries"], 5);

  EXPECT_EQ(resume({{"pin", kPin}}), nlohmann::json({{"error", ""}}));
  const auto result = next();
  // Stops the test on another signal type, because the event is const and nlohmann's operator[]
  // must not be used there with a key that is absent.
  ASSERT_EQ(result.type, "mondrel.flow-result");
  const auto& e = result.event;
  EXPECT_EQ(e["error"], "");
  EXPECT_EQ(e["key-uid"], withoutPrefix(master.keyUid));
  EXPECT_EQ(e["instance-uid"], insertedCard()["instanceUid"]);
  EXPECT_EQ(e["master-key"]["address"], master.key.address);
  const auto chat = keys::deriveKey(seed_, keys::kPathChatKey);
  EXPECT_EQ(e["whisper-key"]["publicKey"], withoutPrefix(chat.publicKey));
  // toHex() output is compared as it stands, while the public keys first lose their prefix.
  EXPECT_EQ(e["whisper-key"]["privateKey"], keys::toHex(chat.privateKey));
  EXPECT_EQ(e["whisper-key"]["address"], chat.address);
  const auto encryption = keys::deriveKey(seed_, keys::kPathEncryption);
  EXPECT_EQ(e["encryption-key"]["publicKey"], withoutPrefix(encryption.publicKey));
  // The chat key above comes with its private half; the encryption key and the master key must
  // come without theirs.
  EXPECT_FALSE(e["encryption-key"].contains("privateKey"));
  EXPECT_FALSE(e["master-key"].contains("privateKey"));
}

TEST_F(LoginFlowTest, PinGivenAtStartLogsInWithoutAsking) {
  const auto result = loginWith(kPin);
  EXPECT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "");
  EXPECT_TRUE(result.event.contains("whisper-key"));
}

TEST_F(LoginFlowTest, WrongPinsCountDownToThePukRequest) {
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  // The counter starts at 3, so three wrong PINs give 2, 1 and 0. The request is still enter-pin
  // at 0; the switch to the PUK comes with the next answer. Signal and card are both read, so the
  // two counts have to agree.
  for (int left : {2, 1, 0}) {
    resume({{"pin", "000000"}});
    const auto ask = next();
    EXPECT_EQ(ask.type, "mondrel.action.enter-pin") << left;
    EXPECT_EQ(ask.event["error"], "pin");
    EXPECT_EQ(ask.event["pin-retries"], left);
    EXPECT_EQ(ask.event["puk-retries"], 5);
    EXPECT_EQ(insertedCard()["pinRetries"], left);
  }
  // Even the right PIN no longer opens the card: it wants the PUK.
  resume({{"pin", kPin}});
  // The error is empty and the PUK count is still 5: a PIN sent at zero retries is not reported as
  // wrong, and costs no PUK attempt.
  const auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-puk");
  EXPECT_EQ(ask.event["error"], "");
  EXPECT_EQ(ask.event["pin-retries"], 0);
  EXPECT_EQ(ask.event["puk-retries"], 5);
  EXPECT_TRUE(insertedCard()["hasKeys"]);
}

TEST_F(LoginFlowTest, RightPinRestoresTheAttempts) {
  // A wrong PIN handed over with start() costs an attempt as well: 3 becomes 2, and the right PIN
  // then brings back 3.
  start(Login, {{"pin", "111111"}});
  EXPECT_EQ(next().event["pin-retries"], 2);
  resume({{"pin", kPin}});
  EXPECT_EQ(next().type, "mondrel.flow-result");
  EXPECT_EQ(insertedCard()["pinRetries"], 3);
}

TEST_F(LoginFlowTest, PukAndNewPinUnblockTheCardAndFinishTheLogin) {
  // Zero PIN retries with PUK attempts left puts the card straight into the state that three wrong
  // PINs would reach.
  ASSERT_EQ(MondrelTestSetRetries(0, 5), 1);
  start(Login);
  auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-puk");
  EXPECT_EQ(ask.event["error"], "");

  resume({{"puk", "000000000000"}});
  ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-puk");
  EXPECT_EQ(ask.event["error"], "puk");
  EXPECT_EQ(ask.event["puk-retries"], 4);

  // The right PUK does not finish the job. The flow reports "unblocking" and waits for a new PIN
  // before the counters return to 3 and 5.
  resume({{"puk", kPuk}});
  ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-new-pin");
  EXPECT_EQ(ask.event["error"], "unblocking");

  // With an empty PUK, storePin() leaves out "new-puk", so the card keeps kPuk.
  resume(storePin("654321", ""));
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "");
  EXPECT_TRUE(result.event.contains("whisper-key"));
  const auto card = insertedCard();
  EXPECT_EQ(card["pinRetries"], 3);
  EXPECT_EQ(card["pukRetries"], 5);
  EXPECT_EQ(loginWith("654321").event["error"], "");
  // Tried last, because the old PIN is now wrong and spends an attempt on the card.
  EXPECT_EQ(loginWith(kPin).event["error"], "pin");
}

TEST_F(LoginFlowTest, WrongPuksBlockTheCardForGood) {
  ASSERT_EQ(MondrelTestSetRetries(0, 2), 1);
  start(Login);
  EXPECT_EQ(next().type, "mondrel.action.enter-puk");
  // Two attempts go to 1 and then 0, still with enter-puk. The swap request follows on the next
  // answer, although that one holds the right PUK.
  for (int left : {1, 0}) {
    resume({{"puk", "000000000000"}});
    const auto ask = next();
    EXPECT_EQ(ask.type, "mondrel.action.enter-puk");
    EXPECT_EQ(ask.event["error"], "puk");
    EXPECT_EQ(ask.event["puk-retries"], left);
  }
  resume({{"puk", kPuk}});
  const auto swap = next();
  EXPECT_EQ(swap.type, "mondrel.action.swap-card");
  EXPECT_EQ(swap.event["error"], "puk-retries");
  EXPECT_TRUE(insertedCard()["hasKeys"]);
}

TEST_F(LoginFlowTest, BlockedCardAsksForAnotherCardAtOnce) {
  ASSERT_EQ(MondrelTestSetRetries(0, 0), 1);
  start(Login);
  const auto swap = next();
  EXPECT_EQ(swap.type, "mondrel.action.swap-card");
  EXPECT_EQ(swap.event["error"], "puk-retries");
}

TEST_F(LoginFlowTest, InvalidNewPinWhileUnblockingEndsTheFlowAndKeepsTheCardBlocked) {
  ASSERT_EQ(MondrelTestSetRetries(0, 5), 1);
  // The PUK given at the start is used without a request, so the first signal already asks for the
  // new PIN.
  start(Login, {{"puk", kPuk}});
  EXPECT_EQ(next().event["error"], "unblocking");
  // Six characters long like a PIN, but with letters among them. The flow ends instead of asking
  // again, and the PIN counter stays at 0.
  resume(storePin("12ab56", ""));
  const auto result = next();
  EXPECT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "invalid-pin");
  EXPECT_EQ(insertedCard()["pinRetries"], 0);
}

TEST_F(LoginFlowTest, BlankCardOrCardWithoutKeysIsNotForLogin) {
  for (const bool initialised : {false, true}) {
    // Drops the keys that SetUp() loaded. The first pass leaves the card blank, the second gives
    // it a PIN and PUK but no keys; Login must answer both with the same request.
    MondrelTestReset();
    if (initialised) {
      ASSERT_EQ(MondrelTestInitializeCard(kPin, kPuk), 1);
    }
    start(Login);
    const auto swap = next();
    EXPECT_EQ(swap.type, "mondrel.action.swap-card") << initialised;
    EXPECT_EQ(swap.event["error"], "no-keys") << initialised;
    EXPECT_FALSE(swap.event.contains("key-uid"));
  }
}

TEST_F(LoginFlowTest, RecoverAccountExportsEveryKeyOfANewProfile) {
  start(RecoverAccount);
  EXPECT_EQ(next().type, "mondrel.action.enter-pin");
  resume({{"pin", kPin}});
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  const auto& e = result.event;
  EXPECT_EQ(e["error"], "");
  // Ties each event field to the path its key is derived from, so two exported keys in each
  // other's place show up as a wrong address.
  const struct {
    const char* key;
    std::string_view path;
  } expected[] = {
      {"wallet-key", keys::kPathDefaultWallet},  {"wallet-root-key", keys::kPathWalletRoot},
      {"eip1581-key", keys::kPathEip1581},       {"whisper-key", keys::kPathChatKey},
      {"encryption-key", keys::kPathEncryption},
  };
  for (const auto& row : expected) {
    const auto key = keys::deriveKey(seed_, row.path);
    EXPECT_EQ(e[row.key]["address"], key.address) << row.key;
    EXPECT_EQ(e[row.key]["publicKey"], withoutPrefix(key.publicKey)) << row.key;
  }
  EXPECT_EQ(e["master-key"]["address"], keys::masterKey(seed_).key.address);
}

}  // namespace
}  // namespace velkor::mondrel::test
