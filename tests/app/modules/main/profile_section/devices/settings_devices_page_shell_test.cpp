// The devices page: its list model, the page over the settings and devices
// services and the backend stand-in, the view as QML reads it, and a local
// pairing between this app and a second installation in another data folder.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/signals/signals_manager.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/devices/devices_events.h"
#include "app_service/service/devices/service.h"
#include "app_service/service/settings/service.h"
#include "backend/bindings/libvelkor.h"
#include "backend/general/general.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/slot_call.h"
#undef emit

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using namespace profile_section::devices;
using ::velkor::devices::InstallationDto;
using velkor::test::waitFor;

// Derives identity and token from the id, so id "a" yields identity "0x04a" and token "token-a",
// the values the role table below expects. Leaving out the name gives an empty one, which the
// model counts as a device that is not set up.
InstallationDto installation(const std::string& id, bool enabled, const std::string& name = "") {
  InstallationDto dto;
  dto.id = id;
  dto.identity = "0x04" + id;
  dto.version = 2;
  dto.enabled = enabled;
  dto.timestamp = 1700000000000;
  dto.metadata = {name, "linux", "token-" + id};
  return dto;
}

// Gives the Qt side of the model, for spies and index calls. The cast yields null if the object
// behind the model is not an item model.
QAbstractItemModel* qtModel(const DevicesModel& model) {
  return qobject_cast<QAbstractItemModel*>(qtObject(model));
}

// ---- the list model ---------------------------------------------------------

class DevicesModelTest : public ::testing::Test {
 protected:
  // Declared before the tester, because members are built in declaration order and the tester
  // needs a live model to attach to.
  std::shared_ptr<DevicesModel> model_ = DevicesModel::newModel();
  QAbstractItemModelTester tester_{qtModel(*model_),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Checks the roles by number and name together: they run without a gap from kUserRole + 1, in the
// order of the table below.
TEST_F(DevicesModelTest, RowsAnswerEachRoleByNameAndNothingElse) {
  EXPECT_EQ(model_->getCount(), 0);
  EXPECT_EQ(model_->getPairedCount(), 0);
  EXPECT_FALSE(model_->getIsDeviceSetup(""));
  EXPECT_FALSE(model_->getIsDeviceSetup("a"));

  // Row 0 is enabled, named and current; row 1 is none of these. The checks below read both sides
  // of each flag from this pair.
  model_->setItems(
      {initItem(installation("a", true, "Desk"), true), initItem(installation("b", false), false)});
  auto* qt = qtModel(*model_);
  const auto names = qt->roleNames();
  const QModelIndex first = qt->index(0, 0);
  struct Case {
    const char* role;
    QVariant expected;
  };
  // The order is part of the test: the loop moves one role number on per entry, so swapping two
  // entries makes the name check fail.
  const Case cases[] = {
      {"installationId", "a"}, {"identity", "0x04a"},          {"version", 2LL},
      {"enabled", true},       {"timestamp", 1700000000000LL}, {"name", "Desk"},
      {"deviceType", "linux"}, {"fcmToken", "token-a"},        {"isCurrentDevice", true},
  };
  int role = qml::kUserRole + 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    ASSERT_EQ(names.value(role), QByteArray(c.role)) << "roles keep their numbers";
    const QVariant value = qt->data(first, role);
    // Integers are compared by value through toLongLong, so a role may hold an int where the table
    // holds a 64-bit number. The other kinds must match as variants.
    if (c.expected.userType() == QMetaType::LongLong) {
      EXPECT_EQ(value.toLongLong(), c.expected.toLongLong());
    } else {
      EXPECT_EQ(value, c.expected);
    }
    ++role;
  }
  // Together with the nine names matched above, this rules out an extra role that the table does
  // not know.
  EXPECT_EQ(names.size(), 9);
  EXPECT_FALSE(qt->data(first, 0).isValid());
  // One past the last role, which is kUserRole + 9. Role 0, just above, is Qt's display role,
  // which this model leaves unanswered.
  EXPECT_FALSE(qt->data(first, qml::kUserRole + 10).isValid());
  EXPECT_FALSE(qt->data(qt->index(1, 0), DevicesModel::IsCurrentDevice).toBool());
  // Row 2 lies past the two rows, so the answer must be an invalid variant and not a read beyond
  // the list.
  EXPECT_FALSE(qt->data(qt->index(2, 0), DevicesModel::InstallationId).isValid());
  EXPECT_EQ(model_->getPairedCount(), 1);
  EXPECT_TRUE(model_->getIsDeviceSetup("a"));
  EXPECT_FALSE(model_->getIsDeviceSetup("b")) << "a device without a name is not set up";
  EXPECT_EQ(model_->findIndexByInstallationId("A"), -1) << "ids match exactly";
}

// Follows one model through reset, update, rename and append. The spies are never cleared, so each
// expected size is a running total: a step added in the middle shifts the numbers after it.
TEST_F(DevicesModelTest, ChangesAnnounceExactlyWhatChanged) {
  // The spy stores signal arguments as variants, and the role list of dataChanged can be read back
  // only if its type is known to the meta-object system.
  qRegisterMetaType<QVector<int>>();
  auto* qt = qtModel(*model_);
  // Named by string because the pointer has the type QAbstractItemModel, which does not declare
  // these signals; they are looked up at run time on the real object.
  QSignalSpy count(qt, SIGNAL(countChanged()));
  QSignalSpy paired(qt, SIGNAL(pairedCountChanged()));
  QSignalSpy changed(qt, &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(qt, &QAbstractItemModel::rowsInserted);

  model_->setItems({initItem(installation("a", false), false)});
  // The same number of rows again: the count is still announced.
  model_->setItems({initItem(installation("b", false), false)});
  // Two resets give two announcements, though the second goes from one row to one row. The paired
  // count stays 0 through both, so its signal stays silent.
  EXPECT_EQ(count.size(), 2);
  EXPECT_EQ(paired.size(), 0);

  // An unknown id changes nothing and says nothing.
  model_->updateItem(installation("zz", true));
  model_->updateItemName("zz", "Desk");
  EXPECT_EQ(changed.size(), 0);
  EXPECT_EQ(paired.size(), 0);

  // Row "b" goes from disabled to enabled, which takes the paired count from 0 to 1 and must
  // announce it once.
  model_->updateItem(installation("b", true, "Pad"));
  ASSERT_EQ(changed.size(), 1);
  const auto roles = changed[0][2].value<QVector<int>>();
  // With roles starting at 257, this is identity to fcmToken. The id (257) is what the row was
  // found by, and isCurrentDevice (265) is not part of the incoming data, so neither is announced.
  EXPECT_EQ(roles, (QVector<int>{258, 259, 260, 261, 262, 263, 264}));
  EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 0);
  EXPECT_EQ(paired.size(), 1);
  EXPECT_EQ(model_->getPairedCount(), 1);
  EXPECT_EQ(count.size(), 2);
  EXPECT_TRUE(model_->items()[0].installation().enabled);

  // A name change touches the name alone and leaves the paired count.
  model_->updateItemName("b", "");
  ASSERT_EQ(changed.size(), 2);
  // 262 is the name, the sixth role after 256. An empty name is accepted and makes the device
  // count as not set up again.
  EXPECT_EQ(changed[1][2].value<QVector<int>>(), QVector<int>{262});
  EXPECT_FALSE(model_->getIsDeviceSetup("b"));

  // Appended rows keep their arrival order; the current device stays current.
  model_->addItem(initItem(installation("c", true), true));
  // addItem does not look for duplicates, so the list now holds b, c, c. Only the enabled "c"
  // raises the paired count, from 1 to 2, hence one more paired signal against two more count
  // signals.
  model_->addItem(initItem(installation("c", false), false));
  ASSERT_EQ(inserted.size(), 2);
  // The arguments of rowsInserted are parent, first and last, so index 1 is the first new row: the
  // third row of the list.
  EXPECT_EQ(inserted[1][1].toInt(), 2);
  EXPECT_EQ(count.size(), 4);
  EXPECT_EQ(model_->getPairedCount(), 2);
  EXPECT_EQ(paired.size(), 2);

  // Of two rows with one id, only the first changes.
  model_->updateItem(installation("c", false, "Phone"));
  model_->updateItemName("c", "Tablet");
  EXPECT_EQ(model_->items()[1].name(), "Tablet");
  // The update carries no current-device mark, so the row must keep its own while the other fields
  // are replaced.
  EXPECT_TRUE(model_->items()[1].isCurrentDevice());
  EXPECT_FALSE(model_->items()[1].installation().enabled);
  EXPECT_EQ(model_->items()[2].name(), "");
  // The update disabled the first "c", the second was never enabled, and "b" remains: 2 goes down
  // to 1.
  EXPECT_EQ(model_->getPairedCount(), 1);
}

// ---- the page over the services ----------------------------------------------

// Every library signal goes to each listening signals manager, as the
// program's entry hands them to its one.
std::atomic<void*> firstTarget{nullptr};
// Null means nobody is listening. Only the pairing test sets this one. Both are atomic, so the
// callback can read them from another thread while a test sets or clears them.
std::atomic<void*> secondTarget{nullptr};

// Reads each target once into a local, so the pointer that was tested is the one that is used even
// if a test clears the target in between.
void onLibrarySignal(const char* signal) {
  for (auto* target : {&firstTarget, &secondTarget}) {
    void* receiver = target->load();
    if (receiver != nullptr && signal != nullptr)
      qml::signal_handler(receiver, signal, "receiveSignal");
  }
}

class DevicesPageTest : public SettingsSectionTest {
 protected:
  // The base set-up comes first because it provides the foundation whose signals manager is used
  // here. The target is stored before the callback is installed, so the first signal already finds
  // its receiver.
  void SetUp() override {
    SettingsSectionTest::SetUp();
    firstTarget = foundation_->signalsManager().vptr();
    libvelkor::setSignalEventCallback(&onLibrarySignal);
  }
  // The order matters. Clearing the targets stops new deliveries, then signals are flushed and
  // queued events drained while the managers still exist, and only after that are the callback and
  // the base fixture taken down.
  void TearDown() override {
    firstTarget = nullptr;
    secondTarget = nullptr;
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    libvelkor::setSignalEventCallback(nullptr);
    SettingsSectionTest::TearDown();
  }

  DevicesModule& page() { return section().devicesPage(); }
  DevicesView& view() { return page().view(); }
  DevicesModel& model() { return view().model(); }
  std::string myId() { return services().settingsService.getInstallationId(); }
  // Relies on loadDevices raising the loading flag before it returns. If it were raised later, the
  // wait would end at once on the old value and the caller would check rows that had not arrived.
  void loadAndWait() {
    callSlot(view(), "loadDevices");
    ASSERT_TRUE(waitFor([&] { return !view().getDevicesLoading(); }));
  }
  // No line of any topic shows one of the texts.
  void expectNotLogged(const std::vector<std::string>& secrets) {
    for (const auto& line : logs_.lines()) {
      for (const auto& secret : secrets) {
        // Searching for an empty text matches at position 0 of any line, so without this skip an
        // empty entry would fail on each logged line.
        if (secret.empty()) continue;
        EXPECT_EQ(line.line.find(secret), std::string::npos) << line.line;
      }
    }
  }
};

TEST_F(DevicesPageTest, TheListLoadsOnlyWhenAskedAndMarksThisDevice) {
  ASSERT_TRUE(page().isLoaded());
  EXPECT_EQ(model().getCount(), 0);
  EXPECT_FALSE(view().getDevicesLoading());
  EXPECT_FALSE(view().getIsDeviceSetup());
  QSignalSpy loading(qtObject(view()), SIGNAL(devicesLoadingChanged()));
  QSignalSpy setup(qtObject(view()), SIGNAL(deviceSetupChanged()));

  callSlot(view(), "loadDevices");
  EXPECT_TRUE(view().getDevicesLoading());
  ASSERT_TRUE(waitFor([&] { return !view().getDevicesLoading(); }));
  // One change when the load starts and one when it ends.
  EXPECT_EQ(loading.size(), 2);
  // A load announces the set-up state even when its value stays the same: it is false before and
  // after this one.
  EXPECT_EQ(setup.size(), 1);
  ASSERT_EQ(model().getCount(), 1);
  EXPECT_EQ(model().items()[0].installation().id, myId());
  EXPECT_TRUE(model().items()[0].isCurrentDevice());
  EXPECT_FALSE(view().getIsDeviceSetup()) << "this device has no name yet";
  EXPECT_FALSE(qtObject(view())->property("isDeviceSetup").toBool());

  // A name the backend took shows in the row; set-up is told at the next load,
  // but QML reading before that already sees it.
  callSlot(view(), "setInstallationName", myId(), "Desk");
  // Checked with no wait in between: the row has its new name by the time the slot returns.
  EXPECT_EQ(model().items()[0].name(), "Desk");
  EXPECT_EQ(setup.size(), 1);
  EXPECT_TRUE(qtObject(view())->property("isDeviceSetup").toBool());
  loadAndWait();
  // The total over two loads. The rename between them added nothing, as checked above.
  EXPECT_EQ(setup.size(), 2);
  EXPECT_TRUE(view().getIsDeviceSetup());
  // A name the backend refuses changes nothing.
  callSlot(view(), "setInstallationName", "no-such-device", "Pad");
  EXPECT_EQ(model().getCount(), 1);
}

TEST_F(DevicesPageTest, AFailedLoadKeepsTheRowsAndANewLoadClearsTheError) {
  loadAndWait();
  ASSERT_EQ(model().getCount(), 1);
  QSignalSpy errorChanged(qtObject(view()), SIGNAL(devicesLoadingErrorChanged()));
  // Fails the next call of this method only. The load after it therefore succeeds without any
  // reset, and the rows must survive the failed one.
  VelkorTestFailNextCall("zuvoext_getOurInstallations", -32000, "database is locked");
  loadAndWait();
  EXPECT_TRUE(view().getDevicesLoadingError());
  EXPECT_EQ(model().getCount(), 1);

  callSlot(view(), "loadDevices");
  EXPECT_FALSE(view().getDevicesLoadingError()) << "a new attempt starts without the old error";
  ASSERT_TRUE(waitFor([&] { return !view().getDevicesLoading(); }));
  EXPECT_FALSE(view().getDevicesLoadingError());
  EXPECT_EQ(model().getCount(), 1);
  // One change to true at the failure and one back to false when the new attempt starts; the
  // successful end adds none.
  EXPECT_EQ(errorChanged.size(), 2);
}

TEST_F(DevicesPageTest, ReportedDevicesAreAddedOrUpdatedInPlace) {
  // Puts a device update straight on the bus. The handlers run inside emit, so the callers below
  // check the rows without waiting.
  const auto report = [&](const InstallationDto& dto) {
    auto args = std::make_shared<::velkor::devices::DeviceUpdateArgs>();
    args->installation = std::make_shared<const InstallationDto>(dto);
    bus().emit(::velkor::devices::kUpdateDevice, args);
  };
  // Before any load too.
  report(installation("other", false, "Laptop"));
  report(installation(myId(), true));
  // Rows stand in order of arrival, the other device first. The mark for this device therefore has
  // to come from comparing ids and not from the position.
  ASSERT_EQ(model().getCount(), 2);
  EXPECT_FALSE(model().items()[0].isCurrentDevice());
  EXPECT_TRUE(model().items()[1].isCurrentDevice());
  EXPECT_FALSE(qtObject(view())->property("isDeviceSetup").toBool());
  // This device named elsewhere: not announced, yet QML's next read sees it.
  report(installation(myId(), true, "Desk"));
  EXPECT_TRUE(qtObject(view())->property("isDeviceSetup").toBool());

  report(installation("other", true, "Laptop 2"));
  // A known id updates its row in place: still two rows, and "other" is still row 0.
  ASSERT_EQ(model().getCount(), 2);
  EXPECT_EQ(model().items()[0].name(), "Laptop 2");
  EXPECT_TRUE(model().items()[0].installation().enabled);
  EXPECT_EQ(model().getPairedCount(), 2);

  // A rename for an id that has no row must be ignored; it may not create one.
  auto renamed = std::make_shared<::velkor::devices::InstallationNameArgs>();
  renamed->installationId = "nobody";
  renamed->name = "Ghost";
  bus().emit(::velkor::devices::kInstallationNameUpdated, renamed);
  EXPECT_EQ(model().getCount(), 2);
}

// First the round trip through the backend, then refusals. Row 0 can be used directly because this
// installation is the only one in the list.
TEST_F(DevicesPageTest, EnablingReachesTheBackendAndARefusalIsShownNotThrown) {
  loadAndWait();
  callSlot(view(), "enableDevice", myId(), false);
  // The backend announces the change in "messages.new": the row follows.
  ASSERT_TRUE(waitFor([&] { return !model().items()[0].installation().enabled; }));
  callSlot(view(), "enableDevice", myId(), true);
  ASSERT_TRUE(waitFor([&] { return model().items()[0].installation().enabled; }));

  QSignalSpy failed(qtObject(view()), SIGNAL(deviceActionFailed(QString, QString)));
  // Names the backend call that is made to fail, the slot call that leads to it, and the action
  // text the view must report. Enabling and disabling use different backend calls but report the
  // same action.
  struct Case {
    const char* method;
    std::function<void()> request;
    const char* action;
  };
  const Case cases[] = {
      {"zuvoext_syncDevices", [&] { callSlot(view(), "syncAll"); }, "syncAll"},
      {"zuvoext_sendPairInstallation", [&] { callSlot(view(), "advertise"); }, "advertise"},
      {"zuvoext_enableInstallation", [&] { callSlot(view(), "enableDevice", myId(), true); },
       "enableDevice"},
      {"zuvoext_disableInstallation", [&] { callSlot(view(), "enableDevice", myId(), false); },
       "enableDevice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    failed.clear();
    // Log lines add up over the loop, so the check below is for exactly one line more than before
    // this case.
    const auto before = logs_.topicLines("profile-section-devices-module").size();
    VelkorTestFailNextCall(c.method, -32000, "peer unreachable");
    c.request();
    // The refusal is reported before the slot returns. An exception leaving the slot would break
    // the contract that the test's name states.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString().toStdString(), c.action);
    EXPECT_NE(failed[0][1].toString().toStdString().find("peer unreachable"), std::string::npos);
    const auto lines = logs_.topicLines("profile-section-devices-module");
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back().level, logging::LogLevel::Error);
  }
  // Without a refusal nothing is reported.
  failed.clear();
  callSlot(view(), "syncAll");
  callSlot(view(), "advertise");
  EXPECT_EQ(failed.size(), 0);
}

TEST_F(DevicesPageTest, OnlyThisPagesAuthenticationAnswerReachesQml) {
  std::vector<std::string> requests;
  // The test listens in place of the popup and notes each request as identifier, bar, key uid. An
  // empty key uid leaves the bar at the end.
  bus().on(mondrel_popup::kSharedMondreModuleAuthenticateUser,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleAuthenticationArgs> request) {
             requests.push_back(request->uniqueIdentifier + "|" + request->keyUid);
           });
  // A profile without a smart card asks with no key uid.
  callSlot(view(), "authenticateUser", "");
  EXPECT_EQ(requests, Lines{"SyncingSection-AccountsModule-Authentication|"});

  QSignalSpy authenticated(qtObject(view()), SIGNAL(userAuthenticated(QString, QString, QString)));
  const auto answer = [&](const std::string& id) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = id;
    args->pin = "123456";
    args->password = kPassword;
    args->keyUid = "0xkey";
    bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  };
  answer("PrivacySectionModule-Authentication");
  // Differs from the page's own identifier by one trailing space, so a comparison by prefix or on
  // trimmed text would let it through.
  answer("SyncingSection-AccountsModule-Authentication ");
  EXPECT_EQ(authenticated.size(), 0);
  answer("SyncingSection-AccountsModule-Authentication");
  ASSERT_EQ(authenticated.size(), 1);
  EXPECT_EQ(authenticated[0][0].toString(), "123456");
  EXPECT_EQ(authenticated[0][1].toString(), kPassword);
  EXPECT_EQ(authenticated[0][2].toString(), "0xkey");
  // The pin and the password went over the bus and on to QML, but must not appear in a log line of
  // any topic.
  expectNotLogged({kPassword, "123456"});
}

TEST_F(DevicesPageTest, QmlReadsTheViewByNameAndHearsAnUnknownPairingEventAsMinusOne) {
  // Builds a new QML object on each call, with one property bound to the expression, so each read
  // gets the present value by the same names a screen would use. A failure yields an invalid
  // variant; EXPECT is used because ASSERT cannot return a value.
  const auto evaluate = [&](const QString& expression) {
    QQmlComponent component(&qtEngine());
    component.setData(("import QtQml 2.15\nQtObject { property var result: "
                       "profileSectionModule.devicesModule." +
                       expression + " }")
                          .toUtf8(),
                      QUrl("qrc:/devices_read_test.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object ? object->property("result") : QVariant();
  };
  EXPECT_EQ(evaluate("model.count").toInt(), 0);
  EXPECT_EQ(evaluate("model.pairedCount").toInt(), 0);
  EXPECT_EQ(evaluate("isDeviceSetup").toBool(), false);
  EXPECT_EQ(evaluate("devicesLoading").toBool(), false);
  EXPECT_EQ(evaluate("devicesLoadingError").toBool(), false);
  EXPECT_EQ(evaluate("localPairingState").toInt(), 0);
  for (const char* name : {"localPairingError", "localPairingInstallationId",
                           "localPairingInstallationName", "localPairingInstallationDeviceType"}) {
    EXPECT_EQ(evaluate(name), QVariant(QString())) << name;
  }
  EXPECT_EQ(evaluate("validateConnectionString('vp1:nothing')").toString(),
            "connection string is damaged");
  // The slot returns an empty text even for this input. The failure comes later as a pairing
  // event, which the listener below waits for.
  EXPECT_EQ(evaluate("inputConnectionStringForBootstrapping('not a string')").toString(), "");

  // A listener in QML, as the screen has.
  QQmlComponent listener(&qtEngine());
  // Each event is stored with the number of updates seen so far, which makes the order of the two
  // signals visible in the text. The listener has to exist before the first waitFor, or it would
  // miss the failure already on its way.
  listener.setData(
      "import QtQml 2.15\n"
      "QtObject {\n"
      "  property var events: []\n"
      "  property int updates: 0\n"
      "  property var conn: Connections {\n"
      "    target: profileSectionModule.devicesModule\n"
      "    function onLocalPairingEvent(eventType, action, error) {\n"
      "      events = events.concat([eventType + ':' + action + ':' + error + ':' + updates]) }\n"
      "    function onLocalPairingDuduveChanged() { updates += 1 }\n"
      "  }\n"
      "}\n",
      QUrl("qrc:/devices_listen_test.qml"));
  std::unique_ptr<QObject> object(listener.create());
  ASSERT_TRUE(object) << listener.errorString().toStdString();
  // What the inputConnectionStringForBootstrapping above failed with.
  ASSERT_TRUE(waitFor([&] { return object->property("updates").toInt() >= 1; }));

  VelkorTestEmitSignal(
      R"({"type":"localPairing","event":{"type":"no-such-type","action":3,"error":""}})");
  VelkorTestFlushSignals();
  ASSERT_TRUE(waitFor([&] { return object->property("updates").toInt() >= 2; }));
  const auto events = object->property("events").toStringList();
  // The failed start and the unknown type give one event each.
  ASSERT_EQ(events.size(), 2);
  EXPECT_TRUE(events[0].startsWith("0:0:")) << events[0].toStdString();
  // Reads as type -1, action 3, empty error and one earlier update. That 1 belongs to the first
  // event; had the record been updated first, the text would end in 2.
  EXPECT_EQ(events[1], "-1:3::1") << "the event comes before its record";
  EXPECT_EQ(evaluate("localPairingState").toInt(), 2) << "the failed start still stands";
}

// Sends one event of each kind the page would react to. The page and its view outlive the
// disposal, so their rows and flags can still be read afterwards.
TEST_F(DevicesPageTest, NoEventReachesThePageAfterItsDisposal) {
  page().dispose();
  auto args = std::make_shared<::velkor::devices::DeviceUpdateArgs>();
  args->installation = std::make_shared<const InstallationDto>(installation("late", true));
  bus().emit(::velkor::devices::kUpdateDevice, args);
  bus().emit(::velkor::devices::kDevicesErrorLoading);
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  answer->uniqueIdentifier = "SyncingSection-AccountsModule-Authentication";
  bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  auto event = std::make_shared<::velkor::devices::LocalPairingEventArgs>();
  bus().emit(::velkor::devices::kLocalPairingEvent, event);
  // Nothing reached the disposed rows or flags.
  EXPECT_EQ(model().getCount(), 0);
  EXPECT_FALSE(view().getDevicesLoadingError());
}

// ---- pairing a second installation ---------------------------------------------

// A settings root that only counts the devices page's report.
class DevicesRoot final : public profile_section::ProfileSectionInterface {
 public:
  void devicesModuleDidLoad() override { ++loaded; }
  int loaded = 0;
};

// Runs in three stages: the two pages pair over a connection string, the sender's list gains the
// receiver, then the sender logs out and the receiver logs into the received profile and loads its
// own list.
TEST_F(DevicesPageTest, ASecondInstallationPairsFromItsOwnDataFolderAndBothListEachOther) {
  loadAndWait();
  ASSERT_EQ(model().getCount(), 1);
  const std::string senderId = myId();

  // The receiving installation: its own folder, bus, services and page.
  velkor::test::TempDir otherDir{"devices-receiver"};
  std::filesystem::create_directories(otherDir.path() / "data");
  // A bus of its own keeps the two installations apart: what the receiver's services emit here
  // does not reach the sender's page, and the other way round.
  core::EventEmitter otherEvents;
  auto otherConfig = accounts::AccountsServiceConfig::forDataFolder(
      otherDir.str(), [](const std::string&) { return std::optional<std::string>(); });
  auto otherAccounts = accounts::AccountsService::newService(
      otherEvents, foundation_->threadpool(), foundation_->fleetConfiguration(), otherConfig);
  auto otherSettings = qml::makeBridged<settings::SettingsService>(otherEvents);
  auto otherDevices = ::velkor::devices::DevicesService::newService(
      otherEvents, foundation_->threadpool(), *otherSettings, *otherAccounts,
      otherConfig.rootKeyStoreDir);
  otherDevices->init();
  auto otherManager = qml::makeBridged<core::SignalsManager>(otherEvents);
  DevicesRoot otherRoot;
  // Declared after the root, bus and services it is built from, so it is destroyed before them.
  DevicesModule receiver(otherRoot, otherEvents, *otherSettings, *otherDevices);
  receiver.load();
  ASSERT_EQ(otherRoot.loaded, 1);
  // From here on a library signal goes to both managers, so each side has to work out its own
  // state from the same stream.
  secondTarget = otherManager->vptr();

  SignalLog senderOrder(view(),
                        {"localPairingEvent(int,int,QString)", "localPairingDuduveChanged()"});
  const std::string keyUid = controller_->accountsService().getLoggedInAccount().keyUid;
  const std::string connection =
      callSlot(view(), "getConnectionStringForBootstrappingAnotherDevice", keyUid, kPassword)
          .stringVal();
  // An error text in place of a connection string would fail here, before the receiver is given
  // it.
  ASSERT_EQ(callSlot(view(), "validateConnectionString", connection).stringVal(), "")
      << "not a connection string";
  EXPECT_EQ(callSlot(receiver.view(), "validateConnectionString", connection).stringVal(), "");
  EXPECT_EQ(
      callSlot(receiver.view(), "inputConnectionStringForBootstrapping", connection).stringVal(),
      "");

  // State 2 is a failed pairing and 3 a completed one. Waiting for either lets a failure show its
  // error text in the checks below instead of running into the time limit.
  const auto ended = [](const DevicesView& v) {
    return v.getLocalPairingState() == 3 || v.getLocalPairingState() == 2;
  };
  ASSERT_TRUE(waitFor([&] { return ended(view()) && ended(receiver.view()); }, 30000));
  EXPECT_EQ(receiver.view().getLocalPairingState(), 3) << receiver.view().getLocalPairingError();
  EXPECT_EQ(view().getLocalPairingState(), 3) << view().getLocalPairingError();
  EXPECT_EQ(view().getLocalPairingError(), "");
  const std::string receiverId = view().getLocalPairingInstallationId();
  EXPECT_FALSE(receiverId.empty());
  EXPECT_NE(receiverId, senderId);
  EXPECT_EQ(view().getLocalPairingInstallationDeviceType(), "macosx");
  const auto order = senderOrder.take();
  ASSERT_FALSE(order.empty());
  // Walks the log in pairs, event then record. The bound i + 1 < size skips a last event whose
  // record had not been logged yet.
  for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
    EXPECT_EQ(order[i], "localPairingEvent");
    EXPECT_EQ(order[i + 1], "localPairingDuduveChanged");
  }

  // The sending app lists the new device without a reload, enabled.
  ASSERT_TRUE(waitFor([&] { return model().isItemWithInstallationIdAdded(receiverId); }));
  // The index cannot be -1 here, because the wait above ended only once the id was in the list;
  // the cast to an unsigned type depends on that.
  const auto& added =
      model().items()[static_cast<std::size_t>(model().findIndexByInstallationId(receiverId))];
  EXPECT_FALSE(added.isCurrentDevice());
  EXPECT_TRUE(added.installation().enabled);
  EXPECT_EQ(model().getPairedCount(), 2);

  // The receiving installation logs into the profile it received and lists
  // both devices, itself as the current one.
  const std::string receivedPassword = otherDevices->localPairingDuduve()->password;
  // The connection string is also searched for without its first four characters, so a log line
  // that dropped only the start would still be caught. An empty password would be skipped by the
  // helper.
  expectNotLogged({kPassword, connection, receivedPassword, connection.substr(4)});
  // Both targets are cleared and the running work is finished before the logout, so signals from
  // the change of profile do not reach either page.
  secondTarget = nullptr;
  firstTarget = nullptr;
  VelkorTestFlushSignals();
  finishTasks();
  (void)backend::general::logout();
  const auto profiles = otherAccounts->openedAccounts();
  // The received profile is recognised by the sender's key uid, which is the same on both
  // installations.
  const auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [&](const auto& p) { return p.keyUid == keyUid; });
  ASSERT_NE(found, profiles.end());
  // Uses the password that came with the pairing, not the constant, so the login also proves that
  // the transfer carried a working one.
  otherAccounts->login(*found, receivedPassword);
  // The login answers from the pool.
  ASSERT_TRUE(waitFor([&] { return !otherAccounts->isLoginRunning(); }, 30000));
  ASSERT_EQ(otherAccounts->getLoggedInAccount().keyUid, keyUid);
  // Done only now that a profile is logged in, and before the load whose rows are checked for the
  // current device.
  otherSettings->init();
  callSlot(receiver.view(), "loadDevices");
  ASSERT_TRUE(waitFor([&] { return !receiver.view().getDevicesLoading(); }));
  const DevicesModel& listed = receiver.view().model();
  ASSERT_EQ(listed.getCount(), 2);
  EXPECT_TRUE(listed.isItemWithInstallationIdAdded(senderId));
  ASSERT_TRUE(listed.isItemWithInstallationIdAdded(receiverId));
  // The mirror image of the sender's list: the same two ids, with the current mark on the other
  // one.
  EXPECT_TRUE(listed.items()[static_cast<std::size_t>(listed.findIndexByInstallationId(receiverId))]
                  .isCurrentDevice());
  EXPECT_FALSE(listed.items()[static_cast<std::size_t>(listed.findIndexByInstallationId(senderId))]
                   .isCurrentDevice());

  (void)backend::general::logout();
  // The page goes before the service it was built on, while the bus and the other services are
  // still alive.
  receiver.dispose();
  otherDevices->dispose();
}

}  // namespace
}  // namespace velkor::boot::test
