/*
 * Drives a real AppController through start, profile creation, userLoggedIn, finishAppLoading and
 * dispose, and checks what reaches the screens, the settings, the backend, the keychain and the
 * log. The scripted startup module supplies the login secrets from startup_ and records its calls
 * there, while the foundation's event bus lets a test play the answers of the keychain or node
 * configuration service. Order matters: the profile has to exist before userLoggedIn, and work
 * queued before login shows its effect after finishAppLoading. Settings, environment variables and
 * the log level are process-wide, so tests that build a second controller renew this state by
 * hand.
 */
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/custom_urls/urls_manager.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/local_account_settings.h"
#include "app/global/local_app_settings.h"
#include "app/global/user_profile.h"
#include "app/global/utils.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/node_config/node_config.h"

namespace velkor::boot::test {
namespace {

namespace fs = std::filesystem;
using global::GlobalSingleton;
using Json = nlohmann::ordered_json;

// Takes over `text` and releases it, so the caller must not use it again. The copy is made before
// Free because the parser needs the characters afterwards. A null reply becomes an empty string,
// and with exceptions switched off unparsable text gives a discarded value instead of a throw.
Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// A call made straight to the backend stand-in; its reply.
Json rpc(const std::string& method, const Json& params) {
  // Not const, because the call takes a writable char pointer.
  std::string request = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
  return takeJson(CallPrivateRPC(request.data()));
}

// The params of every recorded call of `method`, oldest first.
std::vector<Json> rpcParams(std::string_view method) {
  // An RPC request is logged as text in the call's first argument, so it needs a second parse
  // after the log itself. The is_object check comes first because value() throws on anything else.
  // The log covers what was recorded since it was last cleared, so a test clears it right before
  // the step it measures.
  std::vector<Json> found;
  for (const auto& entry : takeJson(VelkorTestRequestLog())) {
    if (entry.value("function", "") != "CallPrivateRPC") continue;
    const Json request = Json::parse(entry["args"][0].get<std::string>(), nullptr, false);
    if (request.is_object() && request.value("method", "") == method) {
      found.push_back(request["params"]);
    }
  }
  return found;
}

// Covers start() without a login: the scripted load() reports startupDidLoad from inside the call,
// and the screens come up before any profile exists.
TEST_F(AppControllerTest, StartLoadsTheScreensWithTheStartUpPropertiesOnly) {
  createController();
  controller_->start();
  EXPECT_EQ(startup_.calls, (std::vector<std::string>{"load", "startUpUIRaised"}));
  EXPECT_EQ(qtEngine().rootObjects().size(), 1);
  for (const char* name : {"localAppSettings", "localAccountSettings", "globalUtils"}) {
    EXPECT_TRUE(published(name)) << name;
  }
  // These three belong to a logged-in profile;
  // PasswordLoginPublishesTheProfileAndOffersThePasswordToTheKeychain finds them published after
  // login.
  for (const char* name : {"appSettings", "userProfile", "localAccountSensitiveSettings"}) {
    EXPECT_FALSE(published(name)) << name;
  }
}

// The stored language is in place before the screens load, so the first
// screen already speaks it: its texts are not read again later.
TEST_F(AppControllerTest, TheFirstScreenIsInTheStoredLanguage) {
  auto& settings = GlobalSingleton::localAppSettings();
  settings.setLanguage("de");
  createController();
  controller_->start();
  // Changing the language after start() must leave the label alone, so the German text below can
  // only come from the setting made before the screens loaded.
  settings.setLanguage("en");
  // Fatal on failure, since front() on an empty list is undefined.
  ASSERT_EQ(qtEngine().rootObjects().size(), 1);
  const QObject* stage = qtEngine().rootObjects().front()->findChild<QObject*>("stageLabel");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->property("text").toString().toStdString(), "Velkor wird geöffnet…");
}

// Construction alone has to install the conversions: start() is not called here.
TEST_F(AppControllerTest, HandsTheServicesKeyConversionsToTheUtilitiesAndTheDeepLinkManager) {
  createController();
  // The secp256k1 generator point: a real key the backend can convert.
  const std::string publicKey =
      "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
      "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";
  // The conversions must be inverse to each other: the compressed key, once decompressed, has to
  // give back exactly the text it was made from.
  const std::string chatKey = GlobalSingleton::utils().getCompressedPk(publicKey);
  EXPECT_TRUE(chatKey.starts_with("zQ3sh")) << chatKey;
  EXPECT_EQ(GlobalSingleton::utils().getDecompressedPk(chatKey), publicKey);
  core::UrlsManager* urls = foundation_->urlsManager();
  ASSERT_NE(urls, nullptr);
  const std::string communityKey = urls->prepareCommunityId(chatKey);
  EXPECT_FALSE(communityKey.empty());
  EXPECT_NE(communityKey, chatKey);
}

TEST_F(AppControllerTest, PasswordLoginPublishesTheProfileAndOffersThePasswordToTheKeychain) {
  // Set before login, because the controller gets the secret from the startup module, and that
  // module is gone once loading has finished.
  startup_.password = kPassword;
  const accounts::AccountDto account = startAndLogIn();
  ASSERT_TRUE(account.isValid());

  for (const char* name : {"appSettings", "userProfile", "localAccountSensitiveSettings"}) {
    EXPECT_TRUE(published(name)) << name;
  }
  const global::UserProfile& profile = GlobalSingleton::userProfile();
  EXPECT_EQ(profile.getKeyUid(), account.keyUid);
  EXPECT_EQ(profile.getDisplayName(), "Alice");
  EXPECT_EQ(profile.getPubKey(), controller_->settingsService().getPublicKey());
  EXPECT_FALSE(profile.getIsMondrelUser());
  // The interface settings are the profile's own file, named after its chat key.
  EXPECT_EQ(GlobalSingleton::localAccountSensitiveSettings().filePath(),
            (dataFolder_.path() / "qt" / profile.getPubKey()).string());

  // The main module loaded, the screens moved on, then the startup module went.
  EXPECT_EQ(startup_.calls,
            (std::vector<std::string>{"load", "startUpUIRaised", "moveToAppState", "dispose"}));
  // The module object is destroyed by now; its call list is still readable because the record
  // belongs to the fixture.
  EXPECT_EQ(controller_->startupModule(), nullptr);

  // The keychain was asked; its answer sets "store" once.
  ASSERT_EQ(controller_->pendingKeychainHandlers(), 2u);
  foundation_->events().emit(keychain::kKeychainServiceSuccess,
                             std::make_shared<keychain::KeychainServiceArgs>());
  // One success takes the count from 2 to 0, so both handlers are dropped together.
  // KeychainErrorLeavesTheChoiceForTheNextLogin shows the same for an error.
  EXPECT_EQ(controller_->pendingKeychainHandlers(), 0u);
  EXPECT_EQ(GlobalSingleton::localAccountSettings().getStoreToKeychainValue(), "store");
  EXPECT_TRUE(GlobalSingleton::userProfile().getUsingBiometricLogin());
}

// The password stays unset, so the two pending handlers can only stem from the PIN.
TEST_F(AppControllerTest, SmartCardLoginOffersThePinWhenThereIsNoPassword) {
  startup_.pin = "123456";
  (void)startAndLogIn();
  EXPECT_EQ(controller_->pendingKeychainHandlers(), 2u);
  EXPECT_FALSE(logs_.withMessage("no login secret to store in the keychain").size() > 0);
}

// With neither secret there is nothing to offer: no handler is registered, no choice is stored,
// and one log line tells why.
TEST_F(AppControllerTest, LoginWithoutPasswordOrPinStoresNothing) {
  (void)startAndLogIn();
  EXPECT_EQ(controller_->pendingKeychainHandlers(), 0u);
  EXPECT_EQ(GlobalSingleton::localAccountSettings().getStoreToKeychainValue(), "");
  EXPECT_EQ(logs_.withMessage("no login secret to store in the keychain").size(), 1u);
}

TEST_F(AppControllerTest, KeychainErrorLeavesTheChoiceForTheNextLogin) {
  startup_.password = kPassword;
  (void)startAndLogIn();
  auto error = std::make_shared<keychain::KeychainServiceArgs>();
  error->errCode = 2;
  error->errType = "keychain";
  error->errDescription = "cancelled";
  foundation_->events().emit(keychain::kKeychainServiceError, error);
  EXPECT_EQ(controller_->pendingKeychainHandlers(), 0u);
  EXPECT_EQ(GlobalSingleton::localAccountSettings().getStoreToKeychainValue(), "");
  const auto lines = logs_.withMessage("unable to store the data to keychain");
  ASSERT_EQ(lines.size(), 1u);
  // Log properties are compared as text, so the integer code 2 appears as "2".
  EXPECT_EQ(lines.front().property("errCode"), "2");
  EXPECT_EQ(lines.front().property("errDesc"), "cancelled");
  // A later answer caused elsewhere reaches no handler of the controller.
  foundation_->events().emit(keychain::kKeychainServiceSuccess,
                             std::make_shared<keychain::KeychainServiceArgs>());
  // Had the success handler survived the error, this answer would have stored "store" for a secret
  // the keychain refused.
  EXPECT_EQ(GlobalSingleton::localAccountSettings().getStoreToKeychainValue(), "");
}

// One row of the offer table: the stored choice and whether TEST_ENVIRONMENT is defined go in,
// whether the keychain is asked comes out. The name only labels failures.
struct OfferCase {
  const char* name;
  std::string storedChoice;
  bool testEnvironment;
  bool offered;
};

TEST_F(AppControllerTest, StoredChoiceAndTestEnvironmentDecideTheOffer) {
  const std::vector<OfferCase> cases{
      {.name = "store", .storedChoice = "store", .testEnvironment = false, .offered = false},
      {.name = "never", .storedChoice = "never", .testEnvironment = false, .offered = false},
      {.name = "notNow", .storedChoice = "notNow", .testEnvironment = false, .offered = true},
      {.name = "empty", .storedChoice = "", .testEnvironment = false, .offered = true},
      {.name = "test environment", .storedChoice = "", .testEnvironment = true, .offered = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives every row its own foundation, controller and backend state. The first pass tears down
    // what gtest's SetUp built, and gtest's final TearDown ends the last row.
    TearDown();
    SetUp();
    // SetUp does not touch the startup record, so calls and secrets of the previous row would
    // otherwise remain.
    startup_ = {};
    startup_.password = kPassword;
    createController();
    controller_->start();
    (void)createProfile();
    // Stored before userLoggedIn, so that the login and loading steps find the choice in place.
    GlobalSingleton::localAccountSettings().setStoreToKeychainValue(c.storedChoice);
    // TearDown unsets the variable, which keeps it out of later rows and tests.
    if (c.testEnvironment) setenv("TEST_ENVIRONMENT", "", 1);
    ASSERT_EQ(controller_->userLoggedIn(false), "");
    controller_->finishAppLoading();
    // For example, "notNow" leaves 2 handlers waiting and "never" leaves 0.
    EXPECT_EQ(controller_->pendingKeychainHandlers(), c.offered ? 2u : 0u);
  }
}

TEST_F(AppControllerTest, MessengerStartFailureReturnsItsMessageAndKeepsDeepLinksHeld) {
  createController();
  controller_->start();
  (void)createProfile();
  // Arms a single failure. The first login uses it up, which is why the same controller can log in
  // on the second try below.
  VelkorTestFailNextCall("zuvoext_startMessenger", -32000, "messenger refused to start");
  const std::string error = controller_->userLoggedIn(false);
  // Searches for the message instead of comparing the whole text, so wording added around it does
  // not break the test.
  EXPECT_NE(error.find("messenger refused to start"), std::string::npos) << error;
  EXPECT_FALSE(foundation_->urlsManager()->loggedIn());
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
  EXPECT_EQ(controller_->userLoggedIn(false), "");
  EXPECT_TRUE(foundation_->urlsManager()->loggedIn());
}

TEST_F(AppControllerTest, SmartCardSyncIsAskedAfterLoadingAndUidChangesCollapse) {
  startup_.pin = "654321";
  std::vector<std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs>> syncRequests;
  foundation_->events().on(mondrel_popup::kSharedMondreModuleTryMondrelSync,
                           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs> args) {
                             syncRequests.push_back(args);
                           });
  createController();
  controller_->start();
  const auto account = createProfile();
  controller_->syncMondrelBasedOnAppWalletStateAfterLogin();
  controller_->storeDefaultKeyPairForNewMondrelUser();
  // The pairs are queued before login and form a chain: A to B, then B to C, must reach the
  // backend as the one change A to C.
  controller_->addToMondrelUidPairsToCheckForAChangeAfterLogin("uid-A", "uid-B");
  controller_->addToMondrelUidPairsToCheckForAChangeAfterLogin("uid-B", "uid-C");
  ASSERT_EQ(controller_->userLoggedIn(false), "");
  // The card the profile knows under its first uid.
  ASSERT_FALSE(rpc("accounts_addMondrelOrAddAccountsIfMondrelIsAdded",
                   {"uid-A", "Card", account.keyUid, Json::array(), true})
                   .contains("error"));
  std::vector<std::shared_ptr<const wallet_account::MondrelArgs>> uidUpdates, unlocked;
  foundation_->events().on(
      wallet_account::kEventMondrelUidUpdated,
      [&](std::shared_ptr<const wallet_account::MondrelArgs> a) { uidUpdates.push_back(a); });
  foundation_->events().on(
      wallet_account::kEventMondrelUnlocked,
      [&](std::shared_ptr<const wallet_account::MondrelArgs> a) { unlocked.push_back(a); });
  // Recording starts after login and after the card was added, so the log holds just the calls
  // made from finishAppLoading on.
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  controller_->finishAppLoading();

  EXPECT_TRUE(controller_->storeDefaultKeyPair());
  ASSERT_EQ(syncRequests.size(), 1u);
  ASSERT_NE(syncRequests.front(), nullptr);
  // The request carries the startup module's PIN and the profile's key uid; the password stays
  // empty, as none was given.
  EXPECT_EQ(syncRequests.front()->pin, "654321");
  EXPECT_EQ(syncRequests.front()->keyUid, account.keyUid);
  EXPECT_EQ(syncRequests.front()->password, "");
  // Only the first old uid and the last new one reach the backend.
  EXPECT_EQ(rpcParams("accounts_updateMondrelUID"), (std::vector<Json>{{"uid-A", "uid-C"}}));
  // The unlock has to name the card's final uid, uid-C, because uid-A no longer applies after the
  // update.
  EXPECT_EQ(rpcParams("accounts_mondrelUnlocked"), (std::vector<Json>{{"uid-C"}}));
  ASSERT_EQ(uidUpdates.size(), 1u);
  EXPECT_EQ(uidUpdates[0]->oldMondrelUid, "uid-A");
  EXPECT_EQ(uidUpdates[0]->mondrel.mondrelUid, "uid-C");
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0]->mondrel.keyUid, account.keyUid);
  EXPECT_EQ(unlocked[0]->mondrel.mondrelUid, "uid-C");
  VelkorTestRecordRequests(0);
}

TEST_F(AppControllerTest, PasswordUserWithoutCardBookkeepingTriggersNoCardWork) {
  std::size_t syncRequests = 0;
  foundation_->events().on(mondrel_popup::kSharedMondreModuleTryMondrelSync,
                           [&] { ++syncRequests; });
  createController();
  controller_->start();
  (void)createProfile();
  // Adding a pair before clearing the list makes the test prove the removal; without it, the empty
  // call lists below would show nothing about clearing.
  controller_->addToMondrelUidPairsToCheckForAChangeAfterLogin("uid-A", "uid-B");
  controller_->removeAllMondrelUidPairsForCheckingForAChangeAfterLogin();
  ASSERT_EQ(controller_->userLoggedIn(false), "");
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  controller_->finishAppLoading();
  EXPECT_EQ(syncRequests, 0u);
  EXPECT_TRUE(rpcParams("accounts_updateMondrelUID").empty());
  EXPECT_TRUE(rpcParams("accounts_mondrelUnlocked").empty());
  VelkorTestRecordRequests(0);
}

// The controller is never started, so its constructor must already listen for the level event.
TEST_F(AppControllerTest, NodeLogLevelChangesFollowOnlyWithoutLogLevelVariable) {
  createController();
  // Plays the node configuration service's event. It looks up foundation_ at the time of the call,
  // so it still reaches the right bus after renewFoundation.
  auto update = [&](logging::LogLevel level) {
    auto args = std::make_shared<node_configuration::NodeLogLevelUpdatedArgs>();
    args->logLevel = level;
    foundation_->events().emit(node_configuration::kEventNodeLogLevelUpdated, args);
  };
  logging::setLogLevel(logging::LogLevel::Warn);
  update(logging::LogLevel::Debug);
  EXPECT_EQ(logging::logLevel(), logging::LogLevel::Debug);
  // Error is not taken over as it is: the level goes from Debug to Info.
  update(logging::LogLevel::Error);
  EXPECT_EQ(logging::logLevel(), logging::LogLevel::Info);

  // With LOG_LEVEL defined, even empty, the chosen level stays.
  controller_->dispose();
  // The controller holds a reference to the foundation and has to be gone before renewFoundation
  // replaces it.
  controller_.reset();
  renewFoundation();
  setenv("LOG_LEVEL", "", 1);
  createController();
  logging::setLogLevel(logging::LogLevel::Warn);
  update(logging::LogLevel::Debug);
  EXPECT_EQ(logging::logLevel(), logging::LogLevel::Warn);
}

// A stored node configuration at DEBUG raises the level at login, but only
// when LOG_LEVEL is not defined (an empty value counts as defined).
TEST_F(AppControllerTest, DebugNodeConfigurationRaisesTheLevelAtLoginOnlyWithoutLogLevel) {
  // The unset case runs first, because the loop defines LOG_LEVEL for the second pass and does not
  // unset it.
  for (const bool logLevelDefined : {false, true}) {
    SCOPED_TRACE(logLevelDefined ? "LOG_LEVEL empty" : "LOG_LEVEL unset");
    // False on the first pass, which uses what SetUp prepared. The second pass discards controller
    // and foundation, then resets the backend and lowers the key derivation cost in SetUp's order.
    if (controller_) {
      controller_->dispose();
      controller_.reset();
      renewFoundation();
      VelkorTestReset();
      VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
    }
    if (logLevelDefined) setenv("LOG_LEVEL", "", 1);
    startup_.password = kPassword;
    createController();
    controller_->start();
    ASSERT_TRUE(createProfile().isValid());
    // Reads the whole configuration and changes one key, so that saving it back keeps the other
    // entries.
    nlohmann::ordered_json config =
        backend::node_config::getNodeConfig().result.value_or(nlohmann::ordered_json::object());
    config["LogLevel"] = "DEBUG";
    ASSERT_TRUE(controller_->settingsService().saveNodeConfiguration(config));
    // Set after the save, so a level other than Warn at the end must come from the login or
    // loading.
    logging::setLogLevel(logging::LogLevel::Warn);
    ASSERT_EQ(controller_->userLoggedIn(false), "");
    controller_->finishAppLoading();
    // Holds in both passes: LOG_LEVEL does not alter the stored configuration, just whether the
    // process follows it.
    EXPECT_TRUE(controller_->nodeConfigurationService().isDebugEnabled());
    EXPECT_EQ(logging::logLevel(),
              logLevelDefined ? logging::LogLevel::Warn : logging::LogLevel::Debug);
  }
}

TEST_F(AppControllerTest, ImportedProfileLosesItsStoredSeedPhraseAfterLoading) {
  startup_.password = kPassword;
  createController();
  controller_->start();
  accounts::AccountsService& accounts = controller_->accountsService();
  (void)accounts.openedAccounts();
  ASSERT_EQ(accounts.importMnemonic("legal winner thank year wave sausage worth useful legal "
                                    "winner thank yellow"),
            "");
  ASSERT_EQ(accounts.setupAccount(accounts.getImportedAccount().id, kPassword, "Imported"), "");
  // Passes true, where the other logins in these tests pass false.
  ASSERT_EQ(controller_->userLoggedIn(true), "");
  controller_->finishAppLoading();
  EXPECT_EQ(controller_->settingsService().getMnemonic(), "");
}

TEST_F(AppControllerTest, TeardownBeforeLoginReleasesTheStartupModuleAndLogsOut) {
  createController();
  controller_->start();
  controller_->dispose();
  // Without a login the controller still owns the startup module, so dispose() has to release it.
  EXPECT_EQ(startup_.calls.back(), "dispose");
  EXPECT_EQ(logs_.withMessage("logging out...").size(), 1u);
  EXPECT_FALSE(GlobalSingleton::hasEngine());
  // The fixture relies on this too, as its TearDown disposes the same controller once more.
  controller_->dispose();  // a second call does nothing
  EXPECT_EQ(logs_.withMessage("logging out...").size(), 1u);
}

TEST_F(AppControllerTest, TeardownAfterLoadingDoesNotReleaseTheStartupModuleAgain) {
  (void)startAndLogIn();
  // Loading has already released the module, so the list contains its "dispose"; an unchanged
  // length shows that teardown did not call the module again.
  const std::size_t calls = startup_.calls.size();
  controller_->dispose();
  EXPECT_EQ(startup_.calls.size(), calls);
}

}  // namespace
}  // namespace velkor::boot::test
