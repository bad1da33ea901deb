#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>
#include <set>
#include <string>

#include "app/core/support/log_capture.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app/modules/startup/internal/state_wrapper.h"
#include "app/modules/startup/states_fixture.h"
#include "support/slot_signatures.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::startup::test {
namespace {

using F = StartupFlowType;
using S = StartupStateType;

TEST(StartupStateNamesTest, QmlSeesTheExactEnumeratorNames) {
  struct Case {
    S state;
    const char* name;
  };
  const Case states[] = {
      {S::NoState, "NoState"},
      {S::AllowNotifications, "AllowNotifications"},
      {S::WelcomeNewVelkorUser, "WelcomeNewVelkorUser"},
      {S::MondrelNoPCSCService, "MondrelNoPCSCService"},
      {S::LoginMondrelEnterPin, "LoginMondrelEnterPin"},
      {S::LoginMondrelConvertedToRegularAccount, "LoginMondrelConvertedToRegularAccount"},
      {S::SyncDeviceResult, "SyncDeviceResult"}};
  for (const auto& c : states) EXPECT_EQ(toString(c.state), c.name);
  EXPECT_EQ(toString(F::General), "General");
  EXPECT_EQ(toString(F::FirstRunNewUserNewMondrelKeys), "FirstRunNewUserNewMondrelKeys");
  EXPECT_EQ(toString(F::LostMondrelConvertToRegularAccount), "LostMondrelConvertToRegularAccount");
  EXPECT_EQ(toString(static_cast<S>(64)), "");

  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kStartupStateTypeCount; ++i) {
    names.insert(toString(static_cast<S>(i)));
  }
  EXPECT_EQ(names.size(), kStartupStateTypeCount);
}

TEST(StartupStateFactoryTest, EveryStateTypeButNoStateHasItsClass) {
  const auto back = createState(S::Welcome, F::General, nullptr);
  for (std::size_t i = 1; i < kStartupStateTypeCount; ++i) {
    const auto type = static_cast<S>(i);
    const auto state = createState(type, F::AppLogin, back);
    ASSERT_NE(state, nullptr) << toString(type);
    EXPECT_EQ(state->stateType(), type);
    EXPECT_EQ(state->flowType(), F::AppLogin);
    EXPECT_EQ(state->getBackState(), back);
    EXPECT_TRUE(state->displayBackButton());
  }
  const auto first = createState(S::AllowNotifications, F::General, nullptr);
  EXPECT_FALSE(first->displayBackButton());
}

TEST(StartupStateFactoryTest, NoStateGivesNoneAndOneErrorLine) {
  velkor::test::LogCapture logs;
  EXPECT_EQ(createState(S::NoState, F::General, nullptr), nullptr);
  int errors = 0;
  for (const auto& line : logs.lines()) {
    if (line.topic() == "startup-module-state-factory" &&
        line.message().find("No implementation available for state") != std::string::npos) {
      ++errors;
      EXPECT_EQ(line.property("state"), "NoState");
    }
  }
  EXPECT_EQ(errors, 1);
}

TEST(StartupStateFactoryTest, BackChainSearches) {
  const auto reading = [] {
    auto s = createState(S::WelcomeNewVelkorUser, F::FirstRunNewUserNewMondrelKeys, nullptr);
    s = createState(S::MondrelInsertMondrel, F::FirstRunNewUserNewMondrelKeys, s);
    return createState(S::MondrelReadingMondrel, F::FirstRunNewUserNewMondrelKeys, s);
  }();
  const auto welcome = reading->getBackState()->getBackState();
  EXPECT_EQ(findBackStateWhichDoesNotBelongToAnyOfReadingStates(reading), welcome);
  EXPECT_EQ(findBackStateWhichDoesNotBelongToAnyOfReadingStates(welcome), welcome);
  EXPECT_EQ(findBackStateWhichDoesNotBelongToAnyOfReadingStates(nullptr), nullptr);
  const auto onlyReading = createState(
      S::LoginPlugin, F::AppLogin, createState(S::MondrelInsertedMondrel, F::AppLogin, nullptr));
  EXPECT_EQ(findBackStateWhichDoesNotBelongToAnyOfReadingStates(onlyReading), nullptr);
  const auto noPcsc = createState(S::LoginNoPCSCService, F::AppLogin, nullptr);
  EXPECT_EQ(findBackStateWhichDoesNotBelongToAnyOfReadingStates(noPcsc), noPcsc);
  const auto login = createState(S::Login, F::AppLogin, noPcsc);
  EXPECT_EQ(findBackStateWhichDoesNotBelongToAnyOfReadingStates(login), noPcsc);

  EXPECT_EQ(findBackStateWithTargetedStateType(reading, S::MondrelReadingMondrel), reading);
  EXPECT_EQ(findBackStateWithTargetedStateType(reading, S::WelcomeNewVelkorUser), welcome);
  EXPECT_EQ(findBackStateWithTargetedStateType(reading, S::RecoverOldUser), nullptr);
}

TEST(StartupStateFactoryTest, ABackChainKeepsItsStatesAliveButNotTheirSuccessors) {
  std::weak_ptr<StartupFlowState> first;
  std::weak_ptr<StartupFlowState> later;
  {
    auto welcome = createState(S::Welcome, F::General, nullptr);
    first = welcome;
    auto next = createState(S::WelcomeNewVelkorUser, F::General, welcome);
    later = next;
    welcome.reset();
    EXPECT_FALSE(first.expired());
  }
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(later.expired());
}

TEST(PredefinedMondrelDataTest, OneBitChangesAndTheRestStays) {
  struct Case {
    const char* current;
    std::uint64_t flag;
    bool add;
    const char* expected;
  };
  const Case cases[] = {
      {.current = "", .flag = 4, .add = true, .expected = "4"},
      {.current = "", .flag = 4, .add = false, .expected = ""},
      {.current = "x1", .flag = 128, .add = true, .expected = "128"},
      {.current = "x1", .flag = 128, .add = false, .expected = ""},
      {.current = "5", .flag = 4, .add = false, .expected = "1"},
      {.current = "1", .flag = 4, .add = true, .expected = "5"},
      {.current = "133", .flag = 128, .add = false, .expected = "5"},
      {.current = "5", .flag = 128, .add = false, .expected = "5"},
      {.current = "-1", .flag = 1, .add = true, .expected = "-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(updatePredefinedMondrelData(c.current, c.flag, c.add), c.expected)
        << c.current << " " << c.flag << " " << c.add;
  }
}

TEST(StartupStateWrapperTest, ReadsTheCurrentStateAndFallsBackWithoutOne) {
  auto wrapper = qml::makeBridged<StartupStateWrapper>();
  EXPECT_EQ(wrapper->getFlowType(), "General");
  EXPECT_EQ(wrapper->getStateType(), "NoState");
  EXPECT_FALSE(wrapper->getDisplayBackButton());
  auto* qt = reinterpret_cast<QObject*>(wrapper->vptr());
  EXPECT_STREQ(qt->metaObject()->className(), "StateWrapper");
  QSignalSpy changed(qt, SIGNAL(stateWrapperChanged()));
  QSignalSpy primary(qt, SIGNAL(primaryActionClicked()));

  const auto state = createState(S::UserProfileImportSeedPhrase, F::General,
                                 createState(S::Welcome, F::General, nullptr));
  wrapper->setStateObj(state);
  wrapper->setStateObj(state);  // the same state is announced again
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(wrapper->getStateObj(), state);
  EXPECT_EQ(wrapper->getStateType(), "UserProfileImportSeedPhrase");
  EXPECT_TRUE(wrapper->getDisplayBackButton());
  EXPECT_EQ(qt->property("flowType").toString(), "General");
  // A flow change is read on the next look, without a notification; QML's
  // too.
  state->setFlowType(F::FirstRunNewUserImportSeedPhraseIntoMondrel);
  EXPECT_EQ(wrapper->getFlowType(), "FirstRunNewUserImportSeedPhraseIntoMondrel");
  EXPECT_EQ(qt->property("flowType").toString(), "FirstRunNewUserImportSeedPhraseIntoMondrel");
  EXPECT_EQ(changed.count(), 2);
  wrapper->doPrimaryAction();
  EXPECT_EQ(primary.count(), 1);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(wrapper->getStateObj(), state);
  wrapper->setStateObj(nullptr);
  EXPECT_EQ(wrapper->getStateType(), "NoState");
}

// What QML reaches of the wrapper, in meta-object order: the back slot
// without "do", every property read-only and notified by the one change.
TEST(StartupStateWrapperTest, SignalsSlotsAndPropertiesInTheirOrder) {
  const auto& meta = StartupStateWrapper::bridgedType().metaObject();
  EXPECT_EQ(
      velkor::test::signalNames(meta),
      (std::vector<std::string>{"stateWrapperChanged", "backActionClicked", "primaryActionClicked",
                                "secondaryActionClicked", "tertiaryActionClicked",
                                "quaternaryActionClicked", "quinaryActionClicked"}));
  EXPECT_EQ(velkor::test::slotSignatures(meta),
            (std::vector<std::string>{"getFlowType()", "getStateType()", "getDisplayBackButton()",
                                      "backAction()", "doPrimaryAction()", "doSecondaryAction()",
                                      "doTertiaryAction()", "doQuaternaryAction()",
                                      "doQuinaryAction()"}));
  EXPECT_EQ(
      velkor::test::propertySignatures(meta),
      (std::vector<std::string>{"flowType:stateWrapperChanged", "stateType:stateWrapperChanged",
                                "displayBackButton:stateWrapperChanged"}));
}

// A class without an override of an action keeps the screen and does nothing.
TEST_F(StartupStatesTest, AnActionAStateDoesNotHandleKeepsTheScreen) {
  const auto state = chain(F::General, {S::AllowNotifications});
  EXPECT_EQ(act(state, Action::Tertiary), state);
  EXPECT_EQ(act(state, Action::Back), state);
  EXPECT_TRUE(startup_.calls.empty());
}

}  // namespace
}  // namespace velkor::startup::test
