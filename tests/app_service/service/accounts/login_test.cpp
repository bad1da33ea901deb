// Creating profiles, listing them, logging in and out, and the login's
// failure handling.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <filesystem>

#include "app/core/support/event_loop.h"
#include "app_service/common/utils.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/accounts/utils.h"
#include "backend/call_forms.h"
#include "backend/privacy/privacy.h"

namespace velkor::accounts::test {
namespace {

using velkor::test::waitFor;

// Runs the accounts service's password login against the backend library, using recorded calls and
// scripted replies. The usual path is to create a profile, log out, start a login with a hashed
// password and wait for the answer. The outcome is then read from three places: the service's
// logged-in account, the collected login errors and the arguments of the recorded backend calls.
// Records pile up during a test, so they are cleared between the setup and the step whose calls or
// errors are counted.
class LoginTest : public AccountsServiceTest {};

// The third argument of LoginWithConfig is the node configuration as JSON text, so it has to be
// parsed a second time. Argument 0 is the account, also as text, and argument 1 the password hash.
Json loginConfigOf(const Json& loginArgs) { return Json::parse(loginArgs[2].get<std::string>()); }

TEST_F(LoginTest, GeneratedKeySetBecomesAProfileThatLogsOutAndBackIn) {
  service_->init();
  const auto generated = service_->generatedAccounts();
  // Stops the test here on any other count, because front() on an empty list is undefined.
  ASSERT_EQ(generated.size(), 1u);
  const GeneratedAccountDto& keySet = generated.front();
  // The name is the chat key's, not the key set's own.
  EXPECT_EQ(keySet.alias, utils::generateAliasFromPk(keySet.derivedAccounts.whisper.publicKey));
  // Guards the check above: if both public keys gave the same alias, it could not tell which one
  // was used.
  EXPECT_NE(keySet.alias, utils::generateAliasFromPk(keySet.publicKey));

  // An empty text means success. The password goes in plain here, while login() further down takes
  // its hash.
  ASSERT_EQ(service_->setupAccount(keySet.id, kPassword, "Alice"), "");
  const AccountDto created = service_->getLoggedInAccount();
  EXPECT_EQ(created.name, "Alice");
  EXPECT_EQ(created.keyUid, keySet.keyUid);
  EXPECT_EQ(created.kdfIterations, 256000);
  EXPECT_TRUE(created.mondrelPairing.empty());
  EXPECT_EQ(settingsFiles_, std::vector<std::string>{"Alice"});
  EXPECT_TRUE(service_->openedAccountsContainsKeyUid(keySet.keyUid));

  logout();
  const AccountDto account = listed(keySet.keyUid);
  // Drops the calls made while creating the profile, so that the LoginWithConfig count and the
  // MigrateKeyStoreDir check cover this login alone.
  clearCalls();
  logs_.clear();
  ASSERT_TRUE(logInAndWait(account, backend::hashPassword(kPassword)));
  // The streamed text is evaluated only when the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(loginErrors_.empty()) << loginErrors_.front();
  // The probe for the old upper-case password form is refused on every
  // newer profile: no error line for a correct login.
  for (const auto& line : logs_.topicLines("accounts-service")) {
    EXPECT_LT(line.level, logging::LogLevel::Warn) << line.line;
  }
  EXPECT_EQ(service_->getLoggedInAccount(), account);
  EXPECT_EQ(settingsFiles_.back(), "Alice");
  const auto logins = callsOf("LoginWithConfig");
  ASSERT_EQ(logins.size(), 1u);
  const Json sentAccount = Json::parse(logins[0][0].get<std::string>());
  EXPECT_EQ(sentAccount["key-uid"], keySet.keyUid);
  // A profile without images still sends the key, with a JSON null as its value.
  EXPECT_EQ(sentAccount["identityImage"], nullptr);
  EXPECT_EQ(logins[0][1], backend::hashPassword(kPassword));
  const Json config = loginConfigOf(logins[0]);
  // The folder is given relative to the data folder and with a closing slash, unlike the absolute
  // path that keyStoreDir() returns.
  EXPECT_EQ(config["KeyStoreDir"], "keystore/" + keySet.keyUid + "/");
  EXPECT_EQ(config["TorrentConfig"]["Enabled"], false);
  EXPECT_EQ(config["OutputMessageCSVEnabled"], false);
  EXPECT_FALSE(config.contains("ListenAddr"));
  EXPECT_FALSE(config.contains("ClusterConfig"));
  // The key store was already in its folder: nothing to move.
  EXPECT_TRUE(callsOf("MigrateKeyStoreDir").empty());
}

TEST_F(LoginTest, WrongPasswordReportsTheBackendsTextAndKeepsTheProfileOut) {
  const AccountDto account = createGeneratedProfile();
  logout();
  service_->clear();
  // True means that the attempt came to an end, not that it succeeded; the outcome is in
  // loginErrors_ and the logged-in account.
  ASSERT_TRUE(logInAndWait(account, backend::hashPassword("not the password")));
  ASSERT_EQ(loginErrors_.size(), 1u);
  EXPECT_EQ(loginErrors_[0], "wrong password");
  EXPECT_FALSE(service_->getLoggedInAccount().isValid());
}

// The login's library calls derive the profile's keys: they run on the pool,
// and the answer comes back as a queued call. Until then a second login
// changes nothing.
TEST_F(LoginTest, LoginAnswersLaterAndASecondOneMeanwhileIsIgnored) {
  const AccountDto account = createGeneratedProfile();
  logout();
  service_->clear();
  clearCalls();
  std::size_t returned = 0;
  events_.on(kLoginCallReturned, [&] { ++returned; });
  service_->login(account, backend::hashPassword(kPassword));
  // Nothing answered on the caller's thread.
  EXPECT_TRUE(service_->isLoginRunning());
  // This does not race with the pool: even if the library call is already done, its answer is
  // queued and cannot be handled before waitFor lets queued calls run.
  EXPECT_FALSE(service_->getLoggedInAccount().isValid());
  EXPECT_EQ(returned, 0u);
  // The second attempt carries a different hash on purpose. Had it replaced the first one or been
  // run after it, there would be a login error or a second LoginWithConfig call.
  service_->login(account, backend::hashPassword("another try"));
  ASSERT_TRUE(waitFor([&] { return !service_->isLoginRunning(); }, 30000));
  EXPECT_EQ(service_->getLoggedInAccount(), account);
  EXPECT_TRUE(loginErrors_.empty());
  EXPECT_EQ(callsOf("LoginWithConfig").size(), 1u);
  EXPECT_EQ(returned, 1u);
  // A failed one also says that its call returned, after its error.
  logout();
  service_->clear();
  // Both handlers append to one list, so it shows the order of the two events and not just that
  // they came.
  std::vector<std::string> order;
  events_.on(kErrorWhileLogin, [&] { order.push_back("error"); });
  events_.on(kLoginCallReturned, [&] { order.push_back("returned"); });
  ASSERT_TRUE(logInAndWait(account, backend::hashPassword("wrong")));
  EXPECT_EQ(order, (std::vector<std::string>{"error", "returned"}));
}

// Only a reply whose "error" is present and empty logs the profile in.
TEST_F(LoginTest, LoginRepliesFailClosed) {
  const AccountDto account = createGeneratedProfile();
  logout();
  // errorStart is compared as a prefix. The rows that leave out the end of the text accept any
  // ending, and the empty one of the unreadable reply accepts any error that is not empty.
  const struct {
    const char* reply;
    bool loggedIn;
    const char* errorStart;
  } cases[] = {
      {R"({"error":""})", true, ""},
      {R"({"error":"database is locked"})", false, "database is locked"},
      {R"({})", false, "response doesn't contain \"error\": {}"},
      {R"({"error":null})", false, "response \"error\" is not a text: {\"error\":null}"},
      {R"({"error":7})", false, "response \"error\" is not a text"},
      {R"(["error"])", false, "response doesn't contain \"error\""},
      {"no json here", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // The first row logs the profile in. Without this reset its account could still be there in
    // the second row and hide a refused login.
    service_->clear();
    loginErrors_.clear();
    // Has to be set before the login starts, as it replaces the reply to the next LoginWithConfig.
    // The password is correct in all rows, so the reply alone decides.
    VelkorTestSetNextResult("LoginWithConfig", c.reply);
    ASSERT_TRUE(logInAndWait(account, backend::hashPassword(kPassword)));
    EXPECT_EQ(service_->getLoggedInAccount().isValid(), c.loggedIn);
    if (c.loggedIn) {
      EXPECT_TRUE(loginErrors_.empty());
    } else {
      ASSERT_EQ(loginErrors_.size(), 1u);
      EXPECT_FALSE(loginErrors_[0].empty());
      EXPECT_TRUE(loginErrors_[0].starts_with(c.errorStart)) << loginErrors_[0];
    }
  }
  // The unreadable reply was caught and logged as a failure of the login.
  bool logged = false;
  // The log is not cleared between the rows, so the line of the last row is searched for among
  // those of the whole test.
  for (const auto& line : logs_.topicLines("accounts-service")) {
    logged = logged || (line.message() == "error:" && line.property("procName") == "login");
  }
  EXPECT_TRUE(logged);
}

TEST_F(LoginTest, DatabasePasswordCheckFailsClosed) {
  // The result and the log line are separate columns because they do not go together: a reply of
  // {} fails the check without a line, while a null or false error fails it with one.
  const struct {
    const char* reply;
    bool verified;
    bool logged;
  } cases[] = {
      {R"({"error":""})", true, false},
      {R"({"error":"wrong password"})", false, true},
      {R"({})", false, false},
      {R"({"error":null})", false, true},
      {R"({"error":false})", false, true},
      {"garbage", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    logs_.clear();
    VelkorTestSetNextResult("VerifyDatabasePassword", c.reply);
    // The key uid and password are arbitrary, since the scripted reply takes the place of a real
    // check.
    EXPECT_EQ(service_->verifyDatabasePassword("0xabc", "0x01"), c.verified);
    std::size_t errors = 0;
    for (const auto& line : logs_.topicLines("accounts-service")) {
      // Counts lines by the procedure name they carry, so other lines of the same topic do not
      // disturb the count.
      if (line.property("procName") == "verifyDatabasePassword") ++errors;
    }
    EXPECT_EQ(errors, c.logged ? 1u : 0u);
  }
}

TEST_F(LoginTest, ProfileImagesGoToTheBackendOnlyAsAPair) {
  const AccountDto account = createGeneratedProfile();
  logout();
  IdentityImage thumbnail;
  thumbnail.imgType = "thumbnail";
  thumbnail.uri = "data:thumb";
  IdentityImage large;
  large.imgType = "large";
  large.uri = "data:large";
  IdentityImage other;
  other.imgType = "banner";
  other.uri = "data:banner";
  // The images are picked by type, not by position: the last row lists large before thumbnail,
  // with a banner in front, and still gives the pair without the banner. A thumbnail alone gives
  // null, the same as no images.
  const struct {
    std::vector<IdentityImage> images;
    Json expected;
  } cases[] = {
      {{}, nullptr},
      {{thumbnail}, nullptr},
      {{other, large, thumbnail}, Json{{"thumbnail", "data:thumb"}, {"large", "data:large"}}},
  };
  for (const auto& c : cases) {
    AccountDto withImages = account;
    withImages.images = c.images;
    VelkorTestSetNextResult("LoginWithConfig", R"({"error":""})");
    // Without this the second row would find two LoginWithConfig calls and might read the
    // arguments of the first.
    clearCalls();
    ASSERT_TRUE(logInAndWait(withImages, backend::hashPassword(kPassword)));
    const auto logins = callsOf("LoginWithConfig");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(Json::parse(logins[0][0].get<std::string>())["identityImage"], c.expected);
  }
}

TEST_F(LoginTest, EnvironmentShapesTheLoginNodeConfiguration) {
  const AccountDto account = createGeneratedProfile();
  logout();
  const struct {
    std::optional<std::string> port;
    std::string testPeer;
  } cases[] = {
      {std::nullopt, ""}, {"30305", ""}, {"", ""}, {std::nullopt, "enode://peer@127.0.0.1:1"}};
  for (const auto& c : cases) {
    AccountsServiceConfig serviceConfig = makeConfig();
    serviceConfig.velkorPort = c.port;
    serviceConfig.testPeerEnr = c.testPeer;
    // The service gets these values when it is created, so each row needs a new one. The calls are
    // cleared after that, which leaves just the login's.
    createService(serviceConfig);
    VelkorTestSetNextResult("LoginWithConfig", R"({"error":""})");
    clearCalls();
    ASSERT_TRUE(logInAndWait(account, backend::hashPassword(kPassword)));
    const auto logins = callsOf("LoginWithConfig");
    ASSERT_EQ(logins.size(), 1u);
    const Json config = loginConfigOf(logins[0]);
    if (c.port) {
      EXPECT_EQ(config["ListenAddr"], "0.0.0.0:" + *c.port);
    } else {
      EXPECT_FALSE(config.contains("ListenAddr"));
    }
    if (c.testPeer.empty()) {
      EXPECT_FALSE(config.contains("ClusterConfig"));
      EXPECT_FALSE(config.contains("Rendezvous"));
    } else {
      const Json peer = Json::array({c.testPeer});
      EXPECT_EQ(config["Rendezvous"], false);
      // The whole object is compared, so an extra or missing node list fails too. The one test
      // peer fills three lists, and the other two are sent empty.
      EXPECT_EQ(config["ClusterConfig"], (Json{{"BootNodes", peer},
                                               {"TrustedMailServers", peer},
                                               {"StaticNodes", peer},
                                               {"RendezvousNodes", Json::array()},
                                               {"DiscV5BootstrapNodes", Json::array()}}));
    }
  }
}

// Keys of an older profile move into its own folder once; the folder exists
// only after the move worked, so a failed move is tried again.
TEST_F(LoginTest, KeyStoreMovesIntoTheProfileFolderOnceAndAgainAfterAFailure) {
  const AccountDto account = createGeneratedProfile();
  logout();
  const std::filesystem::path folder = dir_.path() / "data" / "keystore" / account.keyUid;
  ASSERT_TRUE(std::filesystem::exists(folder));
  // Taking the folder away puts the profile back into the state of an older one, because the
  // folder's existence decides whether the keys are moved.
  std::filesystem::remove_all(folder);

  clearCalls();
  ASSERT_TRUE(logInAndWait(account, backend::hashPassword("wrong")));
  ASSERT_EQ(loginErrors_.size(), 1u);
  // The wrong password already fails at the move, so the login ends there with one error and
  // LoginWithConfig is not reached.
  EXPECT_EQ(callsOf("MigrateKeyStoreDir").size(), 1u);
  EXPECT_TRUE(callsOf("LoginWithConfig").empty());
  // A folder left behind here would make the next login skip the move, and the keys would stay
  // outside it.
  EXPECT_FALSE(std::filesystem::exists(folder));

  clearCalls();
  loginErrors_.clear();
  ASSERT_TRUE(logInAndWait(account, backend::hashPassword(kPassword)));
  EXPECT_TRUE(loginErrors_.empty());
  const auto moves = callsOf("MigrateKeyStoreDir");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(Json::parse(moves[0][0].get<std::string>()), (Json{{"key-uid", account.keyUid}}));
  EXPECT_EQ(moves[0][2], (dir_.path() / "data" / "keystore").string());
  // Appending an empty component gives the path a closing separator, which the target folder is
  // sent with and the source folder is not.
  EXPECT_EQ(moves[0][3], (folder / "").string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(service_->getLoggedInAccount().isValid());

  logout();
  clearCalls();
  // The third login finds the folder made by the second one, so no move is asked for.
  ASSERT_TRUE(logInAndWait(account, backend::hashPassword(kPassword)));
  EXPECT_TRUE(callsOf("MigrateKeyStoreDir").empty());
}

// A key uid from outside names one folder below the key-store root.
TEST_F(LoginTest, KeyUidNeverLeavesTheKeyStoreRoot) {
  service_->setKeyStoreDir("../../escape");
  // The two leading dots become %2E%2E and each slash %2F. The second pair of dots may stay as it
  // is: without slashes around it, it is just part of one folder name.
  EXPECT_EQ(service_->keyStoreDir(),
            (dir_.path() / "data" / "keystore").string() + "/%2E%2E%2F..%2Fescape/");
  // Two steps up from data/keystore is the test's own folder, so this is where the unescaped name
  // would have led.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "escape"));
}

TEST_F(LoginTest, OldUpperCaseDatabasePasswordIsReEncryptedBeforeTheLogin) {
  const AccountDto account = createGeneratedProfile();
  const std::string hashed = backend::hashPassword(kPassword);
  const std::string upper = common::hashedPasswordToUpperCase(hashed);
  registerSecret(upper);
  // Puts the database under the upper-case form of the hash, so that the normal form no longer
  // opens it and the login has to convert it first.
  ASSERT_EQ(backend::privacy::changeDatabaseHashedPassword(account.keyUid, hashed, upper).result,
            (Json{{"error", ""}}));
  logout();
  service_->clear();

  clearCalls();
  service_->login(account, hashed);
  // Nothing more happens until the wait is over.
  EXPECT_TRUE(callsOf("LoginWithConfig").empty());
  EXPECT_FALSE(service_->getLoggedInAccount().isValid());
  ASSERT_TRUE(waitFor([&] { return service_->getLoggedInAccount().isValid(); }));
  EXPECT_TRUE(loginErrors_.empty());
  const auto changes = callsOf("ChangeDatabasePassword");
  ASSERT_EQ(changes.size(), 1u);
  // The arguments are the key uid, the old password and the new one, so the change goes from the
  // upper-case form to the normal one.
  EXPECT_EQ(changes[0], (Json{account.keyUid, upper, hashed}));
  EXPECT_EQ(callsOf("LoginWithConfig").size(), 1u);
  EXPECT_TRUE(service_->verifyDatabasePassword(account.keyUid, hashed));
  // The pending login is gone: a late timeout does nothing.
  clearCalls();
  service_->onWaitForReencryptionTimeout("");
  EXPECT_TRUE(calls().empty());
}

TEST_F(LoginTest, FailureInsideTheReEncryptionWaitBecomesALoginError) {
  const AccountDto account = createGeneratedProfile();
  const std::string hashed = backend::hashPassword(kPassword);
  const std::string upper = common::hashedPasswordToUpperCase(hashed);
  registerSecret(upper);
  ASSERT_EQ(backend::privacy::changeDatabaseHashedPassword(account.keyUid, hashed, upper).result,
            (Json{{"error", ""}}));
  logout();
  service_->clear();
  // Set after the setup's own password change, which would otherwise have used up the scripted
  // reply.
  VelkorTestSetNextResult("ChangeDatabasePassword", "not json");
  service_->login(account, hashed);
  ASSERT_TRUE(waitFor([&] { return !loginErrors_.empty(); }));
  EXPECT_EQ(loginErrors_.size(), 1u);
  // The login that follows the failed re-encryption reported its own error.
  velkor::test::finishTasks(*pool_);
  // Checked once the pool's tasks are finished, so that a login still under way at the first error
  // is not overlooked.
  EXPECT_FALSE(service_->getLoggedInAccount().isValid());
}

TEST_F(LoginTest, BackedUpProfileReplacesNameAndImagesOfTheLoggedInProfile) {
  createGeneratedProfile("Alice");
  // The service has to be connected before the event is emitted. The checks follow without a wait,
  // as the handler runs inside emit.
  service_->connectToFetchingFromZuvoEvents();
  // The two bases let one object travel as event arguments and be read as the carrier of the
  // profile.
  struct BackedUpProfileSignal : core::Args, BackedUpProfileCarrier {};
  auto signal = std::make_shared<BackedUpProfileSignal>();
  signal->backedUpProfile = toZuvoBackedUpProfileDto(
      Json::parse(R"({"displayName":"Restored","images":[{"type":"large","uri":"u"}]})"));
  const core::Event<BackedUpProfileCarrier> backedUpProfile{"signal:zuvo.backedup.profile"};
  events_.emit(backedUpProfile, signal);
  EXPECT_EQ(service_->getLoggedInAccount().name, "Restored");
  ASSERT_EQ(service_->getLoggedInAccount().images.size(), 1u);

  auto empty = std::make_shared<BackedUpProfileSignal>();
  events_.emit(backedUpProfile, empty);
  // An empty backup replaces the name and images instead of being skipped, but the key uid stays,
  // so the profile is still known.
  EXPECT_EQ(service_->getLoggedInAccount().name, "");
  EXPECT_TRUE(service_->getLoggedInAccount().images.empty());
  EXPECT_FALSE(service_->getLoggedInAccount().keyUid.empty());
}

TEST_F(LoginTest, LocalSettingsFileNameIsOneSafeComponent) {
  createGeneratedProfile("../Bob/\x01");
  ASSERT_EQ(settingsFiles_.size(), 1u);
  // Traced for "../Bob/\x01": the leading dots become %2E%2E, the slashes %2F and the control
  // character %01, while Bob stays readable.
  EXPECT_EQ(settingsFiles_[0], "%2E%2E%2FBob%2F%01");
  service_->updateLoggedInAccount("Carol", {});
  service_->setLocalAccountSettingsFile();
  EXPECT_EQ(settingsFiles_.back(), "Carol");
  // Without a valid profile nothing is opened.
  service_->clear();
  service_->setLocalAccountSettingsFile();
  // The two entries are from the creation and from Carol. Updating the account opened no file by
  // itself; that took the explicit call.
  EXPECT_EQ(settingsFiles_.size(), 2u);
}

TEST_F(LoginTest, UnreadableProfileListIsEmptyAndKeepsTheLastOne) {
  createImportedProfile(kPhrase, "Alice");
  ASSERT_EQ(service_->openedAccounts().size(), 1u);
  EXPECT_EQ(service_->openedAccountsError(), "");
  VelkorTestFailNextCall("OpenAccounts", 0, "disk gone");
  EXPECT_TRUE(service_->openedAccounts().empty());
  EXPECT_EQ(service_->openedAccountsError(), "disk gone");
  // The import check still sees the profile listed before.
  EXPECT_EQ(service_->importMnemonic(kPhrase), "account already exists");
}

// A list that cannot be read says why; it never passes for "no profiles".
TEST_F(LoginTest, AProfileListThatIsNotAListIsAFailure) {
  struct Case {
    const char* reply;
    const char* errorStart;
  };
  for (const auto& c :
       {Case{"{}", "the profile list is unreadable: {}"},
        Case{"null", "the profile list is unreadable: null"},
        Case{R"({"error":"file is not a database"})", "file is not a database"}, Case{"[]", ""}}) {
    SCOPED_TRACE(c.reply);
    VelkorTestSetNextResult("OpenAccounts", c.reply);
    // The list is empty in all four rows, so the error text is what tells a failed read from
    // having no profiles.
    EXPECT_TRUE(service_->openedAccounts().empty());
    EXPECT_TRUE(service_->openedAccountsError().starts_with(c.errorStart))
        << service_->openedAccountsError();
    // Any text starts with an empty prefix, so the check above proves nothing for "[]". This one
    // demands that its error is really empty.
    EXPECT_EQ(service_->openedAccountsError().empty(), std::string(c.errorStart).empty());
  }
}

}  // namespace
}  // namespace velkor::accounts::test
