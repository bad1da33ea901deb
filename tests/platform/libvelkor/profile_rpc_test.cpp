// Methods of a logged-in profile: wallet accounts, keypairs, settings,
// installations, identity images and node configuration.
#include <fstream>

#include "libvelkor_fixture.h"

namespace velkor::test {
namespace {

class ProfileRpcTest : public LibvelkorTest {
 protected:
  // The base set-up goes first because creating a profile needs what it prepares. The tests then
  // start with Alice logged in and find her keys and hashed password in `created`.
  void SetUp() override {
    LibvelkorTest::SetUp();
    created = createProfile("Alice", "pw");
  }
  Created created;
};

constexpr const char* kLegal =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";

TEST_F(ProfileRpcTest, AccountsAndKeypairsFromCreation) {
  const Json accounts = rpcResult("accounts_getAccounts");
  // Creation makes two accounts, the wallet account first and the chat account second; the checks
  // below go by position.
  ASSERT_EQ(accounts.size(), 2u);
  EXPECT_EQ(accounts[0]["address"], created.walletAddress);
  EXPECT_EQ(accounts[0]["wallet"], true);
  EXPECT_EQ(accounts[0]["chat"], false);
  EXPECT_EQ(accounts[0]["key-uid"], created.keyUid);
  EXPECT_EQ(accounts[0]["colorId"], "primary");
  EXPECT_EQ(accounts[1]["chat"], true);
  // The chat account is left out here: it has an address but is not a wallet account.
  EXPECT_EQ(rpcResult("eth_accounts"), Json::array({created.walletAddress}));

  const Json keypairs = rpcResult("accounts_getKeypairs");
  ASSERT_EQ(keypairs.size(), 1u);
  EXPECT_EQ(keypairs[0]["type"], "profile");
  EXPECT_EQ(keypairs[0]["derived-from"], created.address);
  EXPECT_EQ(keypairs[0]["accounts"].size(), 2u);
  EXPECT_EQ(rpcResult("accounts_getKeypairByKeyUID", {created.keyUid})["key-uid"], created.keyUid);
  EXPECT_EQ(rpc("accounts_getKeypairByKeyUID", {"0xnone"})["error"]["message"],
            "keypair not found");
}

TEST_F(ProfileRpcTest, AddSeedKeypairRequiresItsKeysAndPassword) {
  const std::string req = Json{
      {"mnemonicPhrase", kLegal},
      {"paths", {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"}},
      {"Bip39Passphrase", ""}}.dump();
  const Json acc =
      takeJson(CreateAccountFromMnemonicAndDeriveAccountsForPaths(const_cast<char*>(req.c_str())));
  const std::string keyUid = acc["keyUid"];
  // The path must be one of the two requested above, since acc is const and reading a key that a
  // const Json lacks is undefined.
  auto account = [&](const std::string& path, const std::string& name) {
    return Json{{"address", acc["derived"][path]["address"]},
                {"key-uid", keyUid},
                {"wallet", false},
                {"chat", false},
                {"type", "seed"},
                {"path", path},
                {"public-key", acc["derived"][path]["publicKey"]},
                {"name", name},
                {"emoji", ""},
                {"colorId", "blue"}};
  };
  const Json keypair = {{"key-uid", keyUid},
                        {"name", "Legal"},
                        {"type", "seed"},
                        {"derived-from", acc["address"]},
                        {"last-used-derivation-index", 0},
                        {"accounts", {account("m/44'/60'/0'/0/0", "one")}}};
  // Without the imported phrase the keys cannot be stored.
  EXPECT_TRUE(rpc("accounts_addKeypair", {created.hashedPassword, keypair}).contains("error"));
  // An import with the wrong password is refused, and the right one must still work afterwards.
  EXPECT_TRUE(rpc("accounts_importMnemonic", {kLegal, hashPassword("wrong")}).contains("error"));
  rpcResult("accounts_importMnemonic", {kLegal, created.hashedPassword});
  // The phrase is known by now, so the wrong password is what makes this call fail.
  EXPECT_TRUE(rpc("accounts_addKeypair", {hashPassword("wrong"), keypair}).contains("error"));
  rpcResult("accounts_addKeypair", {created.hashedPassword, keypair});
  EXPECT_EQ(rpc("accounts_addKeypair", {created.hashedPassword, keypair})["error"]["message"],
            "keypair already exists");

  // A second account of the keypair, derived from its stored key.
  rpcResult("accounts_addAccount", {created.hashedPassword, account("m/44'/60'/0'/0/1", "two")});
  // An address that does not derive at the claimed path is refused.
  Json forged = account("m/44'/60'/0'/0/1", "forged");
  // Overwritten afterwards because account() can only build the two derived paths. The result
  // claims index 5 of this keypair with the address of Alice's wallet.
  forged["path"] = "m/44'/60'/0'/0/5";
  forged["address"] = created.walletAddress;
  EXPECT_TRUE(rpc("accounts_addAccount", {created.hashedPassword, forged}).contains("error"));
  // A watched address is stored only as "0x" and 40 hex digits.
  for (const char* bad :
       {"", "0x12", "0X1111111111111111111111111111111111111111",
        "1111111111111111111111111111111111111111ab", "0x111111111111111111111111111111111111111g",
        " 0x1111111111111111111111111111111111111111",
        "0x11111111111111111111111111111111111111111"}) {
    // The entries break the form in different ways: empty, too short, a capital X, no prefix, a
    // digit that is not hex, a leading space and too many digits.
    Json watched = {{"address", bad}, {"type", "watch"}, {"name", "w"}, {"path", ""}};
    const Json reply = rpc("accounts_addAccount", {"", watched});
    ASSERT_TRUE(reply.contains("error")) << bad;
    // The wording is checked too, so that a refusal for some other reason does not pass.
    EXPECT_NE(reply["error"]["message"].get<std::string>().find("40 hex digits"), std::string::npos)
        << bad;
  }
  rpcResult("accounts_addAccount",
            {"", Json{{"address", "0x2222222222222222222222222222222222222222"},
                      {"type", "watch"},
                      {"name", "w"},
                      {"path", ""}}});

  // Two accounts from the profile, "one", "two" and the watched address make 5; the refused ones
  // have added nothing.
  EXPECT_EQ(rpcResult("accounts_getAccounts").size(), 5u);
  const std::string two = acc["derived"]["m/44'/60'/0'/0/1"]["address"];
  EXPECT_EQ(rpcResult("wallet_addressExists", {two}), true);
  // The second account was given without its key, so this shows that the key was derived and
  // stored under the profile's password.
  EXPECT_EQ(takeJson(VerifyAccountPassword(const_cast<char*>(""), const_cast<char*>(two.c_str()),
                                           const_cast<char*>(created.hashedPassword.c_str()))),
            (Json{{"error", ""}}));

  Json renamed = account("m/44'/60'/0'/0/1", "renamed");
  // The parameter list is spelled out with Json::array because braces around a single Json value
  // can be taken as a copy of it, which would send the bare object.
  rpcResult("accounts_saveAccount", Json::array({renamed}));
  rpcResult("accounts_deleteAccount", {two});
  EXPECT_EQ(rpcResult("wallet_addressExists", {two}), false);
  // The profile's own wallet account cannot be deleted, unlike the one added above.
  EXPECT_TRUE(rpc("accounts_deleteAccount", {created.walletAddress}).contains("error"));

  const Json derived =
      rpcResult("wallet_getDerivedAddresses",
                {created.hashedPassword, acc["address"], {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/2"}});
  // Index 0 belongs to "one", which still exists, and index 2 was never added. Index 1 is not
  // asked for, as its account was added and deleted again.
  ASSERT_EQ(derived.size(), 2u);
  EXPECT_EQ(derived[0]["alreadyCreated"], true);
  EXPECT_EQ(derived[1]["alreadyCreated"], false);
}

TEST_F(ProfileRpcTest, SettingsSaveAndFixedKeys) {
  rpcResult("settings_saveSetting", {"currency", "EUR"});
  rpcResult("settings_saveSetting", {"use-mailservers?", true});
  // The inner braces hold one pair with a string in front, so Json builds the object {"eth.prod":
  // "node-1"} and not a nested array.
  rpcResult("settings_saveSetting", {"pinned-mailservers", {{"eth.prod", "node-1"}}});
  rpcResult("settings_saveSetting", {"mnemonic", ""});
  const Json s = rpcResult("settings_getSettings");
  EXPECT_EQ(s["currency"], "EUR");
  EXPECT_EQ(s["use-mailservers?"], true);
  EXPECT_EQ(s["pinned-mailservers"]["eth.prod"], "node-1");
  EXPECT_EQ(s["mnemonic"], "");
  // Unlike the settings above, the key-uid identifies the profile and may not be overwritten.
  EXPECT_TRUE(rpc("settings_saveSetting", {"key-uid", "0x1"}).contains("error"));
  // A missing value and a name that is not a string both give -32602, the JSON-RPC code for
  // invalid parameters.
  EXPECT_EQ(rpc("settings_saveSetting", {"currency"})["error"]["code"], -32602);
  EXPECT_EQ(rpc("settings_saveSetting", {5, "x"})["error"]["code"], -32602);

  rpcResult("zuvoext_setDisplayName", {"Alicia"});
  EXPECT_EQ(rpcResult("settings_getSettings")["display-name"], "Alicia");
  // The display name is also shown in the list of profiles, which is read without a login, so a
  // change has to reach both places. Opening the folder again does not log Alice out, as the calls
  // below still work.
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())))[0]["name"], "Alicia");
  EXPECT_TRUE(rpc("zuvoext_setDisplayName", {""}).contains("error"));

  rpcResult("zuvoext_setUserDuduve", {4, ""});
  EXPECT_EQ(rpcResult("settings_getSettings")["current-user-duduve"]["duduveType"], 4);
  EXPECT_TRUE(rpc("zuvoext_setUserDuduve", {9, ""}).contains("error"));
}

TEST_F(ProfileRpcTest, NotificationSettingsAndExemptions) {
  struct Case {
    const char* name;
    Json fallback;
    Json changed;
  };
  // `fallback` is what a new profile answers before anything is set. `changed` must differ from
  // it, or the second read would prove nothing.
  const Case cases[] = {
      {"AllowNotifications", true, false},
      {"OneToOneChats", "SendAlerts", "TurnOff"},
      {"GroupChats", "SendAlerts", "DeliverQuietly"},
      {"PersonalMentions", "SendAlerts", "TurnOff"},
      {"GlobalMentions", "SendAlerts", "TurnOff"},
      {"AllMessages", "TurnOff", "SendAlerts"},
      {"ContactRequests", "SendAlerts", "TurnOff"},
      {"IdentityVerificationRequests", "SendAlerts", "TurnOff"},
      {"SoundEnabled", true, false},
      {"Volume", 50, 80},
      {"MessagePreview", 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name completes the method: "Volume" gives settings_notificationsGetVolume and
    // settings_notificationsSetVolume, so it must match the method's spelling exactly.
    const std::string get = std::string("settings_notificationsGet") + c.name;
    const std::string set = std::string("settings_notificationsSet") + c.name;
    EXPECT_EQ(rpcResult(get), c.fallback);
    rpcResult(set, Json::array({c.changed}));
    EXPECT_EQ(rpcResult(get), c.changed);
    // A value of the wrong type is refused.
    EXPECT_EQ(rpc(set, Json::array({Json::array()}))["error"]["code"], -32602);
  }
  EXPECT_EQ(rpcResult("settings_notificationsGetExMuteAllMessages", {"chat-1"}), false);
  // The values are told apart by position alone. The first and the last of the three levels are
  // read back and differ from each other and from the middle one, so a mix-up would show.
  rpcResult("settings_notificationsSetExemptions",
            {"chat-1", true, "TurnOff", "SendAlerts", "DeliverQuietly"});
  EXPECT_EQ(rpcResult("settings_notificationsGetExMuteAllMessages", {"chat-1"}), true);
  EXPECT_EQ(rpcResult("settings_notificationsGetExPersonalMentions", {"chat-1"}), "TurnOff");
  EXPECT_EQ(rpcResult("settings_notificationsGetExOtherMessages", {"chat-1"}), "DeliverQuietly");
  // Deleting brings back the answer given for a chat that never had exemptions.
  rpcResult("settings_deleteExemptions", {"chat-1"});
  EXPECT_EQ(rpcResult("settings_notificationsGetExMuteAllMessages", {"chat-1"}), false);

  EXPECT_EQ(rpcResult("settings_getSocialLinks"), Json::array());
  const Json links = Json::parse(R"([{"text":"__twitter","url":"alice","icon":""}])");
  // The outer array is the parameter list and the links are its single parameter; without it each
  // link would arrive as a parameter of its own.
  rpcResult("settings_addOrReplaceSocialLinks", Json::array({links}));
  EXPECT_EQ(rpcResult("settings_getSocialLinks"), links);
  EXPECT_TRUE(
      rpc("settings_addOrReplaceSocialLinks", Json::array({Json::array({Json{{"text", 1}}})}))
          .contains("error"));
}

TEST_F(ProfileRpcTest, InstallationsAndMessengerCalls) {
  const Json installations = rpcResult("zuvoext_getOurInstallations");
  ASSERT_EQ(installations.size(), 1u);
  const std::string id = installations[0]["id"];
  EXPECT_EQ(id, "aef27732-8d86-5039-a32e-bdbe094d8791");
  EXPECT_EQ(installations[0]["enabled"], true);
  rpcResult("zuvoext_setInstallationName", {id, "My laptop"});
  rpcResult("zuvoext_disableInstallation", {id});
  const Json after = rpcResult("zuvoext_getOurInstallations");
  // The name is kept under "metadata", while the enabled flag sits in the installation itself.
  EXPECT_EQ(after[0]["metadata"]["name"], "My laptop");
  EXPECT_EQ(after[0]["enabled"], false);
  EXPECT_TRUE(rpc("zuvoext_enableInstallation", {"unknown"}).contains("error"));
  // For the next three calls there is no result to compare; they only have to be answered.
  rpcResult("zuvoext_syncDevices", {"", ""});
  rpcResult("zuvoext_sendPairInstallation");
  rpcResult("zuvoext_startMessenger");
  EXPECT_TRUE(rpcResult("zuvoext_backupData").is_number_integer());
  rpcResult("zuvoext_requestAllHistoricMessagesWithRetries", {true});
  EXPECT_TRUE(rpcResult("zuvoext_getLinkPreviewWhitelist").is_array());

  rpcResult("zuvoext_enableCommunityHistoryArchiveProtocol");
  // A messenger call changes the node configuration here, so the two must not be kept apart.
  EXPECT_EQ(takeJson(GetNodeConfig())["TorrentConfig"]["Enabled"], true);
}

TEST_F(ProfileRpcTest, FleetSwitchIsStored) {
  Json config = takeJson(GetNodeConfig());
  // The added node marks this text, so that it can be recognised in the stored settings below.
  config["ClusterConfig"]["BootNodes"] = {"enode://x"};
  const std::string text = config.dump();
  EXPECT_EQ(takeJson(SwitchFleet(const_cast<char*>("eth.prod"), const_cast<char*>(text.c_str()))),
            (Json{{"error", ""}}));
  // The test does not put the fleet into the text itself: the name given to SwitchFleet has to be
  // written into the configuration.
  EXPECT_EQ(takeJson(GetNodeConfig())["ClusterConfig"]["Fleet"], "eth.prod");
  const Json s = rpcResult("settings_getSettings");
  EXPECT_EQ(s["fleet"], "eth.prod");
  EXPECT_EQ(s["node-config"]["ClusterConfig"]["BootNodes"][0], "enode://x");
  // "[" is not valid JSON and must be refused although the fleet name is a good one.
  EXPECT_FALSE(takeJson(SwitchFleet(const_cast<char*>("eth.prod"), const_cast<char*>("[")))["error"]
                   .get<std::string>()
                   .empty());
}

TEST_F(ProfileRpcTest, IdentityImagesFromAPictureFile) {
  // A 300x200 binary PPM: every reader of the image library knows it.
  const auto file = dir->path() / "picture.ppm";
  {
    std::ofstream out(file, std::ios::binary);
    // The header gives the size and the highest value, then come three bytes for each pixel: 300 *
    // 200 * 3 = 180000.
    out << "P6\n300 200\n255\n";
    for (int i = 0; i < 300 * 200; ++i)
      out << static_cast<char>(i % 256) << static_cast<char>(80) << static_cast<char>(160);
  }
  const std::string path = file.string();
  // The numbers are two corners, so 10, 10 to 190, 190 cuts out a square of 180 by 180.
  const Json images = takeJson(GenerateImages(const_cast<char*>(path.c_str()), 10, 10, 190, 190));
  ASSERT_TRUE(images.is_array()) << images.dump().substr(0, 200);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0]["type"], "thumbnail");
  EXPECT_EQ(images[0]["width"], 80);
  EXPECT_EQ(images[1]["type"], "large");
  // The target is checked and not the width: the cut-out is 180 wide, less than the 240 aimed for.
  EXPECT_EQ(images[1]["resizeTarget"], 240);
  EXPECT_EQ(images[1]["uri"].get<std::string>().rfind("data:image/png;base64,", 0), 0u);

  EXPECT_TRUE(takeJson(GenerateImages(const_cast<char*>("/no/such/file.png"), 0, 0, 10, 10))
                  .contains("error"));
  // From x 50 to x 50 the cut-out has no width, though its height of 40 would do.
  EXPECT_TRUE(
      takeJson(GenerateImages(const_cast<char*>(path.c_str()), 50, 50, 50, 90)).contains("error"));

  const Json stored =
      rpcResult("multiaccounts_storeIdentityImage", {created.keyUid, path, 0, 0, 200, 200});
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]["keyUid"], created.keyUid);
  // The images have to show up in the list of profiles, where they are available before a login.
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())))[0]["images"].size(), 2u);
  rpcResult("multiaccounts_deleteIdentityImage", {created.keyUid});
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())))[0]["images"].size(), 0u);
  // The last coordinate is missing, so the call must fail instead of filling one in.
  EXPECT_TRUE(
      rpc("multiaccounts_storeIdentityImage", {created.keyUid, path, 0, 0, 10}).contains("error"));
}

TEST_F(ProfileRpcTest, ParallelCallsFromManyThreads) {
  std::vector<std::thread> threads;
  // Errors are counted by the threads and judged once on the main thread after all have ended.
  std::atomic<int> failures{0};
  for (int t = 0; t < 6; ++t) {
    // `t` is captured by value because the loop changes it while the thread runs; the rest is
    // shared by reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 30; ++i) {
        const Json reply = rpc(i % 2 ? "settings_getSettings" : "accounts_getAccounts");
        if (reply.contains("error")) ++failures;
        // Threads 0, 2 and 4 also write, so 90 saves run among the 180 reads, and all of them go
        // through the same profile.
        if (t % 2 == 0) {
          const Json saved = rpc("settings_saveSetting",
                                 {"bio", "bio " + std::to_string(t) + "-" + std::to_string(i)});
          if (saved.contains("error")) ++failures;
        }
        const std::string alias =
            take(GenerateAlias(const_cast<char*>(created.chatPublicKey.c_str())));
        if (alias.empty()) ++failures;
      }
    });
  }
  // Joined before the counter is read and before the vector goes away: destroying a thread that is
  // still joinable ends the process.
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace velkor::test
