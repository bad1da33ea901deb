// The screens shown while a restored profile's backed-up data arrives, and the
// device-sync result screen.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <string>

#include "app/modules/startup/states_fixture.h"

namespace velkor::startup::test {
namespace {

using F = StartupFlowType;
using S = StartupStateType;

bool historyRequested() {
  char* text = VelkorTestRequestLog();
  const std::string log = text == nullptr ? "" : text;
  Free(text);
  return log.find("requestAllHistoricMessagesWithRetries") != std::string::npos;
}

auto noCall(const std::string& name) {
  return [name](StartupController&, RecordingStartup& startup, const StatePtr&) {
    EXPECT_FALSE(startup.called(name)) << name;
  };
}

auto history(bool expected) {
  return [expected](StartupController&, RecordingStartup&, const StatePtr&) {
    EXPECT_EQ(historyRequested(), expected);
  };
}

const auto clearRequests = [](StartupController&, RecordingStartup&) {
  VelkorTestClearRequestLog();
};

TEST_F(StartupStatesTest, ProfileFetchingScreens) {
  std::vector<Walk> walks;
  // The same roads in both restore flows.
  for (const auto flow : {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport}) {
    const std::vector<Walk> perFlow = {
        {"still fetching: giving up on the wait shows the timeout screen",
         flow,
         {S::ProfileFetching},
         Action::Primary,
         {},
         {},
         S::ProfileFetchingTimeout,
         flow},
        {"everything arrived: continue checks the profile",
         flow,
         {S::ProfileFetchingSuccess},
         Action::Primary,
         {},
         {},
         S::NoState,
         flow,
         S::NoState,
         {"checkFetchingDuduveAndProceedWithAppLoading"}},
        {"timed out: continue checks the profile",
         flow,
         {S::ProfileFetchingTimeout},
         Action::Primary,
         {},
         {},
         S::NoState,
         flow,
         S::NoState,
         {"checkFetchingDuduveAndProceedWithAppLoading"}},
        {"profile missing: fetch again asks the backend and waits anew",
         flow,
         {S::ProfileFetchingAnnouncement},
         Action::Primary,
         {},
         {},
         S::ProfileFetching,
         flow,
         S::NoState,
         {},
         clearRequests,
         history(true)},
        {"profile missing: enter it by hand, back returns here",
         flow,
         {S::ProfileFetchingAnnouncement},
         Action::Secondary,
         {},
         {},
         S::UserProfileCreate,
         flow,
         S::ProfileFetchingAnnouncement,
         {},
         clearRequests,
         history(false)},
        {"a card response does not move the fetching screen",
         flow,
         {S::ProfileFetching},
         std::nullopt,
         "mondrel.action.insert-card",
         {},
         S::NoState,
         flow},
        {"a card response does not move the success screen",
         flow,
         {S::ProfileFetchingSuccess},
         std::nullopt,
         "mondrel.action.card-inserted",
         {},
         S::NoState,
         flow},
    };
    walks.insert(walks.end(), perFlow.begin(), perFlow.end());
  }
  // Outside the restore flows these screens do nothing at all.
  for (const auto flow : {F::AppLogin, F::General, F::FirstRunNewUserImportSeedPhrase}) {
    const std::vector<Walk> outside = {
        {"fetching outside a restore stays",
         flow,
         {S::ProfileFetching},
         Action::Primary,
         {},
         {},
         S::NoState,
         flow},
        {"success outside a restore does not hand over",
         flow,
         {S::ProfileFetchingSuccess},
         Action::Primary,
         {},
         {},
         S::NoState,
         flow,
         S::NoState,
         {},
         {},
         noCall("checkFetchingDuduveAndProceedWithAppLoading")},
        {"timeout outside a restore does not hand over",
         flow,
         {S::ProfileFetchingTimeout},
         Action::Primary,
         {},
         {},
         S::NoState,
         flow,
         S::NoState,
         {},
         {},
         noCall("checkFetchingDuduveAndProceedWithAppLoading")},
        {"announcement outside a restore asks nothing",
         flow,
         {S::ProfileFetchingAnnouncement},
         Action::Primary,
         {},
         {},
         S::NoState,
         flow,
         S::NoState,
         {},
         clearRequests,
         history(false)},
        {"announcement outside a restore has no manual road",
         flow,
         {S::ProfileFetchingAnnouncement},
         Action::Secondary,
         {},
         {},
         S::NoState,
         flow},
    };
    walks.insert(walks.end(), outside.begin(), outside.end());
  }
  runWalks(walks);
}

// Back from the display-name screen reached by giving up the fetch forgets
// the name typed there and shows the announcement again.
TEST_F(StartupStatesTest, GivingUpTheFetchAndComingBackForgetsTheTypedName) {
  const auto announcement =
      chain(F::FirstRunOldUserImportSeedPhrase, {S::ProfileFetchingAnnouncement});
  const auto create = act(announcement, Action::Secondary);
  ASSERT_EQ(create->stateType(), S::UserProfileCreate);
  controller_->setDisplayName("Restored");
  EXPECT_EQ(act(create, Action::Back), announcement);
  EXPECT_EQ(controller_->getDisplayName(), "");
}

TEST_F(StartupStatesTest, DeviceSyncScreens) {
  runWalks({
      {"the sync code moves on to the result whatever the string",
       F::FirstRunOldUserSyncCode,
       {S::WelcomeOldVelkorUser, S::SyncDeviceWithSyncCode},
       Action::Primary,
       {},
       {},
       S::SyncDeviceResult,
       F::FirstRunOldUserSyncCode,
       S::SyncDeviceWithSyncCode,
       {},
       [](StartupController& c, RecordingStartup&) { c.setConnectionString("not a pairing"); }},
      {"the result logs in; nothing received yet is an error, not a wait",
       F::FirstRunOldUserSyncCode,
       {S::SyncDeviceWithSyncCode, S::SyncDeviceResult},
       Action::Primary,
       {},
       {},
       S::NoState,
       F::FirstRunOldUserSyncCode,
       S::SyncDeviceWithSyncCode,
       {"moveToLoadingAppState", "emitAccountLoginError"}},
      {"back from the result returns to the sync code",
       F::FirstRunOldUserSyncCode,
       {S::SyncDeviceWithSyncCode, S::SyncDeviceResult},
       Action::Back,
       {},
       {},
       S::SyncDeviceWithSyncCode,
       F::FirstRunOldUserSyncCode},
      {"a card response does not move the result",
       F::FirstRunOldUserSyncCode,
       {S::SyncDeviceResult},
       std::nullopt,
       "mondrel.action.insert-card",
       {},
       S::NoState,
       F::FirstRunOldUserSyncCode},
  });
}

}  // namespace
}  // namespace velkor::startup::test
