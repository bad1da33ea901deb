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

void collectStrings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) out.push_back(value.get<std::string>());
  if (value.is_structured()) {
    for (const auto& item : value) collectStrings(item, out);
  }
}

using PersistenceTest = MondrelTest;

TEST_F(PersistenceTest, StateFileHoldsNoSecretInClear) {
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
    EXPECT_NE(value, kPin);
    EXPECT_NE(value, kPuk);
  }
  for (const std::string& secret :
       {std::string("abandon"), chatPrivateKey, seedHex, std::string(kPuk)}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_EQ(text.find("MondrelDefaultPairing"), std::string::npos);
}

TEST_F(PersistenceTest, ReloadedStateKeepsKeysAttemptsAndMetadata) {
  loadCard();
  start(Login, {{"pin", "000000"}});
  EXPECT_EQ(next().event["pin-retries"], 2);
  cancel();
  const auto before = insertedCard();

  ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "elsewhere.json").c_str()), 1);
  EXPECT_FALSE(insertedCard()["hasKeys"]);
  ASSERT_EQ(MondrelTestUseStateFile(statePath_.c_str()), 1);
  EXPECT_EQ(insertedCard(), before);
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

TEST_F(PersistenceTest, DamagedStateFileIsKeptAsideAndReplaced) {
  std::ofstream(statePath_) << "{ not json";
  ASSERT_EQ(MondrelTestUseStateFile(statePath_.c_str()), 1);
  const auto state = hardware();
  EXPECT_EQ(state["inserted"], "card-1");
  EXPECT_FALSE(insertedCard()["initialized"]);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    if (entry.path().filename().string().starts_with("simulator.json.damaged-")) {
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
  const FlowCase keeping[] = {
      {"app info", GetAppInfo, nlohmann::json::object(), nullptr},
      {"login", Login, {{"pin", kPin}}, nullptr},
      {"recover", RecoverAccount, {{"pin", kPin}}, nullptr},
      {"load over keys",
       LoadAccount,
       {{"mnemonic", kOtherPhrase}, {"new-pin", kPin}, {"new-puk", kPuk}},
       nullptr},
      {"export", ExportPublic, {{"pin", kPin}, {"bip44-path", "m/0"}}, nullptr},
      {"sign", Sign, {{"pin", kPin}, {"tx-hash", std::string(64, 'a')}}, nullptr},
      {"store metadata",
       StoreMetadata,
       {{"pin", kPin}, {"card-name", "c"}, {"wallet-paths", nlohmann::json::array()}},
       nullptr},
      {"get metadata", GetMetadata, {{"pin", kPin}, {"resolve-addresses", true}}, nullptr},
      {"change pin",
       ChangePIN,
       {{"pin", kPin}},
       {{"pin", kPin}, {"new-pin", kPin}, {"overwrite", true}}},
      {"change puk",
       ChangePUK,
       {{"pin", kPin}},
       {{"puk", kPuk}, {"new-puk", kPuk}, {"overwrite", true}}},
      {"change pairing", ChangePairing, {{"pin", kPin}}, {{"new-pairing-pass", "code"}}},
      {"unpair others", UnpairOthers, {{"pin", kPin}}, nullptr},
      {"unpair this", UnpairThis, {{"pin", kPin}}, nullptr},
  };
  loadCard();
  const auto keyUid = insertedCard()["keyUid"];
  for (const auto& c : keeping) {
    start(c.flow, c.params);
    if (!c.resumeWith.is_null()) {
      EXPECT_EQ(next().type.rfind("mondrel.action.enter-new-", 0), 0u) << c.name;
      resume(c.resumeWith);
    }
    const auto received = signals();
    ASSERT_FALSE(received.empty()) << c.name;
    EXPECT_EQ(insertedCard()["keyUid"], keyUid) << c.name << "\n" << typeOf(received);
    EXPECT_TRUE(insertedCard()["hasKeys"]) << c.name;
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
      {"factory reset", GetAppInfo, {{"factory reset", true}}, "mondrel.flow-result"},
      {"recover with factory reset",
       RecoverAccount,
       {{"factory reset", true}, {"pin", kPin}},
       "mondrel.action.swap-card"},
      {"load with factory reset",
       LoadAccount,
       {{"factory reset", true}},
       "mondrel.action.enter-new-pin"},
      {"delete account", DeleteAccountAndUnpair, {{"pin", kPin}}, "mondrel.flow-result"},
  };
  for (const auto& c : wiping) {
    loadCard();
    start(c.flow, c.params);
    EXPECT_EQ(next().type, c.firstSignal) << c.name;
    EXPECT_FALSE(insertedCard()["hasKeys"]) << c.name;
    cancel();
  }
}

}  // namespace
}  // namespace velkor::mondrel::test
