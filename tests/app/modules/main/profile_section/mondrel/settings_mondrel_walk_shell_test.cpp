// A person's card from the Smart cards page of a logged-in app, on the
// simulated card reader: set up with a new seed phrase, its PIN changed, a
// PUK of its own set, blocked by wrong PINs and unlocked with that PUK, then
// copied onto a second card. The page's requests and the popup's buttons are used as the screens
// use them; the card sync after each flow is the main shell's own.
#include <gtest/gtest.h>
#include <libmondrel_testing.h>
#include <libvelkor.h>

#include <QMetaObject>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <atomic>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/mondrel/service.h"
#include "backend/bindings/libmondrel.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
using shared_models::MondrelModel;

// Secrets spelt so that no other text of a log line can hold them.
constexpr const char* kFirstPin = "246813";
constexpr const char* kNewPin = "907531";
constexpr const char* kWrongPin = "111444";
constexpr const char* kUnlockPin = "580246";
constexpr const char* kPuk = "864209753197";

std::atomic<void*> cardTarget{nullptr};
void onCardSignal(const char* signal) {
  void* target = cardTarget.load();
  if (target != nullptr && signal != nullptr)
    qml::signal_handler(target, signal, "receiveMondrelSignal");
}

Json hardware() {
  char* text = MondrelTestHardwareState();
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

std::vector<std::string> words(const std::string& phrase) {
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start <= phrase.size()) {
    const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
    list.push_back(phrase.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

// One line per card row: uid, name, lock.
std::vector<std::string> rows(const MondrelModel* model) {
  std::vector<std::string> lines;
  if (model == nullptr) return {"<no list>"};
  for (const auto& item : model->getItems()) {
    lines.push_back(item->getMondrelUid() + " " + item->getName() +
                    (item->getLocked() ? " locked" : ""));
  }
  return lines;
}

class SettingsMondrelWalkTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    AppControllerTest::SetUp();
    ASSERT_EQ(MondrelTestUseStateFile((dataFolder_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    startAndLogIn();
    cardTarget = controller_->mondrelService().vptr();
    libmondrel::setSignalEventCallback(&onCardSignal);
    app_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(velkor::test::waitFor([&] { return app_->view().getSectionsLoaded(); }));
  }
  void TearDown() override {
    // What the popup and the services said, to tell why the walk stopped.
    if (HasFailure()) {
      for (const auto& line : logs_.lines()) {
        if (line.line.rfind("DBG", 0) != 0) std::cerr << line.line << "\n";
      }
    }
    controller_->mondrelService().cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    libmondrel::setSignalEventCallback(nullptr);
    cardTarget = nullptr;
    SettingsSectionTest::TearDown();
    MondrelTestUseStateFile(nullptr);
  }

  profile_section::mondrel_settings::MondrelSettingsModule& page() {
    return section().mondrelPage();
  }
  profile_section::mondrel_settings::MondrelSettingsView& view() { return page().view(); }
  MondrelModel& mainList() { return view().mondrelModel(); }
  mondrel_popup::MondrelPopupView& popup() { return *page().sharedModule()->view(); }

  std::string step() {
    auto* module = page().sharedModule();
    if (module == nullptr || module->view() == nullptr) return "none";
    return module->view()->stateWrapper()->getStateType();
  }

  bool reach(const std::string& wanted) {
    return velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(200);
          return step() == wanted;
        },
        20000);
  }

  // The popup's flow has ended (after the shell's card sync) and the page
  // let it go.
  bool released() {
    return velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(200);
          return page().sharedModule() == nullptr;
        },
        20000);
  }

  // A button of the shown step, pressed as the screen does.
  void press(const char* action) {
    ASSERT_NE(page().sharedModule(), nullptr);
    auto* wrapper = reinterpret_cast<QObject*>(popup().stateWrapper()->vptr());
    ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, action));
    velkor::test::drainEvents();
  }

  // The card is read and its PIN typed, up to the step after a verified PIN.
  void proveCardPin(const char* pin) {
    ASSERT_TRUE(reach("RecognizedMondrel")) << step();
    press("doSecondaryAction");
    ASSERT_EQ(step(), "EnterPin");
    popup().setPin(pin);
    press("doSecondaryAction");
    ASSERT_TRUE(reach("PinVerified")) << step();
    press("doPrimaryAction");
  }

  // A new PIN typed twice, as the create and repeat steps ask.
  void chooseNewPin(const char* pin) {
    ASSERT_EQ(step(), "CreatePin");
    popup().setPin(pin);
    press("doSecondaryAction");
    ASSERT_EQ(step(), "RepeatPin");
    EXPECT_TRUE(popup().checkRepeatedMondrelPinWhileTyping(pin));
    press("doSecondaryAction");
  }

  // Each typed PIN's step, from the card's content popup.
  std::vector<std::string> typePins(const std::vector<const char*>& pins) {
    std::vector<std::string> steps;
    for (const char* pin : pins) {
      popup().setPin(pin);
      press("doSecondaryAction");
      velkor::test::waitFor([&] {
        MondrelTestWaitIdle(200);
        return step() != "EnterPin" && step() != "ReadingMondrel";
      });
      MondrelTestWaitIdle(500);
      velkor::test::drainEvents();
      std::string shown = step();
      if (shown == "WrongPin") shown += " " + std::to_string(popup().getRemainingAttempts());
      steps.push_back(shown);
    }
    return steps;
  }

  // An object of the screens by its objectName.
  static QObject* screenObject(const char* name) {
    auto& engine =
        *reinterpret_cast<::QQmlApplicationEngine*>(global::GlobalSingleton::engine().vptr());
    if (engine.rootObjects().isEmpty()) return nullptr;
    return engine.rootObjects().last()->findChild<QObject*>(name);
  }

  // A button of the card popup's screen, clicked.
  static void click(const char* name) {
    QObject* button = screenObject(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->property("visible").toBool()) << name;
    ASSERT_TRUE(button->property("enabled").toBool()) << name;
    ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    velkor::test::drainEvents();
  }

  static void type(const char* field, const char* text) {
    QObject* input = screenObject(field);
    ASSERT_NE(input, nullptr) << field;
    ASSERT_TRUE(input->property("visible").toBool()) << field;
    input->setProperty("text", QString::fromUtf8(text));
    velkor::test::drainEvents();
  }

  void expectNoSecretLogged(const std::vector<std::string>& secrets) {
    for (const auto& line : logs_.lines()) {
      for (const auto& secret : secrets) {
        EXPECT_EQ(line.line.find(secret), std::string::npos) << line.line;
      }
    }
  }
};

TEST_F(SettingsMondrelWalkTest, ACardIsSetUpChangedBlockedUnlockedAndCopied) {
  ASSERT_EQ(mainList().getCount(), 0);

  // ---- a blank card set up with a new seed phrase ----
  callSlot(view(), "runCreateNewMondrelWithNewSeedPhrasePopup");
  ASSERT_TRUE(reach("RecognizedMondrel")) << step();
  press("doSecondaryAction");
  ASSERT_NO_FATAL_FAILURE(chooseNewPin(kFirstPin));
  ASSERT_TRUE(reach("PinSet")) << step();
  press("doPrimaryAction");
  ASSERT_EQ(step(), "SeedPhraseDisplay");
  const std::string phrase = popup().getMnemonic();
  const auto list = words(phrase);
  ASSERT_EQ(list.size(), 12U);
  press("doPrimaryAction");
  ASSERT_EQ(step(), "SeedPhraseEnterWords");
  // The words asked back: a wrong one is refused.
  EXPECT_EQ(popup().getSeedPhraseWordCount(), 12);
  for (int i : {1, 6, 10}) EXPECT_TRUE(popup().checkSeedPhraseWord(i, list[i])) << i;
  EXPECT_FALSE(popup().checkSeedPhraseWord(6, list[7] == list[6] ? "zoo" : list[7]));
  press("doPrimaryAction");
  ASSERT_TRUE(reach("EnterMondrelName")) << step();
  popup().getKeyPairForProcessing()->setName("Daily");
  press("doPrimaryAction");
  ASSERT_EQ(step(), "ManageMondrelAccounts");
  auto accounts = popup().getKeyPairForProcessing()->getAccountsModel()->getItems();
  ASSERT_EQ(accounts.size(), 1U);
  accounts[0]->setName("Groceries");
  accounts[0]->setColorId("primary");
  press("doPrimaryAction");
  ASSERT_EQ(step(), "CreatingAccountNewSeedPhrase");
  press("doPrimaryAction");  // the screen starts the work
  ASSERT_TRUE(reach("CreatingAccountNewSeedPhraseSuccess")) << step();
  const std::string keyUid = popup().getKeyPairForProcessing()->getKeyUid();
  const std::string firstUid = hardware()["cards"]["card-1"].value("instanceUid", "");
  ASSERT_FALSE(firstUid.empty());
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();
  ASSERT_EQ(mainList().getCount(), 1);
  EXPECT_EQ(mainList().getItems()[0]->getKeyUid(), keyUid);
  EXPECT_EQ(rows(&mainList()), (Lines{firstUid + " Daily"}));
  EXPECT_EQ(mainList().getLockedItemsCount(), 0);
  ASSERT_EQ(mainList().getItems()[0]->getAccountsModel()->getCount(), 1);
  EXPECT_EQ(mainList().getItems()[0]->getAccountsModel()->getItemAtIndex(0)->getName(),
            "Groceries");

  // ---- the PIN changed ----
  callSlot(view(), "runChangePinPopup", keyUid);
  ASSERT_NO_FATAL_FAILURE(proveCardPin(kFirstPin));
  ASSERT_NO_FATAL_FAILURE(chooseNewPin(kNewPin));
  ASSERT_EQ(step(), "ChangingMondrelPin");
  press("doSecondaryAction");  // the screen starts the work
  ASSERT_TRUE(reach("ChangingMondrelPinSuccess")) << step();
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();
  EXPECT_EQ(rows(&mainList()), (Lines{firstUid + " Daily"}));

  // The card takes the new PIN and no longer the old one.
  callSlot(view(), "runDisplayMondrelContentPopup");
  ASSERT_TRUE(reach("RecognizedMondrel")) << step();
  press("doSecondaryAction");
  ASSERT_EQ(step(), "EnterPin");
  EXPECT_EQ(typePins({kFirstPin, kNewPin}), (Lines{"WrongPin 2", "PinVerified"}));
  press("doPrimaryAction");
  ASSERT_EQ(step(), "MondrelMetadataDisplay");
  EXPECT_EQ(popup().getNameFromMondrel(), "Daily");
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();
  EXPECT_EQ(hardware()["cards"]["card-1"]["pinRetries"], 3);

  // ---- a PUK of the person's own ----
  // The card got a random PUK when it was set up, shown nowhere: only a PUK
  // chosen here can unlock it later.
  callSlot(view(), "runCreatePukPopup", keyUid);
  ASSERT_NO_FATAL_FAILURE(proveCardPin(kNewPin));
  ASSERT_EQ(step(), "CreatePuk");
  popup().setPuk(kPuk);
  press("doSecondaryAction");
  ASSERT_EQ(step(), "RepeatPuk");
  EXPECT_TRUE(popup().checkRepeatedMondrelPukWhileTyping(kPuk));
  press("doSecondaryAction");
  ASSERT_EQ(step(), "ChangingMondrelPuk");
  press("doSecondaryAction");  // the screen starts the work
  ASSERT_TRUE(reach("ChangingMondrelPukSuccess")) << step();
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();

  // ---- blocked by wrong PINs ----
  callSlot(view(), "runChangePinPopup", keyUid);
  ASSERT_TRUE(reach("RecognizedMondrel")) << step();
  press("doSecondaryAction");
  ASSERT_EQ(step(), "EnterPin");
  EXPECT_EQ(typePins({kWrongPin, kWrongPin, kWrongPin}),
            (Lines{"WrongPin 2", "WrongPin 1", "MaxPinRetriesReached"}));
  EXPECT_EQ(hardware()["cards"]["card-1"]["pinRetries"], 0);
  // The list shows the card locked while the popup still tells so.
  EXPECT_EQ(mainList().getLockedItemsCount(), 1);
  EXPECT_EQ(rows(&mainList()), (Lines{firstUid + " Daily locked"}));
  press("doCancelAction");
  ASSERT_TRUE(released()) << step();
  EXPECT_EQ(mainList().getLockedItemsCount(), 1);

  // ---- unlocked with the PUK from the page ----
  callSlot(view(), "runUnlockMondrelPopupForMondrelWithUid", keyUid);
  ASSERT_TRUE(reach("RecognizedMondrel")) << step();
  press("doSecondaryAction");
  ASSERT_EQ(step(), "UnlockMondrelOptions");
  press("doSecondaryAction");
  ASSERT_EQ(step(), "EnterPuk");
  popup().setPuk(kPuk);
  press("doPrimaryAction");
  ASSERT_TRUE(reach("CreatePin")) << step();
  ASSERT_NO_FATAL_FAILURE(chooseNewPin(kUnlockPin));
  ASSERT_TRUE(reach("PinSet")) << step();
  press("doPrimaryAction");
  ASSERT_EQ(step(), "UnlockingMondrel");
  press("doPrimaryAction");  // the screen starts the work
  ASSERT_TRUE(reach("UnlockMondrelSuccess")) << step();
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();
  EXPECT_EQ(mainList().getLockedItemsCount(), 0);
  EXPECT_EQ(rows(&mainList()), (Lines{firstUid + " Daily"}));
  EXPECT_EQ(hardware()["cards"]["card-1"]["pinRetries"], 3);

  // ---- copied onto a second card ----
  callSlot(view(), "runCreateBackupCopyOfAMondrelPopup", keyUid);
  ASSERT_NO_FATAL_FAILURE(proveCardPin(kUnlockPin));
  ASSERT_EQ(step(), "MondrelMetadataDisplay");
  press("doPrimaryAction");
  ASSERT_EQ(step(), "RemoveMondrel");
  MondrelTestRemoveCard();
  ASSERT_EQ(MondrelTestInsertCard("card-2"), 1);
  // "Done" once the new card is in: the popup reads it.
  press("doPrimaryAction");
  ASSERT_TRUE(reach("CopyToMondrel")) << step();
  press("doPrimaryAction");
  ASSERT_EQ(step(), "EnterSeedPhrase");
  popup().setSeedPhrase(phrase);
  press("doPrimaryAction");
  ASSERT_TRUE(reach("CopyingMondrel")) << step();
  press("doPrimaryAction");  // the screen starts the work
  ASSERT_TRUE(reach("CopyingMondrelSuccess")) << step();
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();

  const Json copy = hardware()["cards"]["card-2"];
  const std::string secondUid = copy.value("instanceUid", "");
  ASSERT_FALSE(secondUid.empty());
  EXPECT_NE(secondUid, firstUid);
  EXPECT_EQ(copy["keyUid"], hardware()["cards"]["card-1"]["keyUid"]);
  EXPECT_EQ(copy["metadata"]["name"], "Daily");
  // One key pair on the page, two cards in its details.
  EXPECT_EQ(rows(&mainList()), (Lines{firstUid + " Daily"}));
  EXPECT_EQ(mainList().getLockedItemsCount(), 0);
  callSlot(view(), "prepareMondrelDetailsModel", keyUid);
  EXPECT_EQ(rows(view().mondrelDetailsModel()), (Lines{firstUid + " Daily", secondUid + " Daily"}));

  expectNoSecretLogged({kFirstPin, kNewPin, kWrongPin, kUnlockPin, kPuk, list[0] + " " + list[1]});
}

// The card popup's screen over the page's popup: the PIN chosen in its
// field is typed again in the same field, which the screen empties between
// the two; the buttons of the accounts step all show; the screen starts the
// creation of the accounts by itself.
TEST_F(SettingsMondrelWalkTest, TheScreenKeepsAChosenPinWhileItIsTypedAgain) {
  callSlot(view(), "runCreateNewMondrelWithNewSeedPhrasePopup");
  ASSERT_TRUE(reach("RecognizedMondrel")) << step();
  QQmlComponent component(&qtEngine());
  component.setData(R"(
    import QtQuick 2.15
    import QtQuick.Window 2.15
    Window {
      width: 1280
      height: 800
      visible: true
      property alias screen: shown
      MondrelPopup { id: shown }
      // Whether two buttons of the screen cover each other.
      function overlap(a, b) {
        var p = a.mapToItem(null, 0, 0), q = b.mapToItem(null, 0, 0)
        return a.visible && b.visible && p.x < q.x + b.width && q.x < p.x + a.width
      }
    })",
                    QUrl("qrc:/mondrel/CardPopupScreen.qml"));
  std::unique_ptr<QObject> holder(component.create());
  ASSERT_NE(holder, nullptr) << component.errorString().toStdString();
  auto* screen = holder->property("screen").value<QObject*>();
  ASSERT_NE(screen, nullptr);
  screen->setProperty("flow", QVariant::fromValue(reinterpret_cast<QObject*>(popup().vptr())));
  ASSERT_TRUE(QMetaObject::invokeMethod(screen, "open"));
  velkor::test::drainEvents();
  auto* pin = screen->findChild<QObject*>("mondrelPopupPin");
  ASSERT_NE(pin, nullptr);
  auto typePin = [&](const char* text) {
    pin->setProperty("pinInput", QString::fromUtf8(text));
    velkor::test::drainEvents();
  };

  press("doSecondaryAction");
  ASSERT_EQ(step(), "CreatePin");
  velkor::test::drainEvents();
  typePin(kFirstPin);
  ASSERT_TRUE(QMetaObject::invokeMethod(screen, "submit", Q_ARG(QVariant, QString("secondary"))));
  velkor::test::drainEvents();
  ASSERT_EQ(step(), "RepeatPin");
  EXPECT_EQ(pin->property("pinInput").toString(), "");
  typePin(kFirstPin);
  ASSERT_TRUE(QMetaObject::invokeMethod(screen, "submit", Q_ARG(QVariant, QString("secondary"))));
  ASSERT_TRUE(reach("PinSet")) << step();
  EXPECT_TRUE(hardware()["cards"]["card-1"]["initialized"].get<bool>());

  // The accounts step shows four buttons; none covers another.
  press("doPrimaryAction");
  press("doPrimaryAction");
  press("doPrimaryAction");
  ASSERT_TRUE(reach("EnterMondrelName")) << step();
  press("doPrimaryAction");
  ASSERT_EQ(step(), "ManageMondrelAccounts");
  velkor::test::drainEvents();
  const char* buttons[] = {"mondrelPopupBack", "mondrelPopupCancel", "mondrelPopupSecondary",
                           "mondrelPopupPrimary"};
  for (const char* name : buttons) ASSERT_NE(screen->findChild<QObject*>(name), nullptr) << name;
  // The row lays itself out again as the step's texts arrive: what counts is
  // where the buttons settle.
  std::string covering;
  const auto anyCovers = [&] {
    for (const char* a : buttons) {
      for (const char* b : buttons) {
        if (std::string(a) >= b) continue;
        QVariant covered;
        QMetaObject::invokeMethod(
            holder.get(), "overlap", Q_RETURN_ARG(QVariant, covered),
            Q_ARG(QVariant, QVariant::fromValue(screen->findChild<QObject*>(a))),
            Q_ARG(QVariant, QVariant::fromValue(screen->findChild<QObject*>(b))));
        if (covered.toBool()) {
          covering = std::string(a) + " covers " + b;
          return true;
        }
      }
    }
    covering.clear();
    return false;
  };
  EXPECT_TRUE(velkor::test::waitFor([&] { return !anyCovers(); })) << covering;
  // The creation of the accounts is a step the screen starts by itself.
  auto accounts = popup().getKeyPairForProcessing()->getAccountsModel()->getItems();
  ASSERT_EQ(accounts.size(), 1U);
  accounts[0]->setName("Groceries");
  accounts[0]->setColorId("primary");
  press("doPrimaryAction");
  ASSERT_TRUE(reach("CreatingAccountNewSeedPhraseSuccess")) << step();
  press("doPrimaryAction");
  ASSERT_TRUE(released()) << step();
}

}  // namespace
}  // namespace velkor::boot::test
