// After a restored profile logged in: the wait for its backed-up data, the
// screens that follow, and the hand-over to the app. Driven through the real
// startup module and controller, with the backend's progress and the end of
// the wait arriving on the event bus as in the program.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/signals/backup_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app/modules/startup/models/fetching_data_model.h"
#include "app/modules/startup/module.h"
#include "app/modules/startup/states_fixture.h"
#include "app/modules/startup/view.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/general/service.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::startup::test {
namespace {

using F = StartupFlowType;
using S = StartupStateType;

// Stands in for the app controller.
class RecordingDelegate final : public DelegateInterface {
 public:
  std::vector<std::string> calls;
  std::string loggedInError;
  std::function<void()> whenLoggedIn;

  void startupDidLoad() override { calls.emplace_back("startupDidLoad"); }
  std::string userLoggedIn(bool recoverAccount) override {
    calls.emplace_back(recoverAccount ? "userLoggedIn:recover" : "userLoggedIn");
    if (whenLoggedIn) whenLoggedIn();
    return loggedInError;
  }
  void logout() override { calls.emplace_back("logout"); }
  void finishAppLoading() override { calls.emplace_back("finishAppLoading"); }
  void storeDefaultKeyPairForNewMondrelUser() override {}
  void syncMondrelBasedOnAppWalletStateAfterLogin() override {}
  void addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string&,
                                                       const std::string&) override {}
  void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() override {}

  [[nodiscard]] bool handedOver() const {
    return std::find(calls.begin(), calls.end(), "finishAppLoading") != calls.end();
  }
};

class RestoreHandOverTest : public StartupStatesTest {
 protected:
  void SetUp() override {
    StartupStatesTest::SetUp();
    module_ = std::make_unique<Module>(delegate_, events_, *keychain_, *accounts_, *general_,
                                       *profile_, *mondrel_, *devices_);
    module_->controller()->setCancelWait(std::chrono::milliseconds(0));
  }
  void TearDown() override {
    module_.reset();
    StartupStatesTest::TearDown();
  }

  View& view() { return *module_->view(); }
  [[nodiscard]] std::string current() {
    return std::string(toString(view().currentStartupStateObj()->stateType()));
  }

  // The restored profile has just been created: the loading screen is up and
  // the backend reports the login.
  void restoredLogin(F flow) {
    view().setCurrentStartupState(createState(S::Biometrics, flow, nullptr));
    module_->moveToLoadingAppState();
    module_->onNodeLogin("");
  }

  void progress(std::uint64_t clock, const std::set<std::string>& complete,
                const std::set<std::string>& empty = {}) {
    auto signal = core::makeSignal<core::ZuvoFetchingBackupProgressSignal>(
        core::SignalType::ZuvoFetchingBackupProgress);
    signal->clock = clock;
    for (const auto& entity : complete) signal->fetchingBackupProgress[entity] = {1, 1};
    for (const auto& entity : empty) signal->fetchingBackupProgress[entity] = {0, 0};
    events_.emit(core::signalEvent(core::SignalType::ZuvoFetchingBackupProgress), signal);
  }

  void endOfWait() { events_.emit(general::kTimeoutSignal); }

  static std::set<std::string> allEntities() {
    std::set<std::string> all;
    for (const auto& [entity, icon] : expectedFetchingEntities()) all.insert(entity);
    return all;
  }

  RecordingDelegate delegate_;
  std::unique_ptr<Module> module_;
};

TEST_F(RestoreHandOverTest, EverythingArrivingDuringTheWaitShowsSuccessWhenTheWaitEnds) {
  // The messenger lets the backed-up data in only once it is awaited.
  bool ready = false;
  delegate_.whenLoggedIn = [&] {
    const auto& model = view().fetchingDataModel();
    ready = model != nullptr && model->items().size() == expectedFetchingEntities().size() &&
            events_.handlerCount(
                core::signalEventName(core::SignalType::ZuvoFetchingBackupProgress)) > 0 &&
            events_.handlerCount(general::kTimeoutSignal) > 0;
  };
  restoredLogin(F::FirstRunOldUserImportSeedPhrase);
  EXPECT_EQ(delegate_.calls, std::vector<std::string>{"userLoggedIn:recover"});
  EXPECT_TRUE(ready);
  EXPECT_EQ(current(), toString(S::Biometrics));

  progress(7, allEntities());
  EXPECT_EQ(current(), toString(S::ProfileFetchingSuccess));
  EXPECT_EQ(toString(view().currentStartupStateObj()->flowType()),
            toString(F::FirstRunOldUserImportSeedPhrase));
  EXPECT_EQ(view().appState(), AppState::AppLoadingState) << "shown only once the wait ends";

  endOfWait();
  EXPECT_EQ(view().appState(), AppState::StartupState);
  EXPECT_EQ(current(), toString(S::ProfileFetchingSuccess));
  EXPECT_FALSE(delegate_.handedOver());

  module_->onPrimaryActionClicked();
  EXPECT_TRUE(delegate_.handedOver());
}

// What the user sees when the wait ends before all data arrived, by what did
// arrive: continuing loads the app only when the profile itself is there.
TEST_F(RestoreHandOverTest, TheWaitEndingEarlyLeadsOnByWhetherTheProfileArrived) {
  struct Case {
    const char* name;
    F flow;
    std::set<std::string> arrived;
    bool handsOver;
  };
  std::set<std::string> allButProfile = allEntities();
  allButProfile.erase("profile");
  const std::vector<Case> cases = {
      {.name = "nothing arrived",
       .flow = F::FirstRunOldUserImportSeedPhrase,
       .arrived = {},
       .handsOver = false},
      {.name = "only the profile arrived",
       .flow = F::FirstRunOldUserMondrelImport,
       .arrived = {"profile"},
       .handsOver = true},
      {.name = "everything but the profile arrived",
       .flow = F::FirstRunOldUserImportSeedPhrase,
       .arrived = allButProfile,
       .handsOver = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    delegate_.calls.clear();
    restoredLogin(c.flow);
    if (!c.arrived.empty()) progress(9, c.arrived);
    endOfWait();
    EXPECT_EQ(view().appState(), AppState::StartupState);
    ASSERT_EQ(current(), toString(S::ProfileFetching));
    module_->onPrimaryActionClicked();
    ASSERT_EQ(current(), toString(S::ProfileFetchingTimeout));
    module_->onPrimaryActionClicked();
    EXPECT_EQ(delegate_.handedOver(), c.handsOver);
    if (!c.handsOver) {
      EXPECT_EQ(current(), toString(S::ProfileFetchingAnnouncement));
      EXPECT_EQ(toString(view().currentStartupStateObj()->flowType()), toString(c.flow));
    }
  }
}

TEST_F(RestoreHandOverTest, FetchingAgainAfterTheAnnouncementCanStillSucceed) {
  restoredLogin(F::FirstRunOldUserMondrelImport);
  endOfWait();
  module_->onPrimaryActionClicked();
  module_->onPrimaryActionClicked();
  ASSERT_EQ(current(), toString(S::ProfileFetchingAnnouncement));

  module_->onPrimaryActionClicked();
  EXPECT_EQ(current(), toString(S::ProfileFetching));
  // The backup arrives late, in two reports; an empty kind counts as done.
  progress(11, {"profile", "contacts"}, {"communities"});
  EXPECT_EQ(current(), toString(S::ProfileFetching));
  std::set<std::string> rest = allEntities();
  for (const auto* done : {"profile", "contacts", "communities"}) rest.erase(done);
  progress(11, rest);
  EXPECT_EQ(current(), toString(S::ProfileFetchingSuccess));
  EXPECT_EQ(view().appState(), AppState::StartupState);
  module_->onPrimaryActionClicked();
  EXPECT_TRUE(delegate_.handedOver());
}

TEST_F(RestoreHandOverTest, GivingUpTheFetchEntersTheProfileByHandAndLoadsTheApp) {
  restoredLogin(F::FirstRunOldUserImportSeedPhrase);
  endOfWait();
  module_->onPrimaryActionClicked();
  module_->onPrimaryActionClicked();
  ASSERT_EQ(current(), toString(S::ProfileFetchingAnnouncement));

  module_->onSecondaryActionClicked();
  ASSERT_EQ(current(), toString(S::UserProfileCreate));
  EXPECT_TRUE(view().stateWrapper()->getDisplayBackButton());
  module_->onBackActionClicked();
  ASSERT_EQ(current(), toString(S::ProfileFetchingAnnouncement));
  module_->onSecondaryActionClicked();
  module_->setDisplayName("Restored by hand");
  EXPECT_FALSE(delegate_.handedOver());
  module_->onPrimaryActionClicked();
  EXPECT_TRUE(delegate_.handedOver());
}

TEST_F(RestoreHandOverTest, AReportOfAnOlderBackupChangesNothing) {
  restoredLogin(F::FirstRunOldUserImportSeedPhrase);
  progress(20, {"contacts"});
  progress(10, allEntities());
  EXPECT_EQ(current(), toString(S::Biometrics));
  EXPECT_FALSE(view().fetchingDataModel()->isEntityLoaded("profile"));
}

TEST_F(RestoreHandOverTest, ProgressOutsideARestoreIsOnlyLogged) {
  restoredLogin(F::FirstRunOldUserImportSeedPhrase);
  view().setCurrentStartupState(createState(S::Login, F::AppLogin, nullptr));
  progress(3, allEntities());
  EXPECT_EQ(current(), toString(S::Login));
  EXPECT_FALSE(view().fetchingDataModel()->allMessagesLoaded());
  EXPECT_FALSE(
      logs_.withMessage("update fetching data model is out of context for the flow").empty());
}

// The messenger refused the restored profile: it is logged out and the error
// is shown. The wait that was already running must not pull the screens into
// the fetching steps of a profile that is no longer logged in.
TEST_F(RestoreHandOverTest, ARefusedRestoredLoginStopsWaitingForItsData) {
  delegate_.loggedInError = "messenger did not start";
  restoredLogin(F::FirstRunOldUserImportSeedPhrase);
  EXPECT_EQ(delegate_.calls, (std::vector<std::string>{"userLoggedIn:recover", "logout"}));
  EXPECT_EQ(view().appState(), AppState::StartupState);
  EXPECT_EQ(current(), toString(S::Biometrics));

  progress(5, allEntities());
  EXPECT_EQ(current(), toString(S::Biometrics));
  endOfWait();
  EXPECT_EQ(current(), toString(S::Biometrics));
  EXPECT_EQ(view().appState(), AppState::StartupState);
  EXPECT_FALSE(delegate_.handedOver());

  // Trying again waits for the data once more, and only once.
  delegate_.loggedInError.clear();
  delegate_.calls.clear();
  restoredLogin(F::FirstRunOldUserImportSeedPhrase);
  EXPECT_EQ(events_.handlerCount(general::kTimeoutSignal), 1u);
  progress(6, allEntities());
  EXPECT_EQ(current(), toString(S::ProfileFetchingSuccess));
  endOfWait();
  EXPECT_EQ(view().appState(), AppState::StartupState);
}

// Only a new profile is named on the startup screens: a login after a card
// replacement or a device sync hands over with the profile's own name and
// pictures, not an empty name.
TEST_F(RestoreHandOverTest, OnlyANewProfileTakesTheNameTypedOnTheScreens) {
  accounts::IdentityImage picture;
  picture.imgType = "thumbnail";
  picture.uri = "file:///alice.png";
  struct Case {
    F flow;
    const char* typedName;
    const char* expectedName;
    std::size_t expectedImages;
  };
  for (const Case& c : {Case{F::LostMondrelReplacement, "", "Alice", 1},
                        Case{F::FirstRunOldUserSyncCode, "", "Alice", 1},
                        Case{F::FirstRunNewUserNewKeys, "Bob", "Bob", 0}}) {
    SCOPED_TRACE(std::string(toString(c.flow)));
    accounts_->updateLoggedInAccount("Alice", {picture});
    module_->setDisplayName(c.typedName);
    delegate_.calls.clear();
    view().setCurrentStartupState(createState(S::Biometrics, c.flow, nullptr));
    module_->onNodeLogin("");
    EXPECT_TRUE(delegate_.handedOver());
    EXPECT_EQ(accounts_->getLoggedInAccount().name, c.expectedName);
    EXPECT_EQ(accounts_->getLoggedInAccount().images.size(), c.expectedImages);
  }
}

}  // namespace
}  // namespace velkor::startup::test
