// Creating a profile, logging out and in across a restart of the library,
// the password operations and the signals they cause.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "libvelkor_fixture.h"
#include "velkor_keys/bytes.h"

namespace velkor::test {
namespace {

class ProfileLifecycleTest : public LibvelkorTest {
 protected:
  // The name and the iteration count are fixed, so the profile is picked by its key-uid and the
  // calls differ in that and the password. A profile not called Alice would still be sent under
  // that name.
  Json login(const Created& c, const std::string& password) {
    const std::string a = Json{
        {"name", "Alice"},
        {"key-uid", c.keyUid},
        {"identityImage", nullptr},
        {"kdfIterations",
         256000}}.dump();
    // The first test looks for these two overrides in GetNodeConfig after the login.
    const std::string config =
        R"({"ShhextConfig":{"BandwidthStatsEnabled":true},"OutputMessageCSVEnabled":false})";
    return takeJson(LoginWithConfig(const_cast<char*>(a.c_str()),
                                    const_cast<char*>(password.c_str()),
                                    const_cast<char*>(config.c_str())));
  }
  // Ends with the folder open and nobody logged in. Signals are flushed before the recorder is
  // cleared, so that those of the logout cannot turn up later among the ones a test counts.
  void restart() {
    Free(Logout());
    VelkorTestFlushSignals();
    VelkorTestReset();
    SignalRecorder::instance().clear();
    const Json list = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
    // The helper fits folders with exactly one profile. A failed ASSERT leaves this function but
    // not the test that called it, which runs on.
    ASSERT_EQ(list.size(), 1u) << list.dump();
  }
};

TEST_F(ProfileLifecycleTest, CreateLogoutLoginAcrossRestart) {
  const auto c = createProfile("Alice", "secret password");
  // node.login comes from the library's thread.
  auto logins = SignalRecorder::instance().waitFor("node.login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].json, (Json{{"type", "node.login"}, {"event", {{"error", ""}}}}));
  EXPECT_NE(logins[0].thread, std::this_thread::get_id());

  restart();
  const Json profiles = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  ASSERT_EQ(profiles.size(), 1u);
  const Json& p = profiles[0];
  EXPECT_EQ(p["name"], "Alice");
  EXPECT_EQ(p["key-uid"], c.keyUid);
  EXPECT_TRUE(p["mondrel-pairing"].is_null());
  EXPECT_EQ(p["kdfIterations"], 256000);
  EXPECT_TRUE(p["images"].is_array());
  EXPECT_TRUE(p["colorHash"].is_array() && !p["colorHash"].empty());
  EXPECT_TRUE(p["colorId"].is_number_integer());

  // A refused login reports its reason twice, in the reply and in a node.login signal, and the two
  // texts must agree.
  const Json wrong = login(c, hashPassword("wrong"));
  EXPECT_FALSE(wrong.value("error", "").empty()) << wrong.dump();
  // restart() emptied the recorder, so the refused login is the first node.login in it.
  auto failed = SignalRecorder::instance().waitFor("node.login");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].json["event"]["error"], wrong["error"]);
  // The refused login must leave no profile behind, so a method that needs one still fails.
  EXPECT_EQ(rpc("settings_getSettings")["error"]["code"], -32000);

  EXPECT_EQ(login(c, c.hashedPassword), (Json{{"error", ""}}));
  // The signal of the refused login is still recorded. Waiting for two and looking at index 1 gets
  // the one that belongs to this login.
  auto ok = SignalRecorder::instance().waitFor("node.login", 2);
  ASSERT_EQ(ok.size(), 2u);
  EXPECT_EQ(ok[1].json["event"]["error"], "");

  const Json settings = rpcResult("settings_getSettings");
  EXPECT_EQ(settings["key-uid"], c.keyUid);
  EXPECT_EQ(settings["mnemonic"], c.mnemonic);
  EXPECT_EQ(settings["display-name"], "Alice");
  EXPECT_EQ(settings["current-user-duduve"]["duduveType"], 1);
  // Sorted keys would put "current-user-duduve" ahead of "key-uid", so this holds only while both
  // the library and Json keep the order of insertion.
  EXPECT_EQ(settings.begin().key(), "key-uid");  // creation order kept

  // The running configuration is the stored one with the login's overrides.
  const Json config = takeJson(GetNodeConfig());
  EXPECT_EQ(config["DataDir"], "ethereum");
  EXPECT_EQ(config["ShhextConfig"]["BandwidthStatsEnabled"], true);
  EXPECT_EQ(config["OutputMessageCSVEnabled"], false);

  EXPECT_EQ(takeJson(Logout()), (Json{{"error", ""}}));
  EXPECT_EQ(SignalRecorder::instance().waitFor("node.stopped").size(), 1u);
}

TEST_F(ProfileLifecycleTest, SignalArrivesOnlyAfterTheCallReturned) {
  const auto c = createProfile("Alice", "pw");
  Free(Logout());
  VelkorTestFlushSignals();
  SignalRecorder::instance().clear();

  // The callback blocks on a mutex the test holds across the call; had the
  // library delivered inside the call it would deadlock or see `returned` false.
  static std::mutex gate;
  // These are static because the callback is a plain function pointer: a lambda converts to one
  // only if it captures nothing, and it can still use statics.
  static std::atomic<bool> returned{false};
  static std::atomic<bool> sawReturned{false};
  static std::thread::id caller;
  // Statics keep their values when the test is repeated in one process, so they are set anew
  // before the callback can read them.
  returned = false;
  sawReturned = false;
  caller = std::this_thread::get_id();
  SetSignalEventCallback([](const char* text) {
    // A signal delivered on the calling thread is dropped before the lock, since locking a
    // std::mutex twice on one thread is undefined. The recorder then lacks it and the count below
    // fails.
    if (std::this_thread::get_id() == caller) return;
    std::lock_guard lock(gate);
    sawReturned = returned.load();
    SignalRecorder::callback(text);
  });
  {
    std::lock_guard lock(gate);
    EXPECT_EQ(login(c, c.hashedPassword), (Json{{"error", ""}}));
    // Set while the gate is still held. The callback gets the gate when this block ends, and so
    // reads true.
    returned = true;
  }
  // Has to stand outside the block: with the gate held, the callback could not reach the recorder
  // and the wait would be in vain.
  ASSERT_EQ(SignalRecorder::instance().waitFor("node.login").size(), 1u);
  EXPECT_TRUE(sawReturned.load());
  // Puts the plain recorder back, because the lambda compares against the thread id of this run.
  SetSignalEventCallback(&SignalRecorder::callback);
}

TEST_F(ProfileLifecycleTest, DatabasePasswordVerifyAndChange) {
  const auto c = createProfile("Alice", "pw");
  auto verify = [&](const std::string& pw) {
    return takeJson(
        VerifyDatabasePassword(const_cast<char*>(c.keyUid.c_str()), const_cast<char*>(pw.c_str())));
  };
  EXPECT_EQ(verify(c.hashedPassword), (Json{{"error", ""}}));
  // The upper-case form is a different password for a new profile.
  std::string upper = c.hashedPassword;
  // Starts at 2 to leave the "0x" alone, so "0xab1f" would become "0xAB1F": the same number, but
  // another password text.
  for (std::size_t i = 2; i < upper.size(); ++i)
    upper[i] = static_cast<char>(std::toupper(upper[i]));
  EXPECT_NE(verify(upper)["error"], "");
  EXPECT_NE(takeJson(VerifyDatabasePassword(const_cast<char*>("0xunknown"),
                                            const_cast<char*>("x")))["error"],
            "");

  const std::string newPw = hashPassword("new pw");
  // Cleared before the refused change as well, so the counts of one below cover both attempts: the
  // refused one must not announce a re-encryption.
  SignalRecorder::instance().clear();
  EXPECT_NE(
      takeJson(ChangeDatabasePassword(const_cast<char*>(c.keyUid.c_str()), const_cast<char*>("bad"),
                                      const_cast<char*>(newPw.c_str())))["error"],
      "");
  EXPECT_EQ(takeJson(ChangeDatabasePassword(const_cast<char*>(c.keyUid.c_str()),
                                            const_cast<char*>(c.hashedPassword.c_str()),
                                            const_cast<char*>(newPw.c_str()))),
            (Json{{"error", ""}}));
  // Waiting for the end of the work first means that the check for its start does not race with
  // it.
  EXPECT_EQ(SignalRecorder::instance().waitFor("db.reEncryption.finished").size(), 1u);
  EXPECT_EQ(SignalRecorder::instance().waitFor("db.reEncryption.started").size(), 1u);
  EXPECT_NE(verify(c.hashedPassword)["error"], "");
  EXPECT_EQ(verify(newPw), (Json{{"error", ""}}));

  // Keys follow the database password.
  const std::string ks = (dir->path() / "keystore" / c.keyUid).string();
  EXPECT_EQ(takeJson(VerifyAccountPassword(const_cast<char*>(ks.c_str()),
                                           const_cast<char*>(c.walletAddress.c_str()),
                                           const_cast<char*>(newPw.c_str()))),
            (Json{{"error", ""}}));
  EXPECT_NE(takeJson(VerifyAccountPassword(const_cast<char*>(ks.c_str()),
                                           const_cast<char*>(c.walletAddress.c_str()),
                                           const_cast<char*>(c.hashedPassword.c_str())))["error"],
            "");
  // A wrong password is the result false here, not an error as with the calls above.
  EXPECT_EQ(rpcResult("accounts_verifyPassword", {newPw}), true);
  EXPECT_EQ(rpcResult("accounts_verifyPassword", {c.hashedPassword}), false);
}

// The scrypt cost the profile's key is stored with, read from the store.
std::int64_t storedKdfCost(const std::filesystem::path& dataDir, const std::string& keyUid) {
  sqlite3* db = nullptr;
  // Stays -1 if the store cannot be opened or has no row for the profile, so a comparison with a
  // real cost fails instead of passing by chance.
  std::int64_t cost = -1;
  // Opened read-only, so looking cannot create a missing store or alter an existing one.
  if (sqlite3_open_v2((dataDir / "velkor-backend.sqlite").c_str(), &db, SQLITE_OPEN_READONLY,
                      nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // If the statement cannot be prepared, st stays null, the step does not yield SQLITE_ROW and
    // the cost remains -1.
    sqlite3_prepare_v2(db, "SELECT kdf_cost FROM profile_keys WHERE key_uid = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, keyUid.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) cost = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  // Called after a failed open too, since SQLite usually hands out a handle even then; closing
  // null does nothing.
  sqlite3_close(db);
  return cost;
}

TEST_F(ProfileLifecycleTest, AKeyStoredAtTheFormerCostStillOpensAndNewKeysGetTheHigherOne) {
  VelkorTestSetKdfCost(16384);  // the cost stores were written with before
  const auto c = createProfile("Alice", "pw");
  // With 0 the library goes by its own cost, which the password change below shows to be 131072.
  VelkorTestSetKdfCost(0);
  restart();
  EXPECT_EQ(storedKdfCost(dir->path(), c.keyUid), 16384);
  // The key was written at 16384 while the library now works at another cost, so the login has to
  // use the cost stored with the key.
  EXPECT_EQ(login(c, c.hashedPassword), (Json{{"error", ""}}));

  const std::string newPw = hashPassword("new pw");
  EXPECT_EQ(takeJson(ChangeDatabasePassword(const_cast<char*>(c.keyUid.c_str()),
                                            const_cast<char*>(c.hashedPassword.c_str()),
                                            const_cast<char*>(newPw.c_str()))),
            (Json{{"error", ""}}));
  // The password change writes the key anew at the current cost, 131072 or 2^17, which is eight
  // times the former 16384 or 2^14.
  EXPECT_EQ(storedKdfCost(dir->path(), c.keyUid), 131072);
  restart();
  EXPECT_EQ(login(c, newPw), (Json{{"error", ""}}));
  // The cost outlives a restart of the library, as the steps above rely on, so it is set back for
  // whatever runs next in this process.
  VelkorTestSetKdfCost(kFastKdfCost);
}

// Nothing derived from a password is kept: each check pays for scrypt again,
// so a guess costs what scrypt costs.
TEST_F(ProfileLifecycleTest, EveryPasswordCheckRunsTheKeyDerivation) {
  const auto c = createProfile("Alice", "pw");
  const auto verify = [&](const std::string& pw) {
    Free(
        VerifyDatabasePassword(const_cast<char*>(c.keyUid.c_str()), const_cast<char*>(pw.c_str())));
  };
  // Creating the profile derives keys as well, so the counter is read after it and only the
  // difference counts.
  const unsigned long long before = VelkorTestKeyDerivations();
  verify(c.hashedPassword);
  verify(c.hashedPassword);
  // Right and wrong passwords are both tried twice: remembering the accepted one would give 3
  // derivations, remembering refused ones too would give 2.
  verify("0xwrong");
  verify("0xwrong");
  EXPECT_EQ(VelkorTestKeyDerivations() - before, 4u);
}

// Key sets made before a profile exists hold phrases and private keys: they
// are dropped once a profile is stored and again at logout.
TEST_F(ProfileLifecycleTest, KeySetsAreForgottenOnceAProfileIsStoredAndAtLogout) {
  const auto idOf = [](const Json& set) { return set.at("id").get<std::string>(); };
  // Used as a probe: it answers with addresses while the library still knows the set and with an
  // error once the set is dropped.
  const auto derive = [](const std::string& id) {
    const std::string req = Json{{"accountID", id}, {"paths", {"m/44'/60'/0'/0/0"}}}.dump();
    return takeJson(MultiAccountDeriveAddresses(const_cast<char*>(req.c_str())));
  };
  const std::string genReq =
      Json{{"n", 1}, {"mnemonicPhraseLength", 12}, {"paths", Json::array()}}.dump();
  const std::string unused =
      idOf(takeJson(MultiAccountGenerateAndDeriveAddresses(const_cast<char*>(genReq.c_str())))[0]);
  // Shows that the id works now, so the "not found" below means the set was dropped and not that
  // it never existed.
  ASSERT_FALSE(derive(unused).contains("error"));

  createProfile("Alice", "pw");
  // Storing Alice drops this set although it has nothing to do with her profile.
  EXPECT_EQ(derive(unused)["error"], "account not found: " + unused);

  const std::string importReq = Json{
      {"mnemonicPhrase",
       "legal winner thank year wave sausage worth useful legal "
       "winner thank yellow"},
      {"Bip39Passphrase", ""}}.dump();
  // Imported after the profile was stored, so the logout is what has to drop this one.
  const std::string imported =
      idOf(takeJson(MultiAccountImportMnemonic(const_cast<char*>(importReq.c_str()))));
  ASSERT_FALSE(derive(imported).contains("error"));
  Free(Logout());
  EXPECT_EQ(derive(imported)["error"], "account not found: " + imported);
}

TEST_F(ProfileLifecycleTest, NoSecretIsStoredInClear) {
  const auto c = createProfile("Alice", "correct horse battery staple");
  // Also import a second keypair and store a setting after creation.
  const std::string other =
      "legal winner thank year wave sausage worth useful legal winner thank yellow";
  rpcResult("accounts_importMnemonic", {other, c.hashedPassword});
  // The library is logged out and reset before the scan, so that the files are read as it leaves
  // them behind.
  Free(Logout());
  VelkorTestReset();

  // The hash is searched for both with its "0x" and without it, since a file could hold the bare
  // digits.
  const std::vector<std::string> secrets = {c.mnemonic, other, "correct horse battery staple",
                                            c.hashedPassword, c.hashedPassword.substr(2)};
  // Every private key the phrase yields, in hex.
  std::vector<std::string> words;
  // The stream still tests good after the last word, so there may be one more round whose read
  // fails; the inner check keeps an empty word out of the list.
  for (std::istringstream in(c.mnemonic); in;) {
    std::string w;
    if (in >> w) words.push_back(w);
  }
  std::string all;
  // The whole folder is joined into one string, whatever the files are called, so a new file of
  // the library is covered without a change here.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir->path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream f(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  // With nothing read, the searches below would all pass.
  ASSERT_FALSE(all.empty());
  for (const auto& s : secrets)
    EXPECT_EQ(all.find(s), std::string::npos) << "found in clear: " << s;
  // Not even two neighbouring words of the phrase.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    // A phrase of 12 words gives 11 such pairs. Single words are not searched for, as ordinary
    // words may well occur in the files.
    EXPECT_EQ(all.find(words[i] + " " + words[i + 1]), std::string::npos);
  }
  // The derived private keys (hex and raw bytes) are not there either.
  for (const char* path : kDefaultPaths) {
    // The library was reset, so the keys are derived again from the phrase, which needs no
    // profile.
    const std::string req =
        Json{{"mnemonicPhrase", c.mnemonic}, {"paths", {path}}, {"Bip39Passphrase", ""}}.dump();
    const Json acc = takeJson(
        CreateAccountFromMnemonicAndDeriveAccountsForPaths(const_cast<char*>(req.c_str())));
    // Without the "0x", so the search finds the digits with or without a prefix.
    const std::string hex = acc["derived"][path]["privateKey"].get<std::string>().substr(2);
    EXPECT_EQ(all.find(hex), std::string::npos) << path;
    const auto raw = *keys::fromHex(hex);
    EXPECT_EQ(all.find(std::string(raw.begin(), raw.end())), std::string::npos) << path;
  }
}

// A store written before messages named a community still opens: the
// column is added and its messages read as naming none.
TEST_F(ProfileLifecycleTest, AStoreWithoutTheMessagesCommunityColumnOpensAndKeepsItsMessages) {
  const auto c = createProfile("Alice", "secret password");
  const Json made =
      takeJson(VelkorTestGenerateChats(Json{{"chats", 1}, {"messages", 3}}.dump().c_str()));
  const std::string chatId = made["chats"][0]["id"];
  // Leaves the folder open and nobody logged in, so the store can be changed from outside before
  // the login.
  restart();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir->path() / "velkor-backend.sqlite").c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // An older store is imitated by taking the column out of a current one; the rest of its layout
  // is that of today.
  EXPECT_EQ(sqlite3_exec(db, "ALTER TABLE chat_messages DROP COLUMN community_id", nullptr, nullptr,
                         &error),
            SQLITE_OK)
      << (error ? error : "");
  // The message was allocated by SQLite and must go back through its own free, which accepts null.
  sqlite3_free(error);
  // Closed before the login, so that this second connection cannot get in the way of the library's
  // changes to the table.
  sqlite3_close(db);

  // The folder was opened while the column still existed, so it is up to this login or the read
  // after it to put the column back.
  EXPECT_EQ(login(c, c.hashedPassword), (Json{{"error", ""}}));
  const Json page = rpcResult("zuvoext_chatMessages", {chatId, "", 10});
  ASSERT_EQ(page["messages"].size(), 3u) << page.dump();
  for (const auto& m : page["messages"]) EXPECT_EQ(m["communityId"], "");
}

TEST_F(ProfileLifecycleTest, SecondProfileAndDuplicateRefused) {
  const auto a = createProfile("Alice", "pw1");
  // Creating a profile also logs it in, so this logout has someone to log out.
  EXPECT_NE(takeJson(Logout())["error"], "no profile is logged in");
  const auto b = createProfile("Bob", "pw2");
  EXPECT_NE(a.keyUid, b.keyUid);
  Free(Logout());
  const Json list = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  ASSERT_EQ(list.size(), 2u);
  // Alice comes first by creation and by name alike, so the check does not tell which of the two
  // orders the list follows.
  EXPECT_EQ(list[0]["name"], "Alice");
  EXPECT_EQ(list[1]["name"], "Bob");

  // Saving the same profile again is refused and changes nothing.
  const std::string acc = a.accountData.dump();
  // Nobody is logged in at this point and the data is what Alice was created with, so the refusal
  // is about the duplicate.
  const Json again = takeJson(SaveAccountAndLogin(
      const_cast<char*>(acc.c_str()), const_cast<char*>(a.hashedPassword.c_str()),
      const_cast<char*>("{}"), const_cast<char*>("{}"), const_cast<char*>("[]")));
  EXPECT_EQ(again["error"], "account already exists");
  // Unparsable arguments are refused with a reason.
  const Json bad = takeJson(SaveAccountAndLogin(const_cast<char*>("{"), const_cast<char*>("x"),
                                                const_cast<char*>("{}"), const_cast<char*>("{}"),
                                                const_cast<char*>("[]")));
  EXPECT_EQ(bad["error"], "account data is not valid JSON");
  // Null arguments must come back as an error with a reason, not end the process.
  const Json nulls = takeJson(LoginWithConfig(nullptr, nullptr, nullptr));
  EXPECT_FALSE(nulls["error"].get<std::string>().empty());
}

// Listing the profiles of a folder that has none writes nothing; the store
// comes with the first profile and holds it across a restart.
TEST_F(ProfileLifecycleTest, EmptyFolderGetsItsStoreWithTheFirstProfile) {
  const auto store = dir->path() / "velkor-backend.sqlite";
  EXPECT_FALSE(std::filesystem::exists(store));
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str()))), Json::array());
  EXPECT_FALSE(std::filesystem::exists(store));

  // A folder that is not there yet is made at once, store or not.
  const auto nested = dir->path() / "a" / "b";
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(nested.c_str()))), Json::array());
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_FALSE(std::filesystem::exists(nested / "velkor-backend.sqlite"));
  // Opening the nested folder made it the current one. This switches back, or the profile below
  // would be stored there.
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str()))), Json::array());

  const auto c = createProfile("Alice", "secret password");
  EXPECT_TRUE(std::filesystem::exists(store));
  restart();
  const Json profiles = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0]["key-uid"], c.keyUid);
  // Confirms that the profile went to the folder opened last and not to the one opened in between.
  EXPECT_FALSE(std::filesystem::exists(nested / "velkor-backend.sqlite"));
}

// A data folder that cannot be made is refused when opened, not later.
// A damaged store is an error naming it, never an empty list, and is left
// exactly as it was.
TEST_F(ProfileLifecycleTest, ADamagedStoreIsAnErrorAndStaysAsItWas) {
  // A folder of its own keeps the damaged file away from the one the fixture works with.
  TempDir other("libvelkor-damaged");
  const auto store = other.path() / "velkor-backend.sqlite";
  // These are 4107 bytes, more than the 100 of an SQLite header, and they do not begin like one.
  // An empty file would not do: SQLite takes it for a new database.
  const std::string damaged = "not a store" + std::string(4096, '\x17');
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the library opens it.
  std::ofstream(store, std::ios::binary) << damaged;
  Free(Logout());
  const Json r = takeJson(OpenAccounts(const_cast<char*>(other.str().c_str())));
  // A list of profiles would be an array. The type is asserted first because looking up "error" in
  // an array throws.
  ASSERT_TRUE(r.is_object()) << r.dump();
  // With a start position of 0, rfind can match only at the beginning, so this tests for a prefix;
  // the reason after the colon is left open.
  EXPECT_EQ(r["error"].get<std::string>().rfind("velkor-backend.sqlite cannot be opened: ", 0), 0u)
      << r.dump();
  std::ifstream in(store, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            damaged);
}

TEST_F(ProfileLifecycleTest, UnusableDataFolderIsRefusedWhenOpened) {
  // A folder below a plain file cannot be made whatever rights the user has, so the test also
  // works for root.
  const auto file = dir->path() / "plain-file";
  std::ofstream(file) << "x";
  const auto below = (file / "data").string();
  const Json r = takeJson(OpenAccounts(const_cast<char*>(below.c_str())));
  ASSERT_TRUE(r.is_object()) << r.dump();
  EXPECT_EQ(r["error"].get<std::string>().rfind("cannot create data folder", 0), 0u) << r.dump();
}

TEST_F(ProfileLifecycleTest, LogoutWithoutLoginAndCallsBeforeOpen) {
  EXPECT_EQ(takeJson(Logout())["error"], "no profile is logged in");
  // After the reset no folder is open, so the calls below reach a library that has nothing to work
  // on.
  VelkorTestReset();
  const Json r =
      takeJson(MultiAccountStoreAccount(const_cast<char*>(R"({"accountID":"x","password":"y"})")));
  EXPECT_FALSE(r["error"].get<std::string>().empty());
  EXPECT_NE(takeJson(GetNodeConfig())["error"], "");
}

}  // namespace
}  // namespace velkor::test
