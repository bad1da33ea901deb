// Smart-card profiles: creation and login with the card's keys, and the
// conversions between card and regular profiles.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "libvelkor_fixture.h"

namespace velkor::test {
namespace {

// A valid twelve-word phrase, fixed so that the derived keys are the same on each run. The
// conversion test also uses it as a well-formed phrase that belongs to another profile.
constexpr const char* kPhrase =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";

// Plays the card in software: SetUp derives the keys a card would hold from kPhrase, and save and
// loginWithCard hand them to the library. Both return the library's reply unchecked, so that a
// test can expect a refusal as well as a success.
class MondrelProfileTest : public LibvelkorTest {
 protected:
  void SetUp() override {
    LibvelkorTest::SetUp();
    Json paths = Json::array();
    for (const char* p : kDefaultPaths) paths.push_back(p);
    const std::string req =
        Json{{"mnemonicPhrase", kPhrase}, {"paths", paths}, {"Bip39Passphrase", ""}}.dump();
    // The library's entry points take char*, hence the casts here and below. The JSON text sits in
    // a named string because the pointer must stay valid for the whole call.
    keys = takeJson(
        CreateAccountFromMnemonicAndDeriveAccountsForPaths(const_cast<char*>(req.c_str())));
    keyUid = keys["keyUid"];
    // The login calls take the private key as bare hex, so substr(2) drops its leading "0x". The
    // public keys keep theirs.
    chatPrivate =
        keys["derived"]["m/43'/60'/1581'/0'/0"]["privateKey"].get<std::string>().substr(2);
    chatPublic = keys["derived"]["m/43'/60'/1581'/0'/0"]["publicKey"];
    encryptionPublic = keys["derived"]["m/43'/60'/1581'/1'/0"]["publicKey"];
    // The pairing value here must match the one in save's settings and in loginWithCard, since the
    // sealing tests search the disk for that text and expect to read it back.
    account = {{"name", "Card"},    {"display-name", "Card"},  {"address", keys["address"]},
               {"key-uid", keyUid}, {"kdfIterations", 256000}, {"mondrel-pairing", "pairing-key"}};
  }

  // Creates the card profile and logs it in. The card's encryption public key goes where a regular
  // profile would give a password, and `chatKey` is the private chat key, which must fit the
  // chatPublic named in the settings.
  Json save(const std::string& chatKey) {
    const Json settings = {{"key-uid", keyUid},
                           {"public-key", chatPublic},
                           {"name", "Alias"},
                           {"display-name", "Card"},
                           {"installation-id", "inst-1"},
                           {"mondrel-instance-uid", "card-1"},
                           {"mondrel-paired-on", 1700000000},
                           {"mondrel-pairing", "pairing-key"}};
    // Two accounts are described: the wallet, derived from the master address, and the chat
    // account, whose public key is the same chatPublic as in the settings.
    const Json subaccounts =
        Json::array({{{"public-key", keys["derived"]["m/44'/60'/0'/0/0"]["publicKey"]},
                      {"address", keys["derived"]["m/44'/60'/0'/0/0"]["address"]},
                      {"colorId", "primary"},
                      {"wallet", true},
                      {"path", "m/44'/60'/0'/0/0"},
                      {"name", "Velkor account"},
                      {"derived-from", keys["address"]},
                      {"emoji", ""}},
                     {{"public-key", chatPublic},
                      {"address", keys["derived"]["m/43'/60'/1581'/0'/0"]["address"]},
                      {"name", "Card"},
                      {"path", "m/43'/60'/1581'/0'/0"},
                      {"chat", true},
                      {"derived-from", ""}}});
    const std::string a = account.dump(), s = settings.dump(), sub = subaccounts.dump();
    return takeJson(SaveAccountAndLoginWithMondrel(
        const_cast<char*>(a.c_str()), const_cast<char*>(encryptionPublic.c_str()),
        const_cast<char*>(s.c_str()), const_cast<char*>("{}"), const_cast<char*>(sub.c_str()),
        const_cast<char*>(chatKey.c_str())));
  }

  // Logs in to a profile that save has already created. `password` is the encryption public key
  // when the login should succeed; tests vary it and `chatKey` separately to see each one checked.
  Json loginWithCard(const std::string& password, const std::string& chatKey) {
    const std::string a = Json{
        {"name", "Card"},
        {"address", keys["address"]},
        {"key-uid", keyUid},
        {"kdfIterations", 256000},
        {"mondrel-pairing",
         "pairing-key"}}.dump();
    return takeJson(LoginWithMondrel(const_cast<char*>(a.c_str()),
                                     const_cast<char*>(password.c_str()),
                                     const_cast<char*>(chatKey.c_str())));
  }

  Json keys;
  Json account;
  std::string keyUid, chatPrivate, chatPublic, encryptionPublic;
};

TEST_F(MondrelProfileTest, CardProfileNeedsTheCardsChatKey) {
  // Some other valid key is not the card's chat key.
  const std::string other =
      keys["derived"]["m/44'/60'/0'/0/0"]["privateKey"].get<std::string>().substr(2);
  // The refused save comes first, so the accepted one after it also shows that a refusal leaves
  // nothing behind that blocks creating the same profile.
  EXPECT_EQ(save(other)["error"], "chat key does not belong to this profile");
  EXPECT_EQ(save(chatPrivate), (Json{{"error", ""}}));
  // Save ran twice, yet one login signal is expected: the refused call must not log in.
  EXPECT_EQ(SignalRecorder::instance().waitFor("node.login").size(), 1u);
  const Json settings = rpcResult("settings_getSettings");
  EXPECT_EQ(settings["mondrel-instance-uid"], "card-1");
  // The phrase stays out of the settings of a card profile.
  EXPECT_FALSE(settings.contains("mnemonic"));
  Free(Logout());

  // The list is read before any password: it tells a card profile apart,
  // without the pairing key.
  const Json profile = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())))[0];
  EXPECT_EQ(profile["mondrel-pairing"], "paired");

  // Each refusal has one wrong part: first the right password with a foreign chat key, then a bad
  // password with the right chat key. A check of just one of the two would let the other through.
  EXPECT_FALSE(loginWithCard(encryptionPublic, other)["error"].get<std::string>().empty());
  EXPECT_FALSE(loginWithCard("0x04bad", chatPrivate)["error"].get<std::string>().empty());
  EXPECT_EQ(loginWithCard(encryptionPublic, chatPrivate), (Json{{"error", ""}}));
  // The count runs over the whole test: one signal from save and one from the last login, none
  // from the two refused logins.
  EXPECT_EQ(SignalRecorder::instance().waitFor("node.login", 2).size(), 2u);
}

// Every file of the data folder, as one text.
std::string allFiles(const std::filesystem::path& folder) {
  // Files are read as binary and joined in whatever order the iterator gives, which is enough for
  // a search but not for comparing two results.
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream f(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  return all;
}

// Changes the store behind the library's back, so call it while no profile is logged in. It
// returns void because ASSERT_EQ can only be used in such a function, and a failed open ends just
// this helper, not the calling test.
void execute(const std::filesystem::path& store, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A distinctive text, so that finding it in the data folder can only mean the token was written in
// clear.
constexpr const char* kToken = "infura-token-0123456789";

TEST_F(MondrelProfileTest, PairingKeyAndProviderTokensAreSealedAtRest) {
  ASSERT_EQ(save(chatPrivate), (Json{{"error", ""}}));
  // The token stands once as a field of its own and once inside a URL; sealing must cover both, as
  // the search below looks for the bare token.
  const Json nodeConfig = {
      {"WalletConfig", {{"InfuraAPIKey", kToken}}},
      {"Networks",
       Json::array({{{"rpcUrl", std::string("https://mainnet.infura.io/v3/") + kToken}}})}};
  rpcResult("settings_saveSetting", {"node-config", nodeConfig});
  Free(Logout());
  VelkorTestReset();

  const std::string all = allFiles(dir->path());
  // Without this check an empty folder would pass both searches below.
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.find("pairing-key"), std::string::npos);
  EXPECT_EQ(all.find(kToken), std::string::npos);

  // Sealed, they read back as they were given.
  ASSERT_TRUE(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str()))).is_array());
  ASSERT_EQ(loginWithCard(encryptionPublic, chatPrivate), (Json{{"error", ""}}));
  const Json settings = rpcResult("settings_getSettings");
  EXPECT_EQ(settings["mondrel-pairing"], "pairing-key");
  // The whole node configuration is compared, so sealing may not change or drop anything around
  // the token either.
  EXPECT_EQ(settings["node-config"], nodeConfig);
}

// A store an earlier version wrote with these values in clear still opens,
// and the values are sealed at its first login.
TEST_F(MondrelProfileTest, ValuesAnEarlierVersionKeptInClearAreSealedAtLogin) {
  ASSERT_EQ(save(chatPrivate), (Json{{"error", ""}}));
  Free(Logout());
  VelkorTestReset();
  const auto store = dir->path() / "velkor-backend.sqlite";
  // Puts the clear value back in both places that hold it. A settings value is JSON, hence the
  // double quotes inside the SQL string, while the profiles column takes the plain text; the
  // sealed column is emptied so that the clear value is the one left.
  execute(store,
          "UPDATE settings SET value = '\"pairing-key\"', sealed = NULL WHERE name = "
          "'mondrel-pairing'; UPDATE profiles SET mondrel_pairing = 'pairing-key';");
  // Proves that the clear text really is on disk; otherwise the last search would pass without
  // anything having been sealed.
  ASSERT_NE(allFiles(dir->path()).find("pairing-key"), std::string::npos);

  const Json listed = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  // Listing comes before any password, so it still shows the old clear value. After the login
  // below has sealed it, the same listing answers "paired".
  EXPECT_EQ(listed[0]["mondrel-pairing"], "pairing-key");
  ASSERT_EQ(loginWithCard(encryptionPublic, chatPrivate), (Json{{"error", ""}}));
  EXPECT_EQ(rpcResult("settings_getSettings")["mondrel-pairing"], "pairing-key");
  Free(Logout());
  VelkorTestReset();
  // The search covers the raw files rather than the rows, because SQLite can keep overwritten text
  // in free pages or a journal.
  EXPECT_EQ(allFiles(dir->path()).find("pairing-key"), std::string::npos);
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())))[0]["mondrel-pairing"],
            "paired");
}

// Takes one profile through both conversions, trying a refused call before each accepted one. The
// steps build on each other: the card password set by the first conversion is the old password of
// the second.
TEST_F(MondrelProfileTest, ConvertRegularProfileToCardAndBack) {
  const auto c = createProfile("Alice", "pw");
  const std::string a =
      Json{{"key-uid", c.keyUid}, {"kdfIterations", 256000}, {"mondrel-pairing", "pk"}}.dump();
  const std::string s =
      Json{{"mondrel-instance-uid", "card-9"}, {"mondrel-paired-on", 1}, {"mondrel-pairing", "pk"}}
          .dump();
  // Any text serves here, as the conversion takes it as the new database password; it need not be
  // a real public key.
  const std::string cardPassword = "0x04cardencryptionkey";
  // The wrong current password must be refused and leave the profile as it was, or the same call
  // with the right one would fail next.
  EXPECT_FALSE(takeJson(ConvertToMondrelAccount(
      const_cast<char*>(a.c_str()), const_cast<char*>(s.c_str()), const_cast<char*>("card-9"),
      const_cast<char*>("wrong"), const_cast<char*>(cardPassword.c_str())))["error"]
                   .get<std::string>()
                   .empty());
  EXPECT_EQ(
      takeJson(ConvertToMondrelAccount(
          const_cast<char*>(a.c_str()), const_cast<char*>(s.c_str()), const_cast<char*>("card-9"),
          const_cast<char*>(c.hashedPassword.c_str()), const_cast<char*>(cardPassword.c_str()))),
      (Json{{"error", ""}}));
  // The keys left the key store; the database now opens with the card's key.
  EXPECT_NE(takeJson(VerifyAccountPassword(const_cast<char*>(""),
                                           const_cast<char*>(c.walletAddress.c_str()),
                                           const_cast<char*>(c.hashedPassword.c_str())))["error"],
            "");
  EXPECT_EQ(takeJson(VerifyDatabasePassword(const_cast<char*>(c.keyUid.c_str()),
                                            const_cast<char*>(cardPassword.c_str()))),
            (Json{{"error", ""}}));
  // The settings are read without a new login, so the session must outlive the conversion.
  EXPECT_EQ(rpcResult("settings_getSettings")["mondrel-instance-uid"], "card-9");

  const std::string newPw = hashPassword("new");
  // Only the profile's own phrase converts it back.
  EXPECT_FALSE(takeJson(ConvertToRegularAccount(const_cast<char*>(kPhrase),
                                                const_cast<char*>(cardPassword.c_str()),
                                                const_cast<char*>(newPw.c_str())))["error"]
                   .get<std::string>()
                   .empty());
  EXPECT_EQ(takeJson(ConvertToRegularAccount(const_cast<char*>(c.mnemonic.c_str()),
                                             const_cast<char*>(cardPassword.c_str()),
                                             const_cast<char*>(newPw.c_str()))),
            (Json{{"error", ""}}));
  // The wallet key is back in the key store, now under the new password rather than the one the
  // profile began with.
  EXPECT_EQ(takeJson(VerifyAccountPassword(const_cast<char*>(""),
                                           const_cast<char*>(c.walletAddress.c_str()),
                                           const_cast<char*>(newPw.c_str()))),
            (Json{{"error", ""}}));
  // The way back must also remove the card's traces, both from the settings and from the list read
  // before login, where the pairing becomes null.
  EXPECT_FALSE(rpcResult("settings_getSettings").contains("mondrel-instance-uid"));
  EXPECT_TRUE(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())))[0]["mondrel-pairing"]
                  .is_null());
}

TEST_F(MondrelProfileTest, MigrateKeyStoreDirChecksThePassword) {
  const auto c = createProfile("Alice", "pw");
  const std::string account = Json{{"key-uid", c.keyUid}}.dump();
  // The target is a folder named after the profile's key uid, passed with a trailing slash.
  const std::string newDir = (dir->path() / "keystore" / c.keyUid).string() + "/";
  EXPECT_FALSE(takeJson(MigrateKeyStoreDir(
      const_cast<char*>(account.c_str()), const_cast<char*>("bad"),
      const_cast<char*>(dir->str().c_str()), const_cast<char*>(newDir.c_str())))["error"]
                   .get<std::string>()
                   .empty());
  EXPECT_EQ(takeJson(MigrateKeyStoreDir(
                const_cast<char*>(account.c_str()), const_cast<char*>(c.hashedPassword.c_str()),
                const_cast<char*>(dir->str().c_str()), const_cast<char*>(newDir.c_str()))),
            (Json{{"error", ""}}));
  // Checks that the new folder exists, not which keys it holds.
  EXPECT_TRUE(std::filesystem::is_directory(newDir));
}

}  // namespace
}  // namespace velkor::test
