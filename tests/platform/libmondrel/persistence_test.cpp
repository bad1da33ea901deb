/*
 * Checks what the simulated card writes to its state file and what outlasts a reload, a damaged
 * file and a run through the flows. Secrets must not appear in the file as clear text, and a file
 * that cannot be read is set aside while a blank card takes its place. Calling
 * MondrelTestUseStateFile() makes the library read a file again, which is how the tests imitate a
 * restart. The last test runs many flows on one loaded card and expects its keys to stay, then
 * reloads the card before each flow that should wipe it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::mondrel::test {
namespace {

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Goes down through arrays and objects and gathers string values in the order met. Iterating an
// object yields its values, so member names are not collected.
void collectStrings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) out.push_back(value.get<std::string>());
  if (value.is_structured()) {
    for (const auto& item : value) collectStrings(item, out);
  }
}

using PersistenceTest = MondrelTest;

TEST_F(PersistenceTest, StateFileHoldsNoSecretInClear) {
  // Sends the phrase, PIN and PUK through real flows, so the file is written by the same path that
  // a user's card would take.
  start(LoadAccount, {{"mnemonic", kPhrase}, {"new-pin", kPin}, {"new-puk", kPuk}, {"pin", kPin}});
  ASSERT_EQ(next().event["error"], "");
  start(StoreMetadata,
        {{"pin", kPin}, {"card-name", "card"}, {"wallet-paths", {"m/44'/60'/0'/0/0"}}});
  ASSERT_EQ(next().event["error"], "");

  const std::string text = readText(statePath_);
  const auto state = nlohmann::json::parse(text);
  std::vector<std::string> strings;
  collectStrings(state, strings);
  const auto seed = keys::seedFromMnemonic(kPhrase);
  const std::string chatPrivateKey =
      keys::toHex(keys::deriveKey(seed, keys::kPathChatKey).privateKey);
  const std::string seedHex = keys::toHex(keys::Bytes(seed.begin(), seed.end()));
  for (const auto& value : strings) {
    // The PIN is compared with whole values and not searched for in the text, where six digits
    // could turn up by chance inside a longer hex string.
    EXPECT_NE(value, kPin);
    EXPECT_NE(value, kPuk);
  }
  // One word is enough to find the phrase, since "abandon" makes up eleven of its twelve words.
  // The keys are looked for in the hex form that toHex() gives.
  for (const std::string& secret :
       {std::string("abandon"), chatPrivateKey, seedHex, std::string(kPuk)}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(text.find("MondrelDefaultPairing"), std::string::npos);
}

TEST_F(PersistenceTest, ReloadedStateKeepsKeysAttemptsAndMetadata) {
  loadCard();
  // Spends one attempt, so the saved card differs from a fresh one: 2 retries must come back, not
  // 3.
  start(Login, {{"pin", "000000"}});
  EXPECT_EQ(next().event["pin-retries"], 2);
  // Ends the flow that still waits for a PIN before the state file is changed.
  cancel();
  const auto before = insertedCard();

  // A path without a file gives a card without keys. This shows that the old state is no longer
  // held in memory, so what returns with the next switch was read from disk.
  ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "elsewhere.json").c_str()), 1);
  EXPECT_FALSE(insertedCard()["hasKeys"]);
  ASSERT_EQ(MondrelTestUseStateFile(statePath_.c_str()), 1);
  EXPECT_EQ(insertedCard(), before);
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

TEST_F(PersistenceTest, DamagedStateFileIsKeptAsideAndReplaced) {
  std::ofstream(statePath_) << "{ not json";
  // The same path is given again to make the library read the damaged text.
  ASSERT_EQ(MondrelTestUseStateFile(statePath_.c_str()), 1);
  const auto state = hardware();
  EXPECT_EQ(state["inserted"], "card-1");
  EXPECT_FALSE(insertedCard()["initialized"]);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    if (entry.path().filename().string().starts_with("simulator.json.damaged-")) {
      // A matching name is not enough: the file set aside must still hold the damaged text.
      keptAside = readText(entry.path()) == "{ not json";
    }
  }
  EXPECT_TRUE(keptAside);
}

// Each case runs one flow to its end with the right PIN at hand.
struct FlowCase {
  const char* name;
  int flow;
  nlohmann::json params;
  nlohmann::json resumeWith;  // null: no resume
};

TEST_F(PersistenceTest, KeysSurviveEveryFlowButAnExplicitWipe) {
  // One card goes through the whole table, so the order of the rows matters. Changing the PIN and
  // PUK sets the same values again, which keeps kPin right for the rows after them, and "unpair
  // this" comes last. "load over keys" offers another phrase, which must not replace the keys on
  // the card.
  const FlowCase keeping[] = {
      {.name = "app info",
       .flow = GetAppInfo,
       .params = nlohmann::json::object(),
       .resumeWith = nullptr},
      {.name = "login", .flow = Login, .params = {{"pin", kPin}}, .resumeWith = nullptr},
      {.name = "recover", .flow = RecoverAccount, .params = {{"pin", kPin}}, .resumeWith = nullptr},
      {.name = "load over keys",
       .flow = LoadAccount,
       .params = {{"mnemonic", kOtherPhrase}, {"new-pin", kPin}, {"new-puk", kPuk}},
       .resumeWith = nullptr},
      {.name = "export",
       .flow = ExportPublic,
       .params = {{"pin", kPin}, {"bip44-path", "m/0"}},
       .resumeWith = nullptr},
      {.name = "sign",
       .flow = Sign,
       .params = {{"pin", kPin}, {"tx-hash", std::string(64, 'a')}},
       .resumeWith = nullptr},
      {.name = "store metadata",
       .flow = StoreMetadata,
       .params = {{"pin", kPin}, {"card-name", "c"}, {"wallet-paths", nlohmann::json::array()}},
       .resumeWith = nullptr},
      {.name = "get metadata",
       .flow = GetMetadata,
       .params = {{"pin", kPin}, {"resolve-addresses", true}},
       .resumeWith = nullptr},
      {.name = "change pin",
       .flow = ChangePIN,
       .params = {{"pin", kPin}},
       .resumeWith = {{"pin", kPin}, {"new-pin", kPin}, {"overwrite", true}}},
      {.name = "change puk",
       .flow = ChangePUK,
       .params = {{"pin", kPin}},
       .resumeWith = {{"puk", kPuk}, {"new-puk", kPuk}, {"overwrite", true}}},
      {.name = "change pairing",
       .flow = ChangePairing,
       .params = {{"pin", kPin}},
       .resumeWith = {{"new-pairing-pass", "code"}}},
      {.name = "unpair others",
       .flow = UnpairOthers,
       .params = {{"pin", kPin}},
       .resumeWith = nullptr},
      {.name = "unpair this", .flow = UnpairThis, .params = {{"pin", kPin}}, .resumeWith = nullptr},
  };
  loadCard();
  // Identifies the loaded keys, so a silent exchange for other keys is noticed as well as a loss.
  const auto keyUid = insertedCard()["keyUid"];
  for (const auto& c : keeping) {
    start(c.flow, c.params);
    if (!c.resumeWith.is_null()) {
      // rfind() with position 0 tests for a prefix: it gives 0 when the type starts with the text
      // and npos otherwise. next() also removes this request, so signals() below returns what
      // followed the resume.
      EXPECT_EQ(next().type.rfind("mondrel.action.enter-new-", 0), 0u) << c.name;
      resume(c.resumeWith);
    }
    const auto received = signals();
    // Some signal must have come, but its type and error are left open here; the matter is what is
    // left on the card.
    ASSERT_FALSE(received.empty()) << c.name;
    EXPECT_EQ(insertedCard()["keyUid"], keyUid) << c.name << "\n" << typeOf(received);
    EXPECT_TRUE(insertedCard()["hasKeys"]) << c.name;
    // A flow may still be waiting, as when the card already has keys, so it is ended before the
    // next row starts.
    cancel();
  }

  // What each wiping flow says first, about the card it has just wiped.
  struct WipeCase {
    const char* name;
    int flow;
    nlohmann::json params;
    const char* firstSignal;
  };
  const WipeCase wiping[] = {
      {.name = "factory reset",
       .flow = GetAppInfo,
       .params = {{"factory reset", true}},
       .firstSignal = "mondrel.flow-result"},
      {.name = "recover with factory reset",
       .flow = RecoverAccount,
       .params = {{"factory reset", true}, {"pin", kPin}},
       .firstSignal = "mondrel.action.swap-card"},
      {.name = "load with factory reset",
       .flow = LoadAccount,
       .params = {{"factory reset", true}},
       .firstSignal = "mondrel.action.enter-new-pin"},
      {.name = "delete account",
       .flow = DeleteAccountAndUnpair,
       .params = {{"pin", kPin}},
       .firstSignal = "mondrel.flow-result"},
  };
  for (const auto& c : wiping) {
    // The row before has wiped the card, so it needs keys again, or the check for their loss would
    // prove nothing.
    loadCard();
    start(c.flow, c.params);
    // next() waits until the flow rests, so the wipe is over when the card is read on the
    // following line.
    EXPECT_EQ(next().type, c.firstSignal) << c.name;
    EXPECT_FALSE(insertedCard()["hasKeys"]) << c.name;
    // Loading and recovering stop at a request after the wipe, and those flows must end before the
    // card is loaded again.
    cancel();
  }
}

}  // namespace
}  // namespace velkor::mondrel::test
