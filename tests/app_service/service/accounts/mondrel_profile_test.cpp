// Smart-card profiles with the simulated card: creation, login, and the
// conversion to a card profile and back.
#include <libmondrel.h>
#include <libmondrel_testing.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "app/core/support/event_loop.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/accounts/utils.h"
#include "app_service/service/mondrel/dto/mondrel_flow_type.h"
#include "backend/call_forms.h"
#include "backend/database_block.h"

namespace velkor::accounts::test {
namespace {

using mondrel::MondrelEvent;
using mondrel::MondrelFlowType;
using velkor::test::waitFor;

// Drives a simulated card and hands the events it yields to the accounts service. A flow started
// on the card answers through a callback that stores signals as text; runFlow waits for the card,
// takes the last signal and turns it into the event used to create a profile or log in. The
// pairings file ties the two sides together: the card library is given its path, and the service
// reads pairing keys from it. Card logins return their result directly, while the conversion to a
// card profile reports through an event.
constexpr const char* kPin = "123456";
constexpr const char* kPuk = "123456789012";

// Globals, because the library takes a plain function pointer that cannot carry the fixture. The
// lock is there because signals may arrive on another thread than the test's.
std::mutex gSignalsMutex;
std::vector<std::string> gSignals;

void collectSignal(const char* text) {
  std::lock_guard lock(gSignalsMutex);
  // A null text is kept as an empty one, since building a string from null is undefined.
  gSignals.emplace_back(text == nullptr ? "" : text);
}

// Takes over the library's text: it is copied first and then freed, so the pointer is dead after
// the call. Null or unreadable text does not throw but gives a discarded value, which fails the
// caller's comparison.
Json takeReply(char* text) {
  const std::string copy = text == nullptr ? "" : text;
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// Adds the simulated card to the accounts fixture and collects the answers of conversions.
class MondrelProfileTest : public AccountsServiceTest {
 protected:
  void SetUp() override {
    AccountsServiceTest::SetUp();
    // The card's state is put into the test's own folder before the reset, so the reset and later
    // flows work on that file.
    ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    // A named string is needed because the call takes a writable char pointer, which c_str() does
    // not give.
    std::string pairings = pairingsPath().string();
    ASSERT_EQ(takeReply(MondrelInitFlow(pairings.data())), (Json{{"error", ""}}));
    {
      std::lock_guard lock(gSignalsMutex);
      // The list outlives the fixture, so signals of an earlier test could otherwise be taken for
      // this one's.
      gSignals.clear();
    }
    MondrelSetSignalEventCallback(&collectSignal);
    events_.on(kConvertingProfileKeypair,
               [this](std::shared_ptr<const ConversionResultArgs> result) {
                 // An event without arguments counts as a failed conversion.
                 conversions_.push_back(result && result->success);
               });
  }

  void TearDown() override {
    // Stops a flow that a failed test may have left running, then waits before the callback is
    // removed, so that the card is idle by then. The reply is freed unread, as it does not matter
    // whether a flow was running.
    Free(MondrelCancelFlow());
    MondrelTestWaitIdle(2000);
    MondrelSetSignalEventCallback(nullptr);
    MondrelTestReset();
    MondrelTestUseStateFile((dir_.path() / "after.json").c_str());
    AccountsServiceTest::TearDown();
  }

  // Has to match the path SetUp passes to the card library, and the place where the service looks.
  std::filesystem::path pairingsPath() const {
    return dir_.path() / "data" / "mondrel" / "pairings.json";
  }

  Json pairingsFile() const {
    std::ifstream in(pairingsPath());
    std::stringstream text;
    text << in.rdbuf();
    // A missing file reads as empty text and gives a discarded value instead of an exception.
    return Json::parse(text.str(), nullptr, false);
  }

  void writePairingsFile(const std::string& text) const {
    // Replaces the old content. The stream closes when the method returns, so the service then
    // reads the full text.
    std::ofstream out(pairingsPath(), std::ios::trunc);
    out << text;
  }

  // Runs a card flow that needs no more input to its result.
  MondrelEvent runFlow(MondrelFlowType flow, const Json& params) {
    std::string text = params.dump();
    // This reply says only that the flow has started; its result arrives later as a signal.
    EXPECT_EQ(takeReply(MondrelStartFlow(static_cast<int>(flow), text.data())),
              (Json{{"error", ""}}));
    EXPECT_EQ(MondrelTestWaitIdle(10000), 1);
    std::vector<std::string> received;
    {
      std::lock_guard lock(gSignalsMutex);
      // Swapping under the lock takes the signals and leaves the list empty for the next flow, so
      // a later call cannot read an old result.
      received.swap(gSignals);
    }
    EXPECT_FALSE(received.empty());
    // EXPECT does not leave the method, and ASSERT cannot be used in one that returns a value, so
    // this return keeps back() off an empty list.
    if (received.empty()) return {};
    // A flow may send several signals; the last one must be its result.
    const Json signal = Json::parse(received.back(), nullptr, false);
    EXPECT_EQ(signal.value("type", ""), "mondrel.flow-result") << received.back();
    const MondrelEvent event = mondrel::toMondrelEvent(signal.value("event", Json()));
    registerSecret(event.whisperKey.privateKey);
    return event;
  }

  // A card holding the keys of the phrase, and the event of a full export.
  MondrelEvent cardWithKeys(const char* phrase) {
    // Loading puts the phrase's keys on the card under the PIN that the flow below has to present.
    // A second call with another phrase turns it into another profile's card.
    EXPECT_EQ(MondrelTestLoadSeedPhrase(phrase, kPin, kPuk), 1);
    return runFlow(MondrelFlowType::RecoverAccount, {{"pin", kPin}});
  }

  std::string pairingKeyOf(const std::string& instanceUid) const {
    // The file maps a card's instance uid to an object with its key. For an unknown card the
    // lookup gives null, and reading that as text throws, which fails the test.
    return pairingsFile()[instanceUid]["key"].get<std::string>();
  }

  // One entry for each conversion event, true for success. Tests clear it between conversions, or
  // a wait would end at once on the old answer.
  std::vector<bool> conversions_;
};

TEST_F(MondrelProfileTest, CardProfileIsCreatedAndLoggedIntoWithTheCard) {
  const MondrelEvent exported = cardWithKeys(test::kPhrase);
  ASSERT_EQ(exported.error, "");
  ASSERT_FALSE(exported.instanceUID.empty());
  service_->setDefaultWalletEmoji("🙂");
  clearCalls();
  service_->setupAccountMondrel(exported, "Card", false);

  const AccountDto created = service_->getLoggedInAccount();
  ASSERT_TRUE(created.isValid());
  EXPECT_EQ(created.name, "Card");
  EXPECT_EQ(created.keyUid, exported.keyUid);
  EXPECT_EQ(created.kdfIterations, 256000);
  EXPECT_EQ(created.mondrelPairing, pairingKeyOf(exported.instanceUID));
  EXPECT_EQ(settingsFiles_, std::vector<std::string>{"Card"});

  const auto saves = callsOf("SaveAccountAndLoginWithMondrel");
  ASSERT_EQ(saves.size(), 1u);
  const Json account = Json::parse(saves[0][0].get<std::string>());
  std::vector<std::string> accountKeys;
  for (const auto& [key, value] : account.items()) accountKeys.push_back(key);
  // The order is part of the check: the list is not alphabetical, so it also shows that the fields
  // are sent in the order they were added.
  EXPECT_EQ(accountKeys, (std::vector<std::string>{"name", "display-name", "address", "key-uid",
                                                   "kdfIterations", "mondrel-pairing"}));
  EXPECT_EQ(account["address"], exported.masterKey.address);
  // The database password is the card's encryption key, unchanged.
  EXPECT_EQ(saves[0][1], exported.encryptionKey.publicKey);
  const Json settings = Json::parse(saves[0][2].get<std::string>());
  // A profile made from the card's export has no seed phrase to store.
  EXPECT_FALSE(settings.contains("mnemonic"));
  EXPECT_EQ(settings["name"], utils::generateAliasFromPk(exported.whisperKey.publicKey));
  EXPECT_EQ(settings["mondrel-instance-uid"], exported.instanceUID);
  EXPECT_EQ(settings["mondrel-pairing"], created.mondrelPairing);
  EXPECT_TRUE(settings["mondrel-paired-on"].is_number_integer());
  const Json subaccounts = Json::parse(saves[0][4].get<std::string>());
  EXPECT_EQ(subaccounts[0]["emoji"], "🙂");
  EXPECT_EQ(subaccounts[0]["derived-from"], exported.masterKey.address);
  EXPECT_EQ(saves[0][5], exported.whisperKey.privateKey);

  logout();
  service_->clear();
  // The login uses a new event, read from the card after the logout, and not the one from the
  // creation.
  const MondrelEvent login = runFlow(MondrelFlowType::Login, {{"pin", kPin}});
  const AccountDto listedAccount = listed(exported.keyUid);
  // The answer is the returned text, empty on success, so no wait is needed as with a password
  // login.
  EXPECT_EQ(service_->loginAccountMondrel(listedAccount, login), "");
  EXPECT_EQ(service_->getLoggedInAccount().keyUid, exported.keyUid);
  EXPECT_EQ(service_->getLoggedInAccount().mondrelPairing, created.mondrelPairing);
  EXPECT_EQ(service_->keyStoreDir(),
            (dir_.path() / "data" / "keystore").string() + "/" + exported.keyUid + "/");
}

TEST_F(MondrelProfileTest, WithSeveralPairedCardsTheProfileRecordsTheCardInUse) {
  const MondrelEvent exported = cardWithKeys(test::kPhrase);
  ASSERT_EQ(exported.error, "");
  // Another card paired later stands last in the file.
  Json pairings = pairingsFile();
  // Appended after the real card's entry, which makes it the one a lookup without a card name
  // would pick.
  pairings["ffffffffffffffffffffffffffffffff"] = {{"key", "other-card-key"}, {"index", 2}};
  writePairingsFile(pairings.dump());

  Json settings = Json::object();
  Json account = Json::object();
  service_->addMondrelDetails(&settings, &account, exported.instanceUID);
  EXPECT_EQ(settings["mondrel-instance-uid"], exported.instanceUID);
  EXPECT_EQ(settings["mondrel-pairing"], pairingKeyOf(exported.instanceUID));
  EXPECT_EQ(account["mondrel-pairing"], pairingKeyOf(exported.instanceUID));

  // Without a card named, the file's last card is taken.
  Json unnamed = Json::object();
  // The account may be null when just the settings are wanted.
  service_->addMondrelDetails(&unnamed, nullptr, "");
  EXPECT_EQ(unnamed["mondrel-instance-uid"], "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(unnamed["mondrel-pairing"], "other-card-key");

  service_->setupAccountMondrel(exported, "Card", false);
  EXPECT_EQ(service_->getLoggedInAccount().mondrelPairing, pairingKeyOf(exported.instanceUID));
}

TEST_F(MondrelProfileTest, PairingsFileDecidesWhatIsAddedOrStopsTheRoad) {
  const MondrelEvent exported = cardWithKeys(test::kPhrase);
  ASSERT_EQ(exported.error, "");

  // An empty file adds nothing; the profile is made all the same.
  writePairingsFile("{}");
  clearCalls();
  service_->setupAccountMondrel(exported, "", false);
  const auto saves = callsOf("SaveAccountAndLoginWithMondrel");
  ASSERT_EQ(saves.size(), 1u);
  const Json account = Json::parse(saves[0][0].get<std::string>());
  EXPECT_FALSE(account.contains("mondrel-pairing"));
  // With no name given, the account's name falls back to the alias of the chat key, while the
  // display name stays empty.
  EXPECT_EQ(account["name"], utils::generateAliasFromPk(exported.whisperKey.publicKey));
  EXPECT_EQ(account["display-name"], "");
  EXPECT_FALSE(Json::parse(saves[0][2].get<std::string>()).contains("mondrel-instance-uid"));
  EXPECT_TRUE(service_->getLoggedInAccount().isValid());
  EXPECT_TRUE(service_->getLoggedInAccount().mondrelPairing.empty());
  logout();

  // A missing or broken file stops both roads before the backend.
  for (const char* text : {static_cast<const char*>(nullptr), "not json", "[1,2]"}) {
    SCOPED_TRACE(text ? text : "missing");
    if (text) {
      writePairingsFile(text);
    } else {
      std::filesystem::remove(pairingsPath());
    }
    clearCalls();
    logs_.clear();
    service_->clear();
    EXPECT_FALSE(service_->setupAccountMondrel(exported, "Card", false).empty());
    EXPECT_TRUE(callsOf("SaveAccountAndLoginWithMondrel").empty());
    EXPECT_FALSE(service_->getLoggedInAccount().isValid());
    // Counted before the login attempt below, so the one line belongs to the failed creation.
    EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
    // Works on the profile created above with the empty pairings file, so a profile to log into
    // does exist and the file is what stops it.
    const std::string error = service_->loginAccountMondrel(listed(exported.keyUid), exported);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(callsOf("LoginWithMondrel").empty());
  }
}

TEST_F(MondrelProfileTest, CardOfAnotherProfileDoesNotLogIn) {
  const MondrelEvent exported = cardWithKeys(test::kPhrase);
  service_->setupAccountMondrel(exported, "Card", false);
  const AccountDto cardProfile = service_->getLoggedInAccount();
  ASSERT_TRUE(cardProfile.isValid());
  logout();
  const MondrelEvent other = cardWithKeys(test::kOtherPhrase);
  // If both phrases gave the same key uid, the refusal below would prove nothing.
  ASSERT_NE(other.keyUid, cardProfile.keyUid);
  service_->clear();
  clearCalls();
  EXPECT_FALSE(service_->loginAccountMondrel(cardProfile, other).empty());
  // The mismatch is found by the service itself, before the backend is asked.
  EXPECT_TRUE(callsOf("LoginWithMondrel").empty());
  EXPECT_FALSE(service_->getLoggedInAccount().isValid());
}

TEST_F(MondrelProfileTest, LoginRepliesFailClosed) {
  const MondrelEvent exported = cardWithKeys(test::kPhrase);
  service_->setupAccountMondrel(exported, "Card", false);
  const AccountDto profile = listed(exported.keyUid);
  logout();
  // The texts are compared in full. For {} the card login gives the message without the reply,
  // where the password login appends it.
  const struct {
    const char* reply;
    std::string expected;
  } cases[] = {
      {R"({"error":"card key refused"})", "card key refused"},
      {R"({})", "response doesn't contain \"error\""},
      {R"({"error":null})", "response \"error\" is not a text: {\"error\":null}"},
  };
  for (const auto& c : cases) {
    service_->clear();
    VelkorTestSetNextResult("LoginWithMondrel", c.reply);
    EXPECT_EQ(service_->loginAccountMondrel(profile, exported), c.expected);
    EXPECT_FALSE(service_->getLoggedInAccount().isValid());
  }
}

TEST_F(MondrelProfileTest, ImportedSeedPhraseBecomesACardProfile) {
  ASSERT_EQ(service_->importMnemonic(test::kPhrase), "");
  const GeneratedAccountDto imported = service_->getImportedAccount();
  for (const auto& [path, key] : imported.derivedAccounts.derivations)
    registerSecret(key.privateKey);
  // The check further down cuts two characters off the key, which is right only if they are this
  // prefix.
  ASSERT_TRUE(imported.derivedAccounts.whisper.privateKey.starts_with("0x"));
  const MondrelEvent card = cardWithKeys(test::kPhrase);
  // Holds no keys at all, just the card's uid. Whatever keys reach the backend must therefore come
  // from the imported phrase.
  MondrelEvent onlyTheCard;
  onlyTheCard.instanceUID = card.instanceUID;
  clearCalls();
  // The last argument, false in the other tests, selects the imported account's keys over the
  // event's.
  service_->setupAccountMondrel(onlyTheCard, "", true);
  const auto saves = callsOf("SaveAccountAndLoginWithMondrel");
  ASSERT_EQ(saves.size(), 1u);
  // The backend gets the chat key without its prefix: "0xab12" would be sent as "ab12".
  EXPECT_EQ(saves[0][5], imported.derivedAccounts.whisper.privateKey.substr(2));
  EXPECT_EQ(saves[0][1], imported.derivedAccounts.encryption.publicKey);
  EXPECT_EQ(service_->getLoggedInAccount().name, imported.alias);
  EXPECT_EQ(service_->getLoggedInAccount().keyUid, imported.keyUid);
  EXPECT_EQ(service_->getLoggedInAccount().mondrelPairing, pairingKeyOf(card.instanceUID));
}

TEST_F(MondrelProfileTest, ProfileMovesOntoTheCardAndBack) {
  const AccountDto regular = createImportedProfile(test::kPhrase, "Alice");
  ASSERT_TRUE(service_->getLoggedInAccount().isValid());
  const MondrelEvent card = cardWithKeys(test::kPhrase);
  // The same phrase has to give the same key uid, or the card could not stand for this profile.
  ASSERT_EQ(card.keyUid, regular.keyUid);

  clearCalls();
  service_->convertToMondrelAccount(card.instanceUID, kPassword, card.encryptionKey.publicKey);
  // The block is set before the call returns, while the conversion itself still runs as a task, so
  // nothing else should use the database in between.
  EXPECT_TRUE(backend::databaseBlockedForMigration());
  ASSERT_TRUE(waitFor([&] { return !conversions_.empty(); }, 10000));
  EXPECT_EQ(conversions_, std::vector<bool>{true});
  const auto converted = callsOf("ConvertToMondrelAccount");
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_EQ(Json::parse(converted[0][0].get<std::string>()),
            (Json{{"key-uid", regular.keyUid},
                  {"kdfIterations", 256000},
                  {"mondrel-pairing", pairingKeyOf(card.instanceUID)}}));
  const Json settings = Json::parse(converted[0][1].get<std::string>());
  EXPECT_EQ(settings["mondrel-instance-uid"], card.instanceUID);
  // The seed phrase leaves in the conversion's own write, after the card's details.
  std::vector<std::string> settingKeys;
  for (const auto& [key, value] : settings.items()) settingKeys.push_back(key);
  EXPECT_EQ(settingKeys, (std::vector<std::string>{"mondrel-instance-uid", "mondrel-paired-on",
                                                   "mondrel-pairing", "mnemonic"}));
  EXPECT_EQ(settings["mnemonic"], "");
  EXPECT_EQ(converted[0][2], card.instanceUID);
  // The service takes the plain password and hashes it for the backend; the card's encryption key,
  // which becomes the new password, goes through unchanged.
  EXPECT_EQ(converted[0][3], backend::hashPassword(kPassword));
  EXPECT_EQ(converted[0][4], card.encryptionKey.publicKey);
  // The conversion changes nothing of the service's own state.
  EXPECT_EQ(service_->getLoggedInAccount().keyUid, regular.keyUid);

  // The app restarts after a conversion; the card now opens the profile.
  logout();
  // The block belongs to the process, not to the service object, and the test does not really
  // restart, so it is lifted by hand.
  backend::setDatabaseBlockedForMigration(false);
  service_->clear();
  const MondrelEvent login = runFlow(MondrelFlowType::Login, {{"pin", kPin}});
  ASSERT_EQ(service_->loginAccountMondrel(listed(regular.keyUid), login), "");

  const std::string newPassword = "a brand new password";
  registerSecret(newPassword);
  registerSecret(backend::hashPassword(newPassword));
  clearCalls();
  EXPECT_EQ(
      service_->convertToRegularAccount(test::kPhrase, login.encryptionKey.publicKey, newPassword),
      "");
  const auto back = callsOf("ConvertToRegularAccount");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0][1], login.encryptionKey.publicKey);
  EXPECT_EQ(back[0][2], backend::hashPassword(newPassword));

  logout();
  service_->clear();
  // Proves the change in the database itself: the new password opens the profile without the card.
  ASSERT_TRUE(logInAndWait(listed(regular.keyUid), backend::hashPassword(newPassword)));
  EXPECT_TRUE(loginErrors_.empty());
  EXPECT_EQ(service_->getLoggedInAccount().keyUid, regular.keyUid);
}

TEST_F(MondrelProfileTest, FailedConversionAnswersFalseAndReopensTheDatabase) {
  createImportedProfile(test::kPhrase, "Alice");
  const MondrelEvent card = cardWithKeys(test::kPhrase);

  service_->convertToMondrelAccount(card.instanceUID, "not the password",
                                    card.encryptionKey.publicKey);
  ASSERT_TRUE(waitFor([&] { return !conversions_.empty(); }, 10000));
  EXPECT_EQ(conversions_, std::vector<bool>{false});
  // After a failure the profile stays in use without a restart, so the block has to be gone.
  EXPECT_FALSE(backend::databaseBlockedForMigration());

  // A call that fails inside the task: two lines, then the answer.
  conversions_.clear();
  logs_.clear();
  // Replaces the reply to the next conversion with text that cannot be parsed, which makes the
  // call fail inside the task although the password is correct.
  VelkorTestSetNextResult("ConvertToMondrelAccount", "not json");
  service_->convertToMondrelAccount(card.instanceUID, kPassword, card.encryptionKey.publicKey);
  ASSERT_TRUE(waitFor([&] { return !conversions_.empty(); }, 10000));
  EXPECT_EQ(conversions_, std::vector<bool>{false});
  EXPECT_EQ(logs_.withMessage("error converting profile keypair:").size(), 1u);
  EXPECT_EQ(logs_.withMessage("error handilng migrated keypair response").size(), 1u);

  // Without a pairings file no task starts, and the answer still comes.
  conversions_.clear();
  std::filesystem::remove(pairingsPath());
  clearCalls();
  service_->convertToMondrelAccount(card.instanceUID, kPassword, card.encryptionKey.publicKey);
  // Checked without a wait: the answer was given before the call returned, since no task was
  // started.
  EXPECT_EQ(conversions_, std::vector<bool>{false});
  EXPECT_FALSE(backend::databaseBlockedForMigration());
  // Lets the pool finish first, so that a task started by mistake would show up in the calls.
  velkor::test::finishTasks(*pool_);
  EXPECT_TRUE(callsOf("ConvertToMondrelAccount").empty());
}

TEST_F(MondrelProfileTest, ConversionAnswerSucceedsOnlyOnAnEmptyErrorText) {
  // The answer is an envelope whose own error is null in all readable rows; the error inside its
  // result decides. Success and a result without that field both log nothing, so the flag has to
  // be checked as well as the log.
  const struct {
    const char* answer;
    bool success;
    const char* line;  // the one error line expected, or null
  } cases[] = {
      {R"({"jsonrpc":"","result":{"error":""},"id":0,"error":null})", true, nullptr},
      {R"({"jsonrpc":"","result":{"error":"wrong password"},"id":0,"error":null})", false,
       "error:"},
      {R"({"jsonrpc":"","result":{},"id":0,"error":null})", false, nullptr},
      {R"({"jsonrpc":"","result":{"error":null},"id":0,"error":null})", false, "error:"},
      {"", false, "error handilng migrated keypair response"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    conversions_.clear();
    logs_.clear();
    // Called directly with the text a task would deliver, so the event comes at once and no pool
    // is involved.
    service_->onConvertToMondrelAccount(c.answer);
    EXPECT_EQ(conversions_, std::vector<bool>{c.success});
    const auto lines = logs_.topicLines("accounts-service");
    if (c.line) {
      // Stops before lines[0] is read from an empty list.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].message(), c.line);
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST_F(MondrelProfileTest, ConversionToARegularProfileFailsClosed) {
  const struct {
    const char* reply;
    std::string expectedStart;
  } cases[] = {
      {R"({"error":""})", ""},
      {R"({"error":"wrong password"})", "wrong password"},
      {R"({})", "response doesn't contain \"error\": {}"},
      {"bad", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    VelkorTestSetNextResult("ConvertToRegularAccount", c.reply);
    const std::string result = service_->convertToRegularAccount(test::kPhrase, "0x04ab", "new");
    // Compared as strings, since comparing two char pointers would compare addresses.
    // expectedStart cannot pick the success row, because it is empty for the unreadable reply too,
    // where any error text will do.
    if (std::string(c.reply) == R"({"error":""})") {
      EXPECT_EQ(result, "");
    } else {
      EXPECT_FALSE(result.empty());
      EXPECT_TRUE(result.starts_with(c.expectedStart)) << result;
    }
  }
}

}  // namespace
}  // namespace velkor::accounts::test
