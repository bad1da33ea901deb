// Logging in with a secret kept in the keychain, against the test session's
// private keyring.
#include <string>
#include <vector>

#include "app/core/support/event_loop.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/modules/startup/states_fixture.h"
#include "app_service/service/keychain/keychain_service_args.h"

namespace velkor::startup::test {
namespace {

using F = StartupFlowType;
using S = StartupStateType;

// One keyring daemon serves every test of the run and syncs its file to disk
// on each store: on a disk busy with builds an answer can take many seconds,
// and the app's own calls to it may each take ten before they fail.
constexpr int kKeychainAnswerMs = 60000;

class StartupKeychainStatesTest : public StartupStatesTest {
 protected:
  void SetUp() override {
    StartupStatesTest::SetUp();
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
        << "run under: dbus-run-session -- scripts/with-session-services";
    keychain_->init();
  }
  void TearDown() override {
    StartupStatesTest::TearDown();
    // The choices made here live in the process-wide profile settings; the
    // tests after these start without them.
    global::GlobalSingleton::dispose();
  }

  // Keeps `secret` for the profile, as the app does after a login.
  void keep(const std::string& keyUid, const std::string& secret) {
    bool answered = false;
    const auto id = events_.onWithUUID(keychain::kKeychainServiceSuccess, [&] { answered = true; });
    keychain_->storeData(keyUid, secret);
    EXPECT_TRUE(velkor::test::waitFor([&] { return answered; }, kKeychainAnswerMs));
    events_.disconnect(id);
  }

  static void choose(const std::string& choice) {
    global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue(choice);
  }

  [[nodiscard]] bool keychainAsked() const {
    return events_.handlerCount(keychain::kKeychainServiceSuccess) > 0;
  }
};

// Each profile's own secret comes back, never another profile's.
TEST_F(StartupKeychainStatesTest, TheSelectedProfilesSecretIsRead) {
  const auto alice = createPasswordProfile("Alice");
  keep(alice, kPassword);
  const std::string otherSecret = "the other profile's password";
  keep("0xsomebody-else", otherSecret);

  controller_->setSelectedLoginAccount(alice, false);
  choose("store");
  controller_->tryToObtainDataFromKeychain();
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return !startup_.keychainSecrets.empty(); }, kKeychainAnswerMs));
  velkor::test::drainEvents();
  EXPECT_EQ(startup_.keychainSecrets, std::vector<std::string>{kPassword});
  EXPECT_FALSE(startup_.called("emitObtainingPasswordError"));
  EXPECT_FALSE(controller_->keychainErrorOccurred());
  EXPECT_FALSE(keychainAsked()) << "one read, one answer";

  // The login that follows uses the read password for the selected profile.
  controller_->setPassword(startup_.keychainSecrets.front());
  const auto login = chain(F::AppLogin, {S::Login});
  EXPECT_EQ(act(login, Action::Primary), login);
  EXPECT_TRUE(startup_.called("moveToLoadingAppState"));
  EXPECT_TRUE(startup_.loginErrors.empty()) << startup_.loginErrors.front();
}

TEST_F(StartupKeychainStatesTest, AMissingSecretIsAnErrorAndBlocksTheLoginButton) {
  const auto alice = createPasswordProfile("Alice");
  controller_->setSelectedLoginAccount(alice, false);
  choose("store");
  controller_->tryToObtainDataFromKeychain();
  ASSERT_TRUE(velkor::test::waitFor([&] { return startup_.called("emitObtainingPasswordError"); },
                                    kKeychainAnswerMs));
  EXPECT_TRUE(startup_.keychainSecrets.empty());
  EXPECT_TRUE(controller_->keychainErrorOccurred());

  const auto login = chain(F::AppLogin, {S::Login});
  EXPECT_EQ(act(login, Action::Primary), login);
  EXPECT_FALSE(startup_.called("moveToLoadingAppState"));
  // The password screen stays open to the user.
  EXPECT_EQ(act(login, Action::Secondary)->stateType(), S::LoginMondrelEnterPassword);
}

// The user picks another profile before the keychain answered for the first:
// the first profile's secret or error must not reach the second one's screen.
TEST_F(StartupKeychainStatesTest, AnAnswerForAnEarlierSelectionIsDropped) {
  const auto alice = createPasswordProfile("Alice");
  const auto bob = createPasswordProfile("Bob");
  ASSERT_NE(alice, bob);
  keep(alice, kPassword);
  const std::string bobSecret = "bob's own password";
  keep(bob, bobSecret);
  for (const auto& profile : {alice, bob}) {
    controller_->setSelectedLoginAccount(profile, false);
    choose("store");
  }

  struct Case {
    const char* name;
    bool secondReads;  // the second profile keeps its secret too
    std::vector<std::string> expected;
  };
  for (const auto& c : {Case{"both kept: only the second's secret", true, {bobSecret}},
                        Case{"second not kept: nothing", false, {}}}) {
    SCOPED_TRACE(c.name);
    startup_.reset();
    // Every read the keychain answers, the dropped one too.
    int answered = 0;
    const auto success = events_.onWithUUID(keychain::kKeychainServiceSuccess, [&] { ++answered; });
    const auto error = events_.onWithUUID(keychain::kKeychainServiceError, [&] { ++answered; });
    controller_->setSelectedLoginAccount(alice, false);
    controller_->tryToObtainDataFromKeychain();
    // Another row is selected; the module drops the read in flight.
    controller_->forgetKeychainRead();
    controller_->setSelectedLoginAccount(bob, false);
    choose(c.secondReads ? "store" : "never");
    controller_->tryToObtainDataFromKeychain();
    const int reads = c.secondReads ? 2 : 1;
    EXPECT_TRUE(velkor::test::waitFor([&] { return answered == reads; }, kKeychainAnswerMs));
    velkor::test::drainEvents();
    events_.disconnect(success);
    events_.disconnect(error);
    EXPECT_EQ(startup_.keychainSecrets, c.expected);
    EXPECT_FALSE(startup_.called("emitObtainingPasswordError"));
    EXPECT_FALSE(controller_->keychainErrorOccurred());
  }
}

// A recognized card asks the keychain for its PIN only when the profile
// chose to keep it there.
TEST_F(StartupKeychainStatesTest, ARecognizedCardByKeychainChoice) {
  const auto alice = createPasswordProfile("Alice");
  const auto select = [alice](const std::string& choice) {
    return [alice, choice](StartupController& c, RecordingStartup&) {
      c.setSelectedLoginAccount(alice, true);
      choose(choice);
    };
  };
  const auto asked = [this](bool expected) {
    return [this, expected](StartupController&, RecordingStartup&, const StatePtr&) {
      EXPECT_EQ(keychainAsked(), expected);
      controller_->disconnectKeychain();
    };
  };
  runWalks({
      {.name = "kept: the PIN comes from the keychain",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelRecognizedMondrel},
       .action = Action::Primary,
       .expectState = S::Login,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = select("store"),
       .check = asked(true)},
      {.name = "not kept yet: the PIN is typed",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelRecognizedMondrel},
       .action = Action::Primary,
       .expectState = S::LoginMondrelEnterPin,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = select("notNow"),
       .check = asked(false)},
      {.name = "declined: the PIN is typed",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelRecognizedMondrel},
       .action = Action::Primary,
       .expectState = S::LoginMondrelEnterPin,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = select("never"),
       .check = asked(false)},
      {.name = "outside the login nothing is read",
       .flow = F::General,
       .chain = {S::LoginMondrelRecognizedMondrel},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::General,
       .expectBack = S::NoState,
       .setup = select("store"),
       .check = asked(false)},
  });
}

}  // namespace
}  // namespace velkor::startup::test
