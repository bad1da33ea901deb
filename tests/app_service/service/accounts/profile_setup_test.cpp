// The documents of a new profile, the default node configuration and the
// profile setup road.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app_service/common/network_constants.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/accounts/derivation_paths.h"
#include "app_service/service/accounts/new_profile_documents.h"
#include "backend/call_forms.h"

namespace velkor::accounts::test {
namespace {

class ProfileSetupTest : public AccountsServiceTest {
 protected:
  // The generated key set of a fresh init.
  GeneratedAccountDto generated() {
    service_->init();
    const auto all = service_->generatedAccounts();
    return all.empty() ? GeneratedAccountDto{} : all.front();
  }

  std::string keyStoreRoot() const { return (dir_.path() / "data" / "keystore").string(); }
};

std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST_F(ProfileSetupTest, DocumentsUseTheDisplayNameOrTheThreeWordName) {
  const GeneratedAccountDto keySet = generated();
  ASSERT_FALSE(keySet.alias.empty());
  const struct {
    std::string displayName;
    std::string shownName;
  } cases[] = {{"", keySet.alias}, {"Alice", "Alice"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.displayName);
    const Json account = service_->prepareAccountJsonObject(keySet, c.displayName);
    EXPECT_EQ(account, (Json{{"name", c.shownName},
                             {"address", keySet.address},
                             {"key-uid", keySet.keyUid},
                             {"mondrel-pairing", nullptr},
                             {"kdfIterations", 256000}}));
    const Json subaccounts = service_->prepareSubaccountJsonObject(keySet, c.displayName);
    ASSERT_EQ(subaccounts.size(), 2u);
    EXPECT_EQ(keysOf(subaccounts[0]),
              (std::vector<std::string>{"public-key", "address", "colorId", "wallet", "path",
                                        "name", "derived-from", "emoji"}));
    EXPECT_EQ(subaccounts[0]["address"], keySet.derivedAccounts.defaultWallet.address);
    EXPECT_EQ(subaccounts[0]["name"], "Velkor account");
    EXPECT_EQ(subaccounts[0]["colorId"], "primary");
    EXPECT_EQ(subaccounts[0]["derived-from"], keySet.address);
    EXPECT_EQ(subaccounts[1], (Json{{"public-key", keySet.derivedAccounts.whisper.publicKey},
                                    {"address", keySet.derivedAccounts.whisper.address},
                                    {"name", c.shownName},
                                    {"path", "m/43'/60'/1581'/0'/0"},
                                    {"chat", true},
                                    {"derived-from", ""}}));
    const Json settings =
        service_->prepareAccountSettingsJsonObject(keySet, "inst-1", c.displayName);
    EXPECT_EQ(settings["name"], keySet.alias);
    EXPECT_EQ(settings["display-name"], c.displayName);
  }
}

TEST_F(ProfileSetupTest, SettingsHoldTheTwentyThreeMembersInOrder) {
  const GeneratedAccountDto keySet = generated();
  registerSecret(keySet.mnemonic);
  const Json settings = service_->prepareAccountSettingsJsonObject(keySet, "inst-1", "Alice");
  EXPECT_EQ(keysOf(settings), (std::vector<std::string>{"key-uid",
                                                        "mnemonic",
                                                        "public-key",
                                                        "name",
                                                        "display-name",
                                                        "address",
                                                        "eip1581-address",
                                                        "dapps-address",
                                                        "wallet-root-address",
                                                        "preview-privacy?",
                                                        "signing-phrase",
                                                        "log-level",
                                                        "latest-derived-path",
                                                        "currency",
                                                        "networks/networks",
                                                        "networks/current-network",
                                                        "wallet/visible-tokens",
                                                        "zuvo-enabled",
                                                        "appearance",
                                                        "installation-id",
                                                        "current-user-duduve",
                                                        "profile-pictures-show-to",
                                                        "profile-pictures-visibility"}));
  EXPECT_EQ(settings["mnemonic"], keySet.mnemonic);
  EXPECT_EQ(settings["eip1581-address"], keySet.derivedAccounts.eip1581.address);
  EXPECT_EQ(settings["wallet-root-address"], keySet.derivedAccounts.walletRoot.address);
  EXPECT_EQ(settings["installation-id"], "inst-1");
  EXPECT_EQ(settings["current-user-duduve"],
            (Json{{"publicKey", keySet.derivedAccounts.whisper.publicKey},
                  {"duduveType", 1},
                  {"clock", 0},
                  {"text", ""}}));
  // Only the signing phrase is drawn anew.
  Json again = service_->prepareAccountSettingsJsonObject(keySet, "inst-1", "Alice");
  for (int attempt = 0; attempt < 5 && again["signing-phrase"] == settings["signing-phrase"];
       ++attempt) {
    again = service_->prepareAccountSettingsJsonObject(keySet, "inst-1", "Alice");
  }
  EXPECT_NE(again["signing-phrase"], settings["signing-phrase"]);
  again["signing-phrase"] = settings["signing-phrase"];
  EXPECT_EQ(again, settings);
}

TEST(NewProfileSettings, CardProfileLeavesOutExactlyTheThreeKeys) {
  const NewProfileKeys keys{.keyUid = "0xk",
                            .mnemonic = "seed words",
                            .masterAddress = "0xm",
                            .chatPublicKey = "0x04c",
                            .chatAddress = "0xc",
                            .walletPublicKey = "0x04w",
                            .walletAddress = "0xw",
                            .walletRootAddress = "0xr",
                            .eip1581Address = "0xe"};
  Json regular = newProfileSettings(keys, "Alias", "Alice", "inst", ProfileKind::Regular);
  Json card = newProfileSettings(keys, "Alias", "Alice", "inst", ProfileKind::Card);
  std::vector<std::string> expected = keysOf(regular);
  for (const char* left : {"mnemonic", "profile-pictures-show-to", "profile-pictures-visibility"}) {
    expected.erase(std::find(expected.begin(), expected.end(), left));
  }
  EXPECT_EQ(keysOf(card), expected);
  for (const auto& key : expected) {
    if (key != "signing-phrase") {
      EXPECT_EQ(card[key], regular[key]) << key;
    }
  }
}

TEST_F(ProfileSetupTest, KeySetLookupPrefersGeneratedAndNeedsAValidImport) {
  const GeneratedAccountDto keySet = generated();
  EXPECT_TRUE(service_->getAccountDataForAccountId(keySet.id, "").has_value());
  EXPECT_FALSE(service_->getAccountDataForAccountId("no-such-id", "").has_value());
  EXPECT_FALSE(service_->getSubaccountDataForAccountId("no-such-id", "").has_value());
  EXPECT_FALSE(service_->getAccountSettings("no-such-id", "i", "").has_value());

  ASSERT_EQ(service_->importMnemonic(kPhrase), "");
  const GeneratedAccountDto imported = service_->getImportedAccount();
  const auto data = service_->getAccountDataForAccountId(imported.id, "");
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ((*data)["key-uid"], imported.keyUid);
  EXPECT_EQ((*data)["name"], imported.alias);
}

TEST_F(ProfileSetupTest, DefaultNodeConfigurationFollowsTheFleetAndTheEnvironment) {
  const common::NetworkConstants& network = common::networkConstants();
  const Json templateBefore = network.defaultNodeConfig;
  const Json config = service_->getDefaultNodeConfig("inst-7");
  EXPECT_EQ(network.defaultNodeConfig, templateBefore);
  const Json& cluster = config["ClusterConfig"];
  EXPECT_EQ(cluster["Fleet"], "velkor.prod");
  EXPECT_EQ(cluster["BootNodes"].size(), 2u);
  EXPECT_EQ(cluster["TrustedMailServers"].size(), 2u);
  EXPECT_EQ(cluster["StaticNodes"].size(), 2u);
  EXPECT_EQ(cluster["RendezvousNodes"].size(), 2u);
  const Json discovery = Json::array({std::string(kDefaultDnsDiscoveryUrl)});
  EXPECT_EQ(cluster["ZuvoNodes"], discovery);
  EXPECT_EQ(cluster["DiscV5BootstrapNodes"], discovery);
  EXPECT_EQ(config["NetworkId"], 1);
  EXPECT_EQ(config["DataDir"], "ethereum");
  EXPECT_EQ(config["UpstreamConfig"]["Enabled"], true);
  EXPECT_EQ(config["UpstreamConfig"]["URL"], network.defaultNetworks[0]["rpcUrl"]);
  EXPECT_EQ(config["ShhextConfig"]["InstallationID"], "inst-7");
  EXPECT_EQ(config["Rendezvous"], false);
  EXPECT_EQ(config["KeyStoreDir"], "keystore");
  EXPECT_EQ(config["RootDataDir"], (dir_.path() / "data" / "").string());
  EXPECT_EQ(config["TorrentConfig"]["Enabled"], true);
  // Members the overrides do not name reach the backend unchanged.
  EXPECT_EQ(config["WalletConfig"], templateBefore["WalletConfig"]);

  AccountsServiceConfig withPeer = makeConfig();
  withPeer.testPeerEnr = "enode://peer@127.0.0.1:2";
  createService(withPeer);
  service_->setKeyStoreDir("0xabc");
  const Json peered = service_->getDefaultNodeConfig("inst-7");
  const Json peer = Json::array({"enode://peer@127.0.0.1:2"});
  for (const char* list : {"ZuvoNodes", "BootNodes", "TrustedMailServers", "StaticNodes"}) {
    EXPECT_EQ(peered["ClusterConfig"][list], peer) << list;
  }
  EXPECT_EQ(peered["ClusterConfig"]["RendezvousNodes"], Json::array());
  EXPECT_EQ(peered["ClusterConfig"]["DiscV5BootstrapNodes"], Json::array());
  EXPECT_EQ(peered["Rendezvous"], false);
  EXPECT_EQ(peered["KeyStoreDir"], "keystore/0xabc/");
}

TEST_F(ProfileSetupTest, ImportedSeedPhraseBecomesAProfileNamedByItsAlias) {
  ASSERT_EQ(service_->importMnemonic(kPhrase), "");
  const GeneratedAccountDto imported = service_->getImportedAccount();
  for (const auto& [path, key] : imported.derivedAccounts.derivations)
    registerSecret(key.privateKey);
  clearCalls();
  ASSERT_EQ(service_->setupAccount(imported.id, kPassword, ""), "");
  const AccountDto account = service_->getLoggedInAccount();
  EXPECT_EQ(account.name, imported.alias);
  EXPECT_EQ(account.keyUid, imported.keyUid);
  EXPECT_EQ(account.kdfIterations, 256000);
  EXPECT_EQ(service_->keyStoreDir(), keyStoreRoot() + "/" + imported.keyUid + "/");
  // The derived keys are stored for the five paths in their fixed order.
  const auto stored = callsOf("MultiAccountStoreDerivedAccounts");
  ASSERT_EQ(stored.size(), 1u);
  const Json storeRequest = Json::parse(stored[0][0].get<std::string>());
  EXPECT_EQ(storeRequest["paths"], Json(defaultPathList()));
  EXPECT_EQ(storeRequest["password"], backend::hashPassword(kPassword));
  // The installation id is a fresh lower-case UUID.
  const auto saved = callsOf("SaveAccountAndLogin");
  ASSERT_EQ(saved.size(), 1u);
  const std::string installationId = Json::parse(saved[0][2].get<std::string>())["installation-id"];
  EXPECT_EQ(installationId.size(), 36u);
  EXPECT_EQ(installationId.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_EQ(Json::parse(saved[0][3].get<std::string>())["ShhextConfig"]["InstallationID"],
            installationId);
}

TEST_F(ProfileSetupTest, UnknownKeySetStopsBeforeStoringAnything) {
  clearCalls();
  EXPECT_EQ(service_->setupAccount("no-such-id", kPassword, "Alice"),
            "at least one json object is not prepared well");
  EXPECT_TRUE(callsOf("MultiAccountStoreAccount").empty());
  EXPECT_TRUE(callsOf("SaveAccountAndLogin").empty());
  EXPECT_EQ(service_->keyStoreDir(), keyStoreRoot() + "/");
}

TEST_F(ProfileSetupTest, StoreRefusalStopsTheSetupWithItsText) {
  const GeneratedAccountDto keySet = generated();
  const struct {
    const char* reply;
    std::string expected;
  } cases[] = {
      {R"({"error":"disk full"})", "disk full"},
      {R"({"error":""})", "the backend refused to store the keys"},
  };
  for (const auto& c : cases) {
    clearCalls();
    VelkorTestSetNextResult("MultiAccountStoreAccount", c.reply);
    EXPECT_EQ(service_->setupAccount(keySet.id, kPassword, "Alice"), c.expected);
    EXPECT_TRUE(callsOf("MultiAccountStoreDerivedAccounts").empty());
    EXPECT_TRUE(callsOf("SaveAccountAndLogin").empty());
  }
}

TEST_F(ProfileSetupTest, ProfileCreationRepliesFailClosed) {
  const GeneratedAccountDto keySet = generated();
  const struct {
    const char* reply;
    const char* logged;
  } cases[] = {
      {R"({"error":"already exists"})", "Error saving account and logging in: already exists"},
      {R"({})", "Error saving account and logging in: response doesn't contain \"error\""},
      {R"({"error":null})",
       "Error saving account and logging in: response \"error\" is not a text: {\"error\":null}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    logs_.clear();
    settingsFiles_.clear();
    VelkorTestSetNextResult("SaveAccountAndLogin", c.reply);
    EXPECT_EQ(service_->setupAccount(keySet.id, kPassword, "Alice"),
              "logged in account is not valid");
    EXPECT_FALSE(service_->getLoggedInAccount().isValid());
    EXPECT_TRUE(settingsFiles_.empty());
    bool found = false;
    for (const auto& line : logs_.topicLines("accounts-service")) {
      found = found || (line.property("procName") == "saveAccountAndLogin" &&
                        line.property("errDesription") == c.logged);
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace velkor::accounts::test
