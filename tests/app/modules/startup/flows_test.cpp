#include <libvelkor.h>

#include <QAbstractItemModel>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/startup/startup_fixture.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::startup::test {
namespace {

constexpr const char* kSeedPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* kPassword = "a long enough password";

// One button press of a walk: what is typed first, the action, and where the
// screens are afterwards.
struct Step {
  std::function<void(View&)> type;
  std::string action;
  std::string state;
  std::string flow;
};

void nothing(View&) {}

// The model's role of that name.
int keyRole(const QAbstractItemModel& model, const char* name) {
  return model.roleNames().key(name, -1);
}

const std::vector<Step>& newKeysWalk() {
  static const std::vector<Step> steps = {
      {.type = nothing, .action = "primary", .state = "Welcome", .flow = "General"},
      {.type = nothing, .action = "primary", .state = "WelcomeNewVelkorUser", .flow = "General"},
      {.type = nothing,
       .action = "primary",
       .state = "UserProfileCreate",
       .flow = "FirstRunNewUserNewKeys"},
      {.type = [](View& v) { callSlot(v, "setDisplayName", "Alice"); },
       .action = "primary",
       .state = "UserProfileChatKey",
       .flow = "FirstRunNewUserNewKeys"},
      {.type = nothing,
       .action = "primary",
       .state = "UserProfileCreatePassword",
       .flow = "FirstRunNewUserNewKeys"},
      {.type = [](View& v) { callSlot(v, "setPassword", kPassword); },
       .action = "primary",
       .state = "UserProfileConfirmPassword",
       .flow = "FirstRunNewUserNewKeys"},
      {.type = nothing,
       .action = "primary",
       .state = "Biometrics",
       .flow = "FirstRunNewUserNewKeys"},
  };
  return steps;
}

const std::vector<Step>& importWalk() {
  static const std::vector<Step> steps = {
      {.type = nothing, .action = "primary", .state = "Welcome", .flow = "General"},
      {.type = nothing, .action = "primary", .state = "WelcomeNewVelkorUser", .flow = "General"},
      {.type = nothing,
       .action = "tertiary",
       .state = "UserProfileImportSeedPhrase",
       .flow = "General"},
      {.type = nothing,
       .action = "primary",
       .state = "UserProfileEnterSeedPhrase",
       .flow = "FirstRunNewUserImportSeedPhrase"},
      {.type = [](View& v) { ASSERT_TRUE(callSlot(v, "validMnemonic", kSeedPhrase).boolVal()); },
       .action = "primary",
       .state = "UserProfileCreate",
       .flow = "FirstRunNewUserImportSeedPhrase"},
      {.type = [](View& v) { callSlot(v, "setDisplayName", "Imported"); },
       .action = "primary",
       .state = "UserProfileChatKey",
       .flow = "FirstRunNewUserImportSeedPhrase"},
      {.type = nothing,
       .action = "primary",
       .state = "UserProfileCreatePassword",
       .flow = "FirstRunNewUserImportSeedPhrase"},
      {.type = [](View& v) { callSlot(v, "setPassword", kPassword); },
       .action = "primary",
       .state = "UserProfileConfirmPassword",
       .flow = "FirstRunNewUserImportSeedPhrase"},
      {.type = nothing,
       .action = "primary",
       .state = "Biometrics",
       .flow = "FirstRunNewUserImportSeedPhrase"},
  };
  return steps;
}

class StartupFlowsTest : public StartupTest {
 protected:
  void walk(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.type(view());
      press(step.action);
      ASSERT_EQ(stateType(), step.state) << "after " << step.action;
      ASSERT_EQ(flowType(), step.flow) << "in " << step.state;
    }
  }

  // Answers "no" on the biometrics screen and waits for the main application.
  void finishOnboarding() {
    QSignalSpy appStates(qtObject(view()), SIGNAL(appStateChanged(int)));
    press("secondary");
    const bool reached = waitForMainApp();
    if (!reached) {
      for (const auto& line : logs_.lines()) {
        if (line.line.rfind("ERR", 0) == 0 || line.line.find("error") != std::string::npos) {
          ADD_FAILURE() << line.line;
        }
      }
    }
    ASSERT_TRUE(reached) << "state " << stateType() << " app state " << view().getAppState();
    ASSERT_GE(appStates.count(), 2);
    EXPECT_EQ(appStates.at(0).at(0).toInt(), static_cast<int>(AppState::AppLoadingState));
    EXPECT_EQ(appStates.last().at(0).toInt(), static_cast<int>(AppState::MainAppState));
  }
};

// How often the backend was asked for a new onboarding key set since the
// request log was cleared.
int keySetGenerations() {
  char* text = VelkorTestRequestLog();
  const auto log = nlohmann::json::parse(text == nullptr ? "[]" : text, nullptr, false);
  Free(text);
  int count = 0;
  for (const auto& call : log) {
    if (call.value("function", "") == "MultiAccountGenerateAndDeriveAddresses") ++count;
  }
  return count;
}

TEST_F(StartupFlowsTest, FirstRunStartsWithNotificationsAndListsTheGeneratedKeys) {
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();
  startApp();
  // The key set is made once the first screen is up, not before.
  EXPECT_EQ(keySetGenerations(), 0);
  EXPECT_EQ(stateType(), "AllowNotifications");
  EXPECT_EQ(flowType(), "General");
  EXPECT_FALSE(view().stateWrapper()->getDisplayBackButton());
  EXPECT_EQ(view().getAppState(), 0);
  EXPECT_EQ(reinterpret_cast<QAbstractItemModel*>(view().loginAccountsModel()->vptr())->rowCount(),
            0);
  // The key set is listed once the first screen is up.
  const auto* generated =
      reinterpret_cast<QAbstractItemModel*>(view().generatedAccountsModel()->vptr());
  EXPECT_TRUE(velkor::test::waitFor([&] { return generated->rowCount() >= 1; }));
  EXPECT_EQ(keySetGenerations(), 1);
  VelkorTestRecordRequests(0);
  const auto keySet = app_->accountsService().generatedAccounts();
  ASSERT_EQ(keySet.size(), 1u);
  EXPECT_EQ(generated->data(generated->index(0, 0), keyRole(*generated, "pubKey")).toString(),
            QString::fromStdString(keySet.front().derivedAccounts.whisper.publicKey));
  EXPECT_EQ(view().selectedLoginAccount()->getKeyUid(), "");
}

TEST_F(StartupFlowsTest, BackReturnsAlongTheChainAndTheFirstScreenHasNoBack) {
  startApp();
  walk({newKeysWalk().begin(), newKeysWalk().begin() + 3});
  EXPECT_TRUE(view().stateWrapper()->getDisplayBackButton());
  const std::vector<std::pair<std::string, std::string>> backs = {
      {"WelcomeNewVelkorUser", "General"}, {"Welcome", "General"}};
  for (const auto& [state, flow] : backs) {
    press("back");
    EXPECT_EQ(stateType(), state);
    EXPECT_EQ(flowType(), flow);
  }
  EXPECT_FALSE(view().stateWrapper()->getDisplayBackButton());
  press("back");  // no back state: the screen stays
  EXPECT_EQ(stateType(), "Welcome");
  press("quinary");  // an action the screen does not have changes nothing
  EXPECT_EQ(stateType(), "Welcome");
}

struct WalkCase {
  const char* name;
  const std::vector<Step>& (*walk)();
  const char* displayName;
};

class StartupWalkTest : public StartupFlowsTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(StartupWalkTest, CreatedProfileLogsInAgainWithItsPassword) {
  const WalkCase& c = GetParam();
  startApp();
  walk(c.walk());
  finishOnboarding();
  EXPECT_EQ(global::GlobalSingleton::userProfile().getDisplayName(), c.displayName);

  restartApp();
  EXPECT_EQ(stateType(), "LoginMondrelEnterPassword");
  EXPECT_EQ(flowType(), "AppLogin");
  EXPECT_FALSE(view().stateWrapper()->getDisplayBackButton());
  auto* rows = reinterpret_cast<QAbstractItemModel*>(view().loginAccountsModel()->vptr());
  ASSERT_EQ(rows->rowCount(), 4);
  EXPECT_EQ(rows->data(rows->index(0, 0), 258).toString().toStdString(), c.displayName);
  EXPECT_EQ(rows->data(rows->index(1, 0), 258).toString(), "LOGIN-ACCOUNTS-LIST-ADD-NEW-USER");
  EXPECT_EQ(rows->data(rows->index(3, 0), 259).toString(), "mondrel");
  EXPECT_EQ(view().selectedLoginAccount()->getName(), c.displayName);

  callSlot(view(), "setPassword", kPassword);
  press("primary");
  ASSERT_TRUE(waitForMainApp());
  EXPECT_EQ(global::GlobalSingleton::userProfile().getDisplayName(), c.displayName);
}

INSTANTIATE_TEST_SUITE_P(Walks, StartupWalkTest,
                         ::testing::Values(WalkCase{"NewKeys", &newKeysWalk, "Alice"},
                                           WalkCase{"ImportedSeedPhrase", &importWalk, "Imported"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFlowsTest, RefusedLoginReturnsToTheStartupScreensWithTheError) {
  startApp();
  walk(newKeysWalk());
  finishOnboarding();
  restartApp();

  QSignalSpy errors(qtObject(view()), SIGNAL(accountLoginError(QString)));
  callSlot(view(), "setPassword", "not the password");
  press("primary");
  ASSERT_TRUE(velkor::test::waitFor([&] { return errors.count() > 0; }));
  EXPECT_FALSE(errors.first().first().toString().isEmpty());
  finishTasks();
  EXPECT_EQ(view().appState(), AppState::StartupState);
  EXPECT_EQ(stateType(), "LoginMondrelEnterPassword");
  EXPECT_EQ(callSlot(view(), "getPassword").stringVal(), "");  // the refused password is dropped
  // No secret reaches the log.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("not the password"), std::string::npos) << line.line;
  }

  callSlot(view(), "setPassword", kPassword);
  press("primary");
  ASSERT_TRUE(waitForMainApp());
}

// A login answer with no screen to show it on ends the process with a
// failure code, so a wrapper script sees that the start did not go through.
TEST_F(StartupFlowsTest, ALoginAnswerWithoutAScreenEndsWithAFailureCode) {
  startApp();
  ASSERT_EQ(stateType(), "AllowNotifications");
  view().setCurrentStartupState(nullptr);
  // Nothing may be in flight on another thread when the child is made.
  VelkorTestFlushSignals();
  EXPECT_EXIT(module()->onNodeLogin(""), ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(StartupFlowsTest, SelectingRowsOfTheLoginList) {
  startApp();
  walk(newKeysWalk());
  finishOnboarding();
  restartApp();

  QSignalSpy selections(qtObject(view()), SIGNAL(selectedLoginAccountChanged()));
  // An action row or a row outside the list carries no key uid: ignored.
  for (std::int64_t row : {std::int64_t{1}, std::int64_t{-1}, std::int64_t{4}}) {
    view().setSelectedLoginAccountByIndex(row);
    EXPECT_EQ(selections.count(), 0) << row;
  }
  EXPECT_FALSE(logs_.withMessage("all accounts must have non empty key uid").empty());
  // The same profile again still announces the selection.
  view().setSelectedLoginAccountByIndex(0);
  EXPECT_EQ(selections.count(), 1);
  EXPECT_EQ(stateType(), "LoginMondrelEnterPassword");

  // The login screen's choices lead into onboarding and back.
  press("tertiary");
  EXPECT_EQ(stateType(), "WelcomeNewVelkorUser");
  press("back");
  EXPECT_EQ(stateType(), "LoginMondrelEnterPassword");
  press("quaternary");
  EXPECT_EQ(stateType(), "WelcomeOldVelkorUser");
}

// The keychain is offered here (no TEST_ENVIRONMENT): the private keyring of
// the test session keeps the password.
class StartupKeychainTest : public StartupFlowsTest {
 protected:
  void SetUp() override {
    StartupFlowsTest::SetUp();
    unsetenv("TEST_ENVIRONMENT");
    // The account settings pick their folder when first made; earlier tests
    // made them in a data folder that is gone now, where nothing is kept.
    global::GlobalSingleton::dispose();
  }

  static std::string keychainChoice() {
    return global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
  }

  void expectPasswordNeverLogged() {
    for (const auto& line : logs_.lines()) {
      EXPECT_EQ(line.line.find(kPassword), std::string::npos) << line.line;
    }
  }
};

TEST_F(StartupKeychainTest, AKeptPasswordLogsTheSameProfileInFromTheKeychain) {
  startApp();
  walk(newKeysWalk());
  press("primary");  // "Yes, keep it"
  ASSERT_TRUE(waitForMainApp());
  ASSERT_TRUE(velkor::test::waitFor([] { return keychainChoice() == "store"; }))
      << keychainChoice();

  restartApp();
  // The stored password is read without anything typed, and the screens log
  // in with it as they do on "obtainingPasswordSuccess".
  QSignalSpy read(qtObject(view()), SIGNAL(obtainingPasswordSuccess(QString)));
  EXPECT_EQ(stateType(), "Login");
  EXPECT_EQ(flowType(), "AppLogin");
  ASSERT_TRUE(velkor::test::waitFor([&] { return read.count() > 0; }));
  EXPECT_EQ(read.first().first().toString().toStdString(), kPassword);
  callSlot(view(), "setPassword", read.first().first().toString().toStdString());
  press("primary");
  ASSERT_TRUE(waitForMainApp()) << "state " << stateType();
  EXPECT_EQ(global::GlobalSingleton::userProfile().getDisplayName(), "Alice");
  expectPasswordNeverLogged();
}

TEST_F(StartupKeychainTest, AFailedKeychainReadShowsTheErrorAndDoesNotLogIn) {
  startApp();
  walk(newKeysWalk());
  finishOnboarding();
  // The choice says "store" but the keyring holds nothing for this profile.
  global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue("store");

  restartApp();
  QSignalSpy keychainErrors(qtObject(view()), SIGNAL(obtainingPasswordError(QString, QString)));
  QSignalSpy appStates(qtObject(view()), SIGNAL(appStateChanged(int)));
  ASSERT_EQ(stateType(), "Login");
  ASSERT_TRUE(velkor::test::waitFor([&] { return keychainErrors.count() > 0; }));
  EXPECT_EQ(keychainErrors.first().at(1).toString(), "keychain");
  finishTasks();
  EXPECT_EQ(stateType(), "Login");
  EXPECT_EQ(view().appState(), AppState::StartupState);
  EXPECT_EQ(appStates.count(), 0);

  // Without a password the login button starts nothing...
  press("primary");
  EXPECT_EQ(stateType(), "Login");
  EXPECT_EQ(appStates.count(), 0);
  // ...and the password screen is the way on.
  press("secondary");
  ASSERT_EQ(stateType(), "LoginMondrelEnterPassword");
  callSlot(view(), "setPassword", kPassword);
  press("primary");
  ASSERT_TRUE(waitForMainApp());
  EXPECT_EQ(global::GlobalSingleton::userProfile().getDisplayName(), "Alice");
  expectPasswordNeverLogged();
}

TEST_F(StartupFlowsTest, InvalidSeedPhraseKeepsTheScreen) {
  startApp();
  walk({importWalk().begin(), importWalk().begin() + 4});
  EXPECT_FALSE(callSlot(view(), "validMnemonic", "abandon abandon abandon").boolVal());
  press("primary");
  EXPECT_EQ(stateType(), "UserProfileEnterSeedPhrase");
}

}  // namespace
}  // namespace velkor::startup::test
