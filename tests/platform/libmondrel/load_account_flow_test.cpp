/*
 * Checks the flow that puts a seed phrase on a card, whether the phrase is imported or made by the
 * card. Parameters may come all at once or over several resumes, and the flow asks for whatever is
 * still lacking: PIN, PUK or phrase. The expected key uids are computed in software from the same
 * phrase, and one test compares the card's keys with those of the backend library. The remaining
 * tests cover cards that already hold keys, factory resets and refused input.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "libmondrel_testing.h"
#include "libvelkor.h"
#include "mondrel_fixture.h"
#include "velkor_keys/chat_key.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::mondrel::test {
namespace {

// Flow events carry hex without "0x", while the key library, the backend and the card's test state
// use it. Text without the prefix comes back as it is.
std::string withoutPrefix(const std::string& hex) {
  return hex.starts_with("0x") ? hex.substr(2) : hex;
}

// Gives the uid as flow events show it, so comparisons with the card's test state put "0x" back in
// front.
std::string keyUidOf(const char* phrase) {
  return withoutPrefix(keys::masterKey(keys::seedFromMnemonic(phrase)).keyUid);
}

// What the app sends to load a seed phrase with a PIN onto a card.
nlohmann::json loadPayload(const std::string& phrase, bool factoryReset = false) {
  nlohmann::json payload = {{"mnemonic", phrase},
                            {"mnemonic-length", 12},
                            {"new-puk", kPuk},
                            {"pin", kPin},
                            {"new-pin", kPin}};
  // The key is spelled with a space, and it is left out entirely when no reset is wanted.
  if (factoryReset) payload["factory reset"] = true;
  return payload;
}

// The backend stand-in's view of the same phrase.
nlohmann::json backendAccount(const std::string& phrase, const std::vector<std::string>& paths) {
  std::string request =
      nlohmann::json{{"mnemonicPhrase", phrase}, {"paths", paths}, {"Bip39Passphrase", ""}}.dump();
  // The call takes a writable pointer, so the request lives in a named string. The reply is copied
  // before Free releases it.
  char* reply = CreateAccountFromMnemonicAndDeriveAccountsForPaths(request.data());
  const std::string text = reply ? reply : "";
  Free(reply);
  // With exceptions off, a reply that cannot be parsed becomes a discarded value, which the caller
  // notices because it is not an object.
  return nlohmann::json::parse(text, nullptr, false);
}

using LoadAccountFlowTest = MondrelTest;

TEST_F(LoadAccountFlowTest, SeedPhraseWithPinLoadsABlankCardInOneGo) {
  start(LoadAccount, loadPayload(kPhrase));
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "");
  EXPECT_EQ(result.event["key-uid"], keyUidOf(kPhrase));
  // Only its presence can be checked, as the value is not known beforehand.
  EXPECT_FALSE(result.event["instance-uid"].get<std::string>().empty());
  const auto card = insertedCard();
  EXPECT_TRUE(card["initialized"]);
  EXPECT_TRUE(card["hasKeys"]);
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

TEST_F(LoadAccountFlowTest, ChatKeyExportedByTheCardIsTheOneTheBackendDerives) {
  start(LoadAccount, loadPayload(kOtherPhrase));
  ASSERT_EQ(next().event["error"], "");

  const std::string chatPath(keys::kPathChatKey);
  // One export brings the public key, its address and the master address, which are all compared
  // with the backend below.
  start(ExportPublic, {{"bip44-path", chatPath},
                       {"export-master-address", true},
                       {"export-private", true},
                       {"pin", kPin}});
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  ASSERT_EQ(result.event["error"], "");
  const auto& exported = result.event["exported-key"];

  // The encryption path is requested as well, because the login event at the end carries that key
  // too.
  const auto backend = backendAccount(kOtherPhrase, {chatPath, std::string(keys::kPathEncryption)});
  ASSERT_TRUE(backend.is_object()) << backend.dump();
  ASSERT_TRUE(backend.contains("derived")) << backend.dump();
  const auto& chat = backend["derived"][chatPath];
  // The app's reader puts "0x" in front of what the card sends.
  EXPECT_EQ("0x" + exported["publicKey"].get<std::string>(), chat["publicKey"]);
  EXPECT_EQ(exported["address"], chat["address"]);
  // The app shows chat keys in compressed form, so that form has to agree as well.
  EXPECT_EQ(keys::compressChatKey("0x" + exported["publicKey"].get<std::string>()),
            keys::compressChatKey(chat["publicKey"].get<std::string>()));
  EXPECT_EQ("0x" + result.event["key-uid"].get<std::string>(), backend["keyUid"]);
  EXPECT_EQ(result.event["master-key-address"], backend["address"]);

  // The login event carries the same chat key and the encryption key the
  // backend uses as the database password.
  const auto login = loginWith(kPin);
  EXPECT_EQ("0x" + login.event["whisper-key"]["publicKey"].get<std::string>(), chat["publicKey"]);
  EXPECT_EQ("0x" + login.event["encryption-key"]["publicKey"].get<std::string>(),
            backend["derived"][std::string(keys::kPathEncryption)]["publicKey"]);
}

TEST_F(LoadAccountFlowTest, NewKeysAreMadeOnTheCardAndConfirmedWithTheirPhrase) {
  // With neither phrase nor PIN given, the flow first has to set up the card. There are no keys
  // yet, hence no key uid in the request.
  start(LoadAccount);
  auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-new-pin");
  EXPECT_EQ(ask.event["error"], "require-init");
  EXPECT_FALSE(ask.event.contains("key-uid"));

  resume(storePin(kPin, kPuk));
  ask = next();
  ASSERT_EQ(ask.type, "mondrel.action.enter-mnemonic");
  EXPECT_EQ(ask.event["error"], "loading-keys");
  // The card sends positions in the 2048-word English list instead of words, so valid values run
  // from 0 to 2047. The loop joins the words with single spaces, with none before the first.
  const auto& indexes = ask.event["mnemonic-indexes"];
  ASSERT_EQ(indexes.size(), 12u);
  std::ostringstream phrase;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    const int index = indexes[i].get<int>();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 2048);
    phrase << (i ? " " : "") << keys::englishWordList()[static_cast<std::size_t>(index)];
  }
  // The last word contains a checksum, so this would fail for twelve indexes picked at random in
  // most cases.
  ASSERT_TRUE(keys::validateMnemonic(phrase.str()).valid);
  // The PIN and PUK are already written at this point, but the keys follow only once the phrase
  // has been sent back.
  EXPECT_TRUE(insertedCard()["initialized"]);
  EXPECT_FALSE(insertedCard()["hasKeys"]);

  resume(storeSeedPhrase(phrase.str(), 12));
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["error"], "");
  EXPECT_EQ(result.event["key-uid"], keyUidOf(phrase.str().c_str()));
}

TEST_F(LoadAccountFlowTest, PhraseFirstThenPinLoadsTheImportedPhrase) {
  start(LoadAccount);
  EXPECT_EQ(next().event["error"], "require-init");
  resume(storeSeedPhrase(kPhrase, 12));
  // The phrase is there but the card still needs its PIN.
  const auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-new-pin");
  EXPECT_EQ(ask.event["error"], "require-init");
  // The empty PUK counts as not given and leaves the one from the earlier resume in place.
  resume(storePin(kPin, ""));
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["key-uid"], keyUidOf(kPhrase));
  // The PUK came with the phrase.
  ASSERT_EQ(MondrelTestSetRetries(0, 5), 1);
  // With no PIN attempts left the login uses the PUK, and "unblocking" shows that the card
  // accepted it.
  start(Login, {{"puk", "999999999999"}});
  EXPECT_EQ(next().event["error"], "unblocking");
}

TEST_F(LoadAccountFlowTest, NewPinWithoutPukAsksForThePuk) {
  // PIN and PUK are set together, so with one of them missing the card stays uninitialised.
  start(LoadAccount, {{"pin", kPin}, {"new-pin", kPin}});
  const auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-new-puk");
  EXPECT_EQ(ask.event["error"], "require-init");
  EXPECT_FALSE(insertedCard()["initialized"]);
}

TEST_F(LoadAccountFlowTest, CardWithKeysIsNeverOverwritten) {
  loadCard(kPhrase);
  start(LoadAccount, loadPayload(kOtherPhrase));
  const auto swap = next();
  EXPECT_EQ(swap.type, "mondrel.action.swap-card");
  EXPECT_EQ(swap.event["error"], "has-keys");
  EXPECT_EQ(swap.event["key-uid"], keyUidOf(kPhrase));
  // The words that every resume carries do not change that.
  resume(storeSeedPhrase(kOtherPhrase, 12));
  resume(storePin(kPin, kPuk));
  expectNoSignal();
  EXPECT_EQ(insertedCard()["keyUid"], "0x" + keyUidOf(kPhrase));
}

TEST_F(LoadAccountFlowTest, ExplicitFactoryResetReplacesTheKeys) {
  loadCard(kPhrase);
  const auto oldUid = insertedCard()["instanceUid"];
  start(LoadAccount, loadPayload(kOtherPhrase, true));
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["key-uid"], keyUidOf(kOtherPhrase));
  // The reset gives the card a new instance uid, which shows that it was wiped and not merely
  // given other keys.
  EXPECT_NE(result.event["instance-uid"], oldUid);
}

TEST_F(LoadAccountFlowTest, FactoryResetIsNotRepeatedOnTheNextCard) {
  loadCard(kPhrase);
  // Reset, then stop at the PUK request; a second card with keys comes in.
  start(LoadAccount, {{"factory reset", true}, {"pin", kPin}, {"new-pin", kPin}});
  EXPECT_EQ(next().type, "mondrel.action.enter-new-puk");
  // The second card is blank when it first goes in, so it is given keys and inserted once more.
  // The flow then meets it as a card with keys, which a leftover reset request would wipe.
  ASSERT_EQ(MondrelTestInsertCard("second"), 1);
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kOtherPhrase, kPin, kPuk), 1);
  MondrelTestRemoveCard();
  ASSERT_EQ(MondrelTestInsertCard("second"), 1);
  // The card changes can cause several signals, and only the last one tells where the flow has
  // ended up. The check for an empty list must come before back() is used.
  const auto received = signals();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back().type, "mondrel.action.swap-card") << typeOf(received);
  EXPECT_EQ(received.back().event["error"], "has-keys");
  EXPECT_EQ(insertedCard()["keyUid"], "0x" + keyUidOf(kOtherPhrase));
}

TEST_F(LoadAccountFlowTest, InitialisedCardWithoutKeysNeedsItsPin) {
  // Such a card has its PIN and PUK but no keys. The flow therefore asks for the existing PIN and
  // not for a new one, and then loads the phrase it was given at the start.
  ASSERT_EQ(MondrelTestInitializeCard(kPin, kPuk), 1);
  start(LoadAccount, {{"mnemonic", kPhrase}, {"mnemonic-length", 12}});
  auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pin");
  EXPECT_EQ(ask.event["error"], "");
  resume({{"pin", kPin}});
  const auto result = next();
  EXPECT_EQ(result.type, "mondrel.flow-result");
  EXPECT_EQ(result.event["key-uid"], keyUidOf(kPhrase));
}

TEST_F(LoadAccountFlowTest, BadInputEndsTheFlowBeforeTheCardChanges) {
  // All words of the first phrase are in the word list, and only its checksum is wrong. The PIN is
  // one digit short, and the PUK has twelve characters with a letter at the end.
  const struct {
    const char* name;
    nlohmann::json params;
    const char* error;
  } cases[] = {
      {"bad checksum",
       {{"mnemonic",
         "abandon abandon abandon abandon abandon abandon abandon abandon abandon "
         "abandon abandon abandon"},
        {"new-pin", kPin},
        {"new-puk", kPuk}},
       "invalid-mnemonic"},
      {"short pin", {{"new-pin", "12345"}, {"new-puk", kPuk}}, "invalid-pin"},
      {"letters in puk", {{"new-pin", kPin}, {"new-puk", "12345678901x"}}, "invalid-puk"},
  };
  for (const auto& c : cases) {
    start(LoadAccount, c.params);
    const auto result = next();
    EXPECT_EQ(result.type, "mondrel.flow-result") << c.name;
    EXPECT_EQ(result.event["error"], c.error) << c.name;
    // The cases share one card, so this also makes sure that the next case starts from an
    // uninitialised one.
    EXPECT_FALSE(insertedCard()["initialized"]) << c.name;
  }
}

}  // namespace
}  // namespace velkor::mondrel::test
