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

// Tells whether the backend was asked for the message history since the request log was last
// cleared. The log text is copied before it is released with `Free`, and a null log counts as
// empty.
bool historyRequested() {
  char* text = VelkorTestRequestLog();
  const std::string log = text == nullptr ? "" : text;
  Free(text);
  return log.find("requestAllHistoricMessagesWithRetries") != std::string::npos;
}

// Makes a check that the module did not get the named call. The name is captured by value because
// the check runs long after this function has returned.
auto noCall(const std::string& name) {
  return [name](StartupController&, RecordingStartup& startup, const StatePtr&) {
    EXPECT_FALSE(startup.called(name)) << name;
  };
}

// Makes a check for whether the history was requested. It is only meaningful after
// `clearRequests`, since a request left in the log by an earlier walk would count too.
auto history(bool expected) {
  return [expected](StartupController&, RecordingStartup&, const StatePtr&) {
    EXPECT_EQ(historyRequested(), expected);
  };
}

// Used as a walk's setup, so that the log holds only what the walk's own action caused.
const auto clearRequests = [](StartupController&, RecordingStartup&) {
  VelkorTestClearRequestLog();
};

// Each walk begins on the last state of its chain, with the states before it as the way back. It
// then either presses an action or, with no action, feeds in a card response. `NoState` as the
// expected state means the screen does not change.
TEST_F(StartupStatesTest, ProfileFetchingScreens) {
  std::vector<Walk> walks;
  // The same roads in both restore flows.
  for (const auto flow : {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport}) {
    // The fetching screen leads to the timeout screen without calling the module. Success and
    // timeout stay where they are and leave the next step to the module. From the announcement,
    // fetching again drops the way back (`NoState`), while entering the profile by hand keeps the
    // announcement as the back state.
    const std::vector<Walk> perFlow = {
        {.name = "still fetching: giving up on the wait shows the timeout screen",
         .flow = flow,
         .chain = {S::ProfileFetching},
         .action = Action::Primary,
         .expectState = S::ProfileFetchingTimeout,
         .expectFlow = flow},
        {.name = "everything arrived: continue checks the profile",
         .flow = flow,
         .chain = {S::ProfileFetchingSuccess},
         .action = Action::Primary,
         .expectState = S::NoState,
         .expectFlow = flow,
         .expectBack = S::NoState,
         .expectCalls = {"checkFetchingDuduveAndProceedWithAppLoading"}},
        {.name = "timed out: continue checks the profile",
         .flow = flow,
         .chain = {S::ProfileFetchingTimeout},
         .action = Action::Primary,
         .expectState = S::NoState,
         .expectFlow = flow,
         .expectBack = S::NoState,
         .expectCalls = {"checkFetchingDuduveAndProceedWithAppLoading"}},
        {.name = "profile missing: fetch again asks the backend and waits anew",
         .flow = flow,
         .chain = {S::ProfileFetchingAnnouncement},
         .action = Action::Primary,
         .expectState = S::ProfileFetching,
         .expectFlow = flow,
         .expectBack = S::NoState,
         .setup = clearRequests,
         .check = history(true)},
        {.name = "profile missing: enter it by hand, back returns here",
         .flow = flow,
         .chain = {S::ProfileFetchingAnnouncement},
         .action = Action::Secondary,
         .expectState = S::UserProfileCreate,
         .expectFlow = flow,
         .expectBack = S::ProfileFetchingAnnouncement,
         .setup = clearRequests,
         .check = history(false)},
        {.name = "a card response does not move the fetching screen",
         .flow = flow,
         .chain = {S::ProfileFetching},
         .action = std::nullopt,
         .responseType = "mondrel.action.insert-card",
         .expectState = S::NoState,
         .expectFlow = flow},
        {.name = "a card response does not move the success screen",
         .flow = flow,
         .chain = {S::ProfileFetchingSuccess},
         .action = std::nullopt,
         .responseType = "mondrel.action.card-inserted",
         .expectState = S::NoState,
         .expectFlow = flow},
    };
    // The rows are copied out because `perFlow` lives for one round of the loop. Seven rows for
    // each of two flows give 14 walks.
    walks.insert(walks.end(), perFlow.begin(), perFlow.end());
  }
  // Outside the restore flows these screens do nothing at all.
  for (const auto flow : {F::AppLogin, F::General, F::FirstRunNewUserImportSeedPhrase}) {
    // The expected state alone would not show the difference: on the success and timeout screens
    // it is `NoState` inside a restore as well. The missing module call, or the missing history
    // request, is what tells the two apart. `FirstRunNewUserImportSeedPhrase` is included because
    // it also imports a seed phrase and still must not count as a restore.
    const std::vector<Walk> outside = {
        {.name = "fetching outside a restore stays",
         .flow = flow,
         .chain = {S::ProfileFetching},
         .action = Action::Primary,
         .expectState = S::NoState,
         .expectFlow = flow},
        {.name = "success outside a restore does not hand over",
         .flow = flow,
         .chain = {S::ProfileFetchingSuccess},
         .action = Action::Primary,
         .expectState = S::NoState,
         .expectFlow = flow,
         .expectBack = S::NoState,
         .check = noCall("checkFetchingDuduveAndProceedWithAppLoading")},
        {.name = "timeout outside a restore does not hand over",
         .flow = flow,
         .chain = {S::ProfileFetchingTimeout},
         .action = Action::Primary,
         .expectState = S::NoState,
         .expectFlow = flow,
         .expectBack = S::NoState,
         .check = noCall("checkFetchingDuduveAndProceedWithAppLoading")},
        {.name = "announcement outside a restore asks nothing",
         .flow = flow,
         .chain = {S::ProfileFetchingAnnouncement},
         .action = Action::Primary,
         .expectState = S::NoState,
         .expectFlow = flow,
         .expectBack = S::NoState,
         .setup = clearRequests,
         .check = history(false)},
        {.name = "announcement outside a restore has no manual road",
         .flow = flow,
         .chain = {S::ProfileFetchingAnnouncement},
         .action = Action::Secondary,
         .expectState = S::NoState,
         .expectFlow = flow},
    };
    // Five rows for each of three flows add 15 walks to the 14 above, 29 in all.
    walks.insert(walks.end(), outside.begin(), outside.end());
  }
  runWalks(walks);
}

// Back from the display-name screen reached by giving up the fetch forgets
// the name typed there and shows the announcement again.
TEST_F(StartupStatesTest, GivingUpTheFetchAndComingBackForgetsTheTypedName) {
  // The announcement is kept in a variable because the last step compares against this very state.
  const auto announcement =
      chain(F::FirstRunOldUserImportSeedPhrase, {S::ProfileFetchingAnnouncement});
  // Giving up the fetch must yield a state, which is read on the next line; its back state is the
  // announcement.
  const auto create = act(announcement, Action::Secondary);
  ASSERT_EQ(create->stateType(), S::UserProfileCreate);
  // The name is set after the step to the create screen, as if typed there, so that only the step
  // back can have emptied it.
  controller_->setDisplayName("Restored");
  // Compares the states themselves, not just their types: going back has to return the
  // announcement it came from and not build a new one.
  EXPECT_EQ(act(create, Action::Back), announcement);
  EXPECT_EQ(controller_->getDisplayName(), "");
}

TEST_F(StartupStatesTest, DeviceSyncScreens) {
  // The connection string is not judged on the sync code screen, so even "not a pairing" leads to
  // the result. There the login is tried, and with no profile received the loading screen is
  // followed by a login error, while the result keeps the sync code as its way back. The user can
  // thus return and enter another code.
  runWalks({
      {.name = "the sync code moves on to the result whatever the string",
       .flow = F::FirstRunOldUserSyncCode,
       .chain = {S::WelcomeOldVelkorUser, S::SyncDeviceWithSyncCode},
       .action = Action::Primary,
       .expectState = S::SyncDeviceResult,
       .expectFlow = F::FirstRunOldUserSyncCode,
       .expectBack = S::SyncDeviceWithSyncCode,
       .setup = [](StartupController& c,
                   RecordingStartup&) { c.setConnectionString("not a pairing"); }},
      {.name = "the result logs in; nothing received yet is an error, not a wait",
       .flow = F::FirstRunOldUserSyncCode,
       .chain = {S::SyncDeviceWithSyncCode, S::SyncDeviceResult},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::FirstRunOldUserSyncCode,
       .expectBack = S::SyncDeviceWithSyncCode,
       .expectCalls = {"moveToLoadingAppState", "emitAccountLoginError"}},
      {.name = "back from the result returns to the sync code",
       .flow = F::FirstRunOldUserSyncCode,
       .chain = {S::SyncDeviceWithSyncCode, S::SyncDeviceResult},
       .action = Action::Back,
       .expectState = S::SyncDeviceWithSyncCode,
       .expectFlow = F::FirstRunOldUserSyncCode},
      {.name = "a card response does not move the result",
       .flow = F::FirstRunOldUserSyncCode,
       .chain = {S::SyncDeviceResult},
       .action = std::nullopt,
       .responseType = "mondrel.action.insert-card",
       .expectState = S::NoState,
       .expectFlow = F::FirstRunOldUserSyncCode},
  });
}

}  // namespace
}  // namespace velkor::startup::test
