#include <libmondrel_testing.h>
#include <libvelkor.h>

#include <QQmlApplicationEngine>
#include <QVariant>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "app/modules/startup/startup_fixture.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::startup::test {
namespace {

constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* kPin = "123456";
constexpr const char* kPuk = "123456789012";

// The startup screens over the card stand-in, with a card that already
// holds keys in the reader.
class FactoryResetPopupTest : public StartupTest {
 public:
  // Clicks a button of the popup's screen (our MondrelPopup.qml).
  void click(const char* name) {
    QObject* button = screenObject(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->property("visible").toBool()) << name;
    ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    // The step's wrapper hands the press on through the event loop.
    velkor::test::drainEvents();
  }
  void pressButton(const std::string& action) { press(action); }
  [[nodiscard]] std::string popupStateForTest() const { return popupState(); }

  // Lets the card answer and the answers reach the app.
  static void settle() {
    MondrelTestWaitIdle(2000);
    velkor::test::drainEvents();
  }

 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // As in the program, the engine exists before the startup module
    // publishes its view to it.
    (void)global::GlobalSingleton::engine();
    ASSERT_EQ(MondrelTestUseStateFile((dataFolder_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  }

  void TearDown() override {
    MondrelTestReset();
    MondrelTestWaitIdle(2000);
    StartupTest::TearDown();
    MondrelTestUseStateFile(nullptr);
  }

  static nlohmann::json card() {
    char* text = MondrelTestHardwareState();
    const std::string copy = text != nullptr ? text : "";
    Free(text);
    return nlohmann::json::parse(copy, nullptr, false)["cards"]["card-1"];
  }

  bool waitForState(const std::string& state) {
    return velkor::test::waitFor([&] {
      MondrelTestWaitIdle(200);
      return stateType() == state;
    });
  }

  // New keys on a card, with a card that is not empty.
  void walkToNotEmptyCard() {
    startApp();
    press("primary");
    press("primary");
    ASSERT_EQ(stateType(), "WelcomeNewVelkorUser");
    press("secondary");
    ASSERT_TRUE(waitForState("MondrelNotEmpty")) << stateType();
    ASSERT_EQ(flowType(), "FirstRunNewUserNewMondrelKeys");
  }

  // The popup's view as QML reads it from the startup view.
  [[nodiscard]] QObject* popupView() const {
    return qtObject(view())->property("mondrelSharedModule").value<QObject*>();
  }

  [[nodiscard]] std::string popupState() const {
    QObject* popup = popupView();
    QObject* step = popup != nullptr ? popup->property("currentState").value<QObject*>() : nullptr;
    return step != nullptr ? step->property("stateType").toString().toStdString() : "";
  }

  bool waitForPopupState(const std::string& state) {
    return velkor::test::waitFor([&] {
      MondrelTestWaitIdle(200);
      return popupState() == state;
    });
  }

  // Presses the factory-reset button of the screen: the popup shows once the
  // card told what it holds (keys, no name or accounts).
  void openPopup() {
    QSignalSpy displayed(qtObject(view()), SIGNAL(displayMondrelSharedModuleFlow()));
    press("primary");
    ASSERT_TRUE(module()->isSharedMondrelModuleFlowRunning());
    ASSERT_NE(popupView(), nullptr);
    ASSERT_TRUE(waitForPopupState("MondrelEmptyMetadata")) << popupState();
    ASSERT_EQ(displayed.count(), 1);
    EXPECT_EQ(stateType(), "MondrelNotEmpty");
  }

  // An object of the screens (our main.qml) by its objectName.
  static QObject* screenObject(const char* name) {
    auto& engine =
        *reinterpret_cast<::QQmlApplicationEngine*>(global::GlobalSingleton::engine().vptr());
    if (engine.rootObjects().isEmpty()) return nullptr;
    return engine.rootObjects().last()->findChild<QObject*>(name);
  }

  bool waitForPopupGone() {
    return velkor::test::waitFor([&] {
      MondrelTestWaitIdle(200);
      return !module()->isSharedMondrelModuleFlowRunning();
    });
  }
};

TEST_F(FactoryResetPopupTest, ConfirmWipesTheCardAndTheNewKeysFlowStartsAgain) {
  walkToNotEmptyCard();
  openPopup();

  // The screens show the popup; its steps lead to the reset.
  QObject* dialog = screenObject("mondrelPopup");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->property("opened").toBool() || dialog->property("visible").toBool());
  click("mondrelPopupPrimary");
  EXPECT_EQ(popupState(), "FactoryResetConfirmation");
  EXPECT_TRUE(screenObject("mondrelPopupBack")->property("visible").toBool());
  EXPECT_TRUE(card()["hasKeys"].get<bool>());
  // The card answering meanwhile moves no screen of the startup flow.
  EXPECT_EQ(stateType(), "MondrelNotEmpty");

  QSignalSpy destroyed(qtObject(view()), SIGNAL(destroyMondrelSharedModuleFlow()));
  click("mondrelPopupPrimary");
  ASSERT_TRUE(waitForPopupState("FactoryResetSuccess")) << popupState();
  EXPECT_FALSE(card()["hasKeys"].get<bool>());
  EXPECT_FALSE(card()["initialized"].get<bool>());
  click("mondrelPopupPrimary");
  ASSERT_TRUE(waitForPopupGone());
  EXPECT_FALSE(dialog->property("visible").toBool());
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_EQ(popupView(), nullptr);
  // The card-setup flow goes back to where the card was asked for.
  EXPECT_EQ(stateType(), "WelcomeNewVelkorUser");

  // Asked again, the same card is now blank and gets a new PIN.
  press("secondary");
  ASSERT_TRUE(waitForState("MondrelRecognizedMondrel")) << stateType();
  EXPECT_EQ(flowType(), "FirstRunNewUserNewMondrelKeys");
}

TEST_F(FactoryResetPopupTest, ARefusedResetLeavesTheCardAndWaitsForTheUser) {
  walkToNotEmptyCard();
  openPopup();
  click("mondrelPopupPrimary");
  MondrelTestFailNextOperation("card-error");
  click("mondrelPopupPrimary");
  settle();
  EXPECT_EQ(popupState(), "FactoryResetConfirmation");
  EXPECT_TRUE(card()["hasKeys"].get<bool>());
  click("mondrelPopupCancel");
  ASSERT_TRUE(waitForPopupGone());
  EXPECT_EQ(stateType(), "MondrelNotEmpty");
}

// Ways out that must leave the card's keys alone; the popup never stays.
struct LeaveCase {
  const char* name;
  std::function<void(FactoryResetPopupTest&)> leave;
  // The screen afterwards, relative to the not-empty card screen's chain.
  int stepsBack;
};

class FactoryResetPopupLeaveTest : public FactoryResetPopupTest,
                                   public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FactoryResetPopupLeaveTest, TheCardKeepsItsKeysAndThePopupGoes) {
  const LeaveCase& c = GetParam();
  walkToNotEmptyCard();
  std::vector<std::string> chain;
  for (StatePtr s = view().currentStartupStateObj(); s != nullptr; s = s->getBackState()) {
    chain.emplace_back(toString(s->stateType()));
  }
  ASSERT_GT(chain.size(), static_cast<std::size_t>(c.stepsBack));
  openPopup();
  QSignalSpy destroyed(qtObject(view()), SIGNAL(destroyMondrelSharedModuleFlow()));
  c.leave(*this);
  ASSERT_TRUE(waitForPopupGone()) << popupState();
  settle();
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_TRUE(card()["hasKeys"].get<bool>());
  EXPECT_EQ(stateType(), chain[static_cast<std::size_t>(c.stepsBack)]);
  // The screen works on: the reset can be asked for again.
  if (stateType() == "MondrelNotEmpty") {
    MondrelTestFailNextOperation(nullptr);
    MondrelTestSetReaderPresent(1);
    ASSERT_EQ(MondrelTestInsertCard("card-1"), 1);
    openPopup();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FactoryResetPopupLeaveTest,
    ::testing::Values(
        LeaveCase{"Cancel", [](FactoryResetPopupTest& t) { t.click("mondrelPopupCancel"); }, 0},
        LeaveCase{"CancelTheConfirmation",
                  [](FactoryResetPopupTest& t) {
                    t.click("mondrelPopupPrimary");
                    t.click("mondrelPopupCancel");
                  },
                  0},
        LeaveCase{"ReaderGone",
                  [](FactoryResetPopupTest& t) {
                    t.click("mondrelPopupPrimary");
                    MondrelTestSetReaderPresent(0);
                    t.click("mondrelPopupPrimary");
                    FactoryResetPopupTest::settle();
                    EXPECT_EQ(t.popupStateForTest(), "PluginReader");
                    t.click("mondrelPopupCancel");
                  },
                  0},
        // Back ends the popup as a finished step (the card-setup flow returns
        // to its back state) and then goes back from there.
        LeaveCase{"Back", [](FactoryResetPopupTest& t) { t.pressButton("back"); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactoryResetPopupTest, ASecondResetRequestShowsTheSamePopup) {
  walkToNotEmptyCard();
  openPopup();
  QObject* first = popupView();
  QSignalSpy displayed(qtObject(view()), SIGNAL(displayMondrelSharedModuleFlow()));
  module()->runFactoryResetPopup();
  EXPECT_EQ(displayed.count(), 1);
  EXPECT_EQ(popupView(), first);
  click("mondrelPopupCancel");
  EXPECT_FALSE(module()->isSharedMondrelModuleFlowRunning());
}

}  // namespace
}  // namespace velkor::startup::test
