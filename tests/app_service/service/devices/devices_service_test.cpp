// The devices service over the backend stand-in: installations, and local
// pairing of a profile from one data folder into another.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <atomic>

#include "app/core/signals/local_pairing_signal.h"
#include "app/core/signals/signals_manager.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/devices/service.h"
#include "app_service/service/settings/service.h"
#include "backend/bindings/libvelkor.h"
#include "backend/call_forms.h"
#include "backend/general/general.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/event_names.h"

namespace velkor::devices {
namespace {

using accounts::test::Json;
using accounts::test::kPassword;
using velkor::test::waitFor;

// What the entry does: the library's signal thread posts each signal text to
// the signals manager while a target is set.
std::atomic<void*> signalTarget{nullptr};

// The target is loaded once, so the null check and the call use the same pointer even if a test
// clears it in between. Without a target the signal is dropped.
void onLibrarySignal(const char* signal) {
  void* target = signalTarget.load();
  if (target != nullptr && signal != nullptr) qml::signal_handler(target, signal, "receiveSignal");
}

// What one bus heard of the devices service, in order.
struct Heard {
  // The names of six events in one list, which shows their order across types; the other lists
  // hold the payloads.
  std::vector<std::string> names;
  std::vector<std::shared_ptr<const LocalPairingEventArgs>> pairingEvents;
  std::vector<LocalPairingDuduve> duduves;  // copies, taken when published
  // Addresses, kept to compare with the service's own object. The contents are checked through the
  // copies, since the object behind the pointer changes with later events.
  std::vector<const LocalPairingDuduve*> published;
  std::vector<std::vector<InstallationPtr>> loaded;
  std::vector<std::shared_ptr<const InstallationNameArgs>> renamed;
  std::vector<InstallationPtr> updated;

  // The handlers capture this object, so it has to stay where it is while they are subscribed.
  // Tests empty it by assigning {}, which replaces the contents and leaves the subscriptions
  // working.
  void listen(core::EventEmitter& events) {
    velkor::test::onEach(
        events, [this](const std::string& name, const core::ArgsPtr&) { names.push_back(name); },
        kDevicesLoaded, kDevicesErrorLoading, kInstallationNameUpdated, kUpdateDevice,
        kLocalPairingEvent, kLocalPairingDuduveUpdate);
    events.on(kLocalPairingEvent, [this](std::shared_ptr<const LocalPairingEventArgs> args) {
      pairingEvents.push_back(std::move(args));
    });
    events.on(kLocalPairingDuduveUpdate, [this](const LocalPairingDuduve& duduve) {
      duduves.push_back(duduve);
      published.push_back(&duduve);
    });
    events.on(kDevicesLoaded,
              [this](const DevicesLoadedArgs& args) { loaded.push_back(args.devices); });
    events.on(kInstallationNameUpdated, [this](std::shared_ptr<const InstallationNameArgs> args) {
      renamed.push_back(std::move(args));
    });
    events.on(kUpdateDevice,
              [this](const DeviceUpdateArgs& args) { updated.push_back(args.installation); });
  }
  template <typename T>
  [[nodiscard]] std::size_t count(const core::Event<T>& event) const {
    return count(std::string(event.name()));
  }
  [[nodiscard]] std::size_t count(const std::string& name) const {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
  }
};

// Builds the devices service on top of the accounts fixture, with a generated profile named Alice,
// a settings service and a signals manager on the same bus. Tests feed signals in either directly
// through the manager or, by setting signalTarget, through the library's own signal thread.
class DevicesServiceTest : public accounts::test::AccountsServiceTest {
 protected:
  void SetUp() override {
    AccountsServiceTest::SetUp();
    profile_ = createGeneratedProfile("Alice");
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    devices_ = DevicesService::newService(events_, *pool_, *settings_, *service_,
                                          makeConfig().rootKeyStoreDir);
    devices_->init();
    heard_.listen(events_);
    manager_ = qml::makeBridged<core::SignalsManager>(events_);
    // signalTarget is still null at this point, so the library's signals go nowhere until a test
    // sets it.
    libvelkor::setSignalEventCallback(&onLibrarySignal);
    // Set-up makes calls and log lines of its own; clearing them lets tests count from zero.
    clearCalls();
    logs_.clear();
  }

  void TearDown() override {
    // The order matters. Clearing the target stops new posts and the flush lets the signal thread
    // finish with the old one. Then the pool is shut down and the event loop drained, so that no
    // queued answer reaches an object that has been released.
    signalTarget = nullptr;
    VelkorTestFlushSignals();
    pool_->teardown();
    velkor::test::drainEvents();
    // The devices service was given a reference to the settings service, so it is released first.
    devices_.reset();
    manager_.reset();
    settings_.reset();
    AccountsServiceTest::TearDown();
  }

  // Turns each recorded RPC request into its method name, a space and the compact JSON of its
  // parameters, for example "zuvoext_sendPairInstallation []". One comparison of the list then
  // checks methods, arguments and order together.
  [[nodiscard]] std::vector<std::string> methodsCalled() {
    std::vector<std::string> methods;
    for (const auto& call : callsOf("CallPrivateRPC")) {
      const Json request = Json::parse(call[0].get<std::string>());
      methods.push_back(request.value("method", "") + " " + request["params"].dump());
    }
    return methods;
  }

  accounts::AccountDto profile_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::shared_ptr<DevicesService> devices_;
  std::shared_ptr<core::SignalsManager> manager_;
  Heard heard_;
};

// Whether the text has the shape: 'h' stands for a lower-case hex digit,
// every other character for itself.
bool hasShape(const std::string& text, const std::string& shape) {
  // Equal lengths are settled first, because the loop indexes both strings with the same i.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    // An upper-case digit such as 'A' fails where the shape has 'h', so the check covers case as
    // well as length.
    if (shape[i] == 'h' ? !hex : c != shape[i]) return false;
  }
  return true;
}

// The prefix and 64 digits, 66 characters in all, which is 32 bytes written in hex.
bool isLowerCaseHash(const std::string& text) {
  return hasShape(text, "0x" + std::string(64, 'h'));
}

TEST_F(DevicesServiceTest, InstallationsLoadOnThePool) {
  devices_->asyncLoadDevices();
  // The answer is delivered through the event loop, which does not run until waitFor, so a caller
  // can rely on asyncLoadDevices returning before any event.
  EXPECT_TRUE(heard_.names.empty()) << "answered before the event loop ran";
  ASSERT_TRUE(waitFor([&] { return !heard_.names.empty(); }));
  ASSERT_EQ(heard_.names, std::vector<std::string>{std::string(kDevicesLoaded.name())});
  ASSERT_FALSE(heard_.loaded[0].empty());
  EXPECT_FALSE(heard_.loaded[0][0]->id.empty());
}

TEST_F(DevicesServiceTest, EveryLoadEndsWithAnEvent) {
  struct Case {
    std::function<void()> arrange;
    std::string_view event;
    std::size_t devices;
  };
  // An answer that is null or not a list counts as a successful load of nothing. Inside a list, an
  // element of the wrong type is still counted: 5 becomes an installation with default fields,
  // which makes three. Only a failed call gives the error event.
  const Case cases[] = {
      {[] { VelkorTestSetNextResult("zuvoext_getOurInstallations", "null"); },
       kDevicesLoaded.name(), 0},
      {[] { VelkorTestSetNextResult("zuvoext_getOurInstallations", R"({"id": "x"})"); },
       kDevicesLoaded.name(), 0},
      {[] {
         VelkorTestSetNextResult("zuvoext_getOurInstallations",
                                 R"([{"id": "a"}, 5, {"id": "c", "metadata": {"name": "Pad"}}])");
       },
       kDevicesLoaded.name(), 3},
      // The backend call itself fails: the screen still hears of it.
      {[] { VelkorTestFailNextCall("zuvoext_getOurInstallations", -32000, "not logged in"); },
       kDevicesErrorLoading.name(), 0},
  };
  for (const auto& c : cases) {
    heard_ = {};
    c.arrange();
    devices_->asyncLoadDevices();
    ASSERT_TRUE(waitFor([&] { return !heard_.names.empty(); }));
    // Waiting stops at the first event. Finishing the remaining work gives a surplus second event
    // the chance to show up before the exact comparison.
    velkor::test::finishTasks(*pool_);
    EXPECT_EQ(heard_.names, std::vector<std::string>{std::string(c.event)});
    if (c.event == kDevicesLoaded.name()) {
      ASSERT_EQ(heard_.loaded.size(), 1u);
      EXPECT_EQ(heard_.loaded[0].size(), c.devices);
    }
  }
  logs_.clear();
  heard_ = {};
  // Hands the text straight to the method that handles a load's answer. Text that cannot be parsed
  // must end in the error event too, or the screen would go on waiting.
  devices_->asyncDevicesLoaded("not json");
  EXPECT_EQ(heard_.names, std::vector<std::string>{std::string(kDevicesErrorLoading.name())});
  EXPECT_EQ(logs_.withMessage("error loading devices:").size(), 1u);
}

TEST_F(DevicesServiceTest, InstallationCalls) {
  // This device's own installation is the one the backend knows.
  devices_->asyncLoadDevices();
  ASSERT_TRUE(waitFor([&] { return !heard_.loaded.empty(); }));
  ASSERT_FALSE(heard_.loaded[0].empty());
  const std::string own = heard_.loaded[0][0]->id;
  heard_ = {};

  // Renaming is synchronous, so the event can be checked right after the call.
  devices_->setInstallationName(own, "Desk");
  ASSERT_EQ(heard_.renamed.size(), 1u);
  EXPECT_EQ(heard_.renamed[0]->installationId, own);
  EXPECT_EQ(heard_.renamed[0]->name, "Desk");
  heard_ = {};
  // Loads again to show that the new name reached the backend and was not merely announced.
  devices_->asyncLoadDevices();
  ASSERT_TRUE(waitFor([&] { return !heard_.loaded.empty(); }));
  EXPECT_EQ(heard_.loaded[0][0]->metadata.name, "Desk");

  ASSERT_TRUE(settings_->savePreferredName("alice.eth"));
  // Saving the preferred name goes through the backend too, so its calls are forgotten before the
  // exact list below is compared.
  clearCalls();
  devices_->syncAllDevices();
  devices_->advertise();
  devices_->enable(own);
  devices_->disable(own);
  // The preferred name is passed as the first parameter of the sync call; the other calls take the
  // installation id or nothing.
  EXPECT_EQ(methodsCalled(),
            (std::vector<std::string>{R"(zuvoext_syncDevices ["alice.eth",""])",
                                      "zuvoext_sendPairInstallation []",
                                      R"(zuvoext_enableInstallation [")" + own + R"("])",
                                      R"(zuvoext_disableInstallation [")" + own + R"("])"}));

  // An installation the backend does not know: logged, no event.
  logs_.clear();
  // A refused rename is caught inside the service: the caller sees no exception, listeners hear no
  // event, and the log line carries the id.
  devices_->setInstallationName("inst-2", "Desk");
  EXPECT_TRUE(heard_.renamed.empty());
  const auto lines = logs_.withMessage("error:");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines.front().property("desription").value_or("").find("inst-2"), std::string::npos);

  VelkorTestFailNextCall("zuvoext_enableInstallation", -32000, "offline");
  // Unlike the rename, enable and disable let the backend's error through to the caller. The first
  // failure is arranged, while the second is the backend's own answer to an id it does not know.
  EXPECT_ANY_THROW(devices_->enable(own));
  EXPECT_ANY_THROW(devices_->disable("inst-2"));
}

TEST_F(DevicesServiceTest, InstallationsOfANewMessagesSignalAreUpdatedInOrder) {
  // The stand-in's signal thread hands the text to the signals manager, as in
  // the program.
  signalTarget = manager_->vptr();
  // Subscribes before emitting, so the signal cannot be missed. The flush makes sure the signal
  // thread has posted the text, and waitFor then runs the event loop until it is published. The
  // flag is shared with the handler, which may outlive this call if the wait fails.
  const auto deliver = [this](const std::string& event) {
    auto published = std::make_shared<bool>(false);
    events_.once(core::signalEvent(core::SignalType::MessagesNew),
                 [published] { *published = true; });
    VelkorTestEmitSignal((R"({"type":"messages.new","event":)" + event + "}").c_str());
    VelkorTestFlushSignals();
    ASSERT_TRUE(waitFor([published] { return *published; })) << event;
  };
  deliver(R"({"installations":[{"id":"a","metadata":{"name":"Laptop"}},{"id":"b"},{"id":"c"}]})");
  ASSERT_EQ(heard_.updated.size(), 3u);
  EXPECT_EQ(heard_.updated[0]->id, "a");
  EXPECT_EQ(heard_.updated[0]->metadata.name, "Laptop");
  EXPECT_EQ(heard_.updated[2]->id, "c");
  // An empty list, a null list and a bare core::Signal carry no installations, so the count has to
  // stay at three.
  deliver(R"({"installations":[],"bookmarks":[{"url":"u"}]})");
  deliver(R"({"installations":null})");
  events_.emit(core::signalEvent(core::SignalType::MessagesNew), std::make_shared<core::Signal>());
  EXPECT_EQ(heard_.updated.size(), 3u);
  EXPECT_EQ(heard_.count(kUpdateDevice), 3u);
}

TEST_F(DevicesServiceTest, EachPairingSignalIsPublishedThenFolded) {
  // Notes the service's state at the moment the event is heard. Idle followed by Transferring
  // shows that the event goes out before it is folded: folding first would give Transferring and
  // then Error.
  std::vector<LocalPairingState> stateWhenEventHeard;
  events_.on(kLocalPairingEvent,
             [&] { stateWhenEventHeard.push_back(devices_->localPairingDuduve()->state); });
  // The manager is called directly on the test's own thread, and the events are out when it
  // returns, so nothing has to be waited for.
  manager_->processSignal(
      R"({"type": "localPairing", "event": {"type": "connection-success", "action": 1}})");
  manager_->processSignal(
      R"({"type": "localPairing", "event": {"type": "transfer-error", "action": 2, "error": "cut off"}})");
  EXPECT_EQ(
      heard_.names,
      (std::vector<std::string>{
          std::string(kLocalPairingEvent.name()), std::string(kLocalPairingDuduveUpdate.name()),
          std::string(kLocalPairingEvent.name()), std::string(kLocalPairingDuduveUpdate.name())}));
  EXPECT_EQ(stateWhenEventHeard, (std::vector<LocalPairingState>{LocalPairingState::Idle,
                                                                 LocalPairingState::Transferring}));
  ASSERT_EQ(heard_.duduves.size(), 2u);
  EXPECT_EQ(heard_.duduves[0].state, LocalPairingState::Transferring);
  EXPECT_EQ(heard_.duduves[1].state, LocalPairingState::Error);
  EXPECT_EQ(heard_.duduves[1].error, "cut off");
  // The service's own duduve is what is published, not a copy.
  EXPECT_EQ(heard_.published[0], devices_->localPairingDuduve().get());

  // Once disposed, the service no longer reacts to pairing signals, so the four names heard so far
  // remain four.
  devices_->dispose();
  manager_->processSignal(R"({"type": "localPairing", "event": {"type": "connection-success"}})");
  EXPECT_EQ(heard_.names.size(), 4u);
}

TEST_F(DevicesServiceTest, SenderConfigurationAndAFreshDuduve) {
  // Leaves an error behind, so that the clean state checked below can be credited to the new
  // connection string.
  manager_->processSignal(
      R"({"type": "localPairing", "event": {"type": "process-error", "error": "old"}})");
  ASSERT_EQ(devices_->localPairingDuduve()->state, LocalPairingState::Error);

  // Asking for a connection string resets the state, error and installation and switches the mode
  // to Sender, which decides the event that will finish the pairing.
  const std::string connection =
      devices_->getConnectionStringForBootstrappingAnotherDevice(profile_.keyUid, kPassword);
  registerSecret(connection);
  // An empty answer means that the connection string is valid; otherwise the answer is the error
  // text.
  EXPECT_EQ(devices_->validateConnectionString(connection), "");
  const auto duduve = devices_->localPairingDuduve();
  EXPECT_EQ(duduve->mode, LocalPairingMode::Sender);
  EXPECT_EQ(duduve->state, LocalPairingState::Idle);
  EXPECT_EQ(duduve->error, "");
  EXPECT_EQ(*duduve->installation, InstallationDto{});

  const auto sent = callsOf("GetConnectionStringForBootstrappingAnotherDevice");
  ASSERT_EQ(sent.size(), 1u);
  const Json config = Json::parse(sent[0][0].get<std::string>());
  const Json& sender = config["senderConfig"];
  // The sender names the folder of the one profile it sends, the key store root followed by the
  // key uid.
  EXPECT_EQ(sender["keystorePath"], makeConfig().rootKeyStoreDir + "/" + profile_.keyUid);
  EXPECT_EQ(sender["deviceType"], "macosx");
  EXPECT_EQ(sender["keyUID"], profile_.keyUid);
  EXPECT_TRUE(isLowerCaseHash(sender["password"].get<std::string>()));
  // The password travels in hashed form, and the plain text must not appear anywhere in the
  // configuration.
  EXPECT_EQ(sender["password"], backend::hashPassword(kPassword));
  EXPECT_EQ(config["serverConfig"], Json::parse(R"({"timeout": 300000})"));
  EXPECT_EQ(config.dump().find(kPassword), std::string::npos);
}

TEST_F(DevicesServiceTest, AKeyUidNeverLeavesTheKeyStoreFolder) {
  (void)devices_->getConnectionStringForBootstrappingAnotherDevice("../../elsewhere", kPassword);
  const auto sent = callsOf("GetConnectionStringForBootstrappingAnotherDevice");
  ASSERT_EQ(sent.size(), 1u);
  const std::string path =
      Json::parse(sent[0][0].get<std::string>())["senderConfig"]["keystorePath"].get<std::string>();
  const auto root = std::filesystem::path(makeConfig().rootKeyStoreDir);
  // The path has to be exactly one component below the root. Had the separators been kept, the
  // parent of root/../../elsewhere would be root/../.. and not the root.
  EXPECT_EQ(std::filesystem::path(path).parent_path(), root) << path;
  EXPECT_EQ(std::filesystem::path(path).filename().string().find('/'), std::string::npos);
}

TEST_F(DevicesServiceTest, ReceiverFailuresEndThePairingInError) {
  struct Case {
    const char* answer;  // nullptr: the library's own answer to a damaged string
    bool failed;
  };
  // Only an object whose error is an empty text counts as a start. A null error is not read as "no
  // error", and neither a list nor text that is not JSON is accepted.
  const Case cases[] = {
      {nullptr, true},    {R"({"error": ""})", false},
      {"not json", true}, {R"({"error": null})", true},
      {"[]", true},
  };
  // Damaged or not, what the person pasted carries the transfer's secret: no
  // failure line may repeat it. The lines stay until the fixture checks them.
  const std::string connection = "vp1:damaged";
  registerSecret(connection);
  std::size_t failures = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "damaged string");
    heard_ = {};
    if (c.answer) VelkorTestSetNextResult("InputConnectionStringForBootstrapping", c.answer);
    // The return value is empty whether or not the start fails; failures arrive as events, so a
    // caller must not take the empty text as success.
    EXPECT_EQ(devices_->inputConnectionStringForBootstrapping(connection), "");
    // The receiver mode is set even when the start fails, so the error is shown as that of a
    // receiving device.
    EXPECT_EQ(devices_->localPairingDuduve()->mode, LocalPairingMode::Receiver);
    if (!c.failed) {
      // Lets the pool's work finish first; otherwise the list could be empty merely because
      // nothing had arrived yet.
      velkor::test::finishTasks(*pool_);
      EXPECT_TRUE(heard_.names.empty());
      continue;
    }
    ASSERT_TRUE(waitFor([&] { return heard_.names.size() >= 2; }));
    ASSERT_EQ(heard_.names,
              (std::vector<std::string>{std::string(kLocalPairingEvent.name()),
                                        std::string(kLocalPairingDuduveUpdate.name())}));
    EXPECT_EQ(heard_.pairingEvents[0]->eventType, LocalPairingEventType::EventConnectionError);
    // The service makes this event itself when the library refuses to start. It has no action, yet
    // it is published and folded like one that came from a signal.
    EXPECT_EQ(heard_.pairingEvents[0]->action, LocalPairingAction::ActionUnknown);
    EXPECT_EQ(heard_.duduves[0].state, LocalPairingState::Error);
    EXPECT_FALSE(heard_.duduves[0].error.empty());
    EXPECT_EQ(heard_.duduves[0].error, heard_.pairingEvents[0]->error);
    // The log is kept across the cases, so the expected count grows with each failure and reaches
    // four.
    EXPECT_EQ(logs_.withMessage("failed to start bootstrapping device").size(), ++failures);
  }
  EXPECT_NE(devices_->validateConnectionString(connection), "");
}

TEST_F(DevicesServiceTest, AProfileMovesFromOneDataFolderIntoAnother) {
  // The receiving device: its own data folder, bus, services and signals
  // manager, which hears the library's signals.
  velkor::test::TempDir otherDir{"devices-receiver"};
  std::filesystem::create_directories(otherDir.path() / "data");
  core::EventEmitter otherEvents;
  accounts::AccountsServiceConfig otherConfig = accounts::AccountsServiceConfig::forDataFolder(
      otherDir.str(), [](const std::string&) { return std::optional<std::string>(); });
  // The second device shares the pool and the fleets with the first, while its bus and data folder
  // are its own, so events of one device are not heard by the other.
  auto otherAccounts =
      accounts::AccountsService::newService(otherEvents, *pool_, *fleets_, otherConfig);
  auto otherSettings = qml::makeBridged<settings::SettingsService>(otherEvents);
  auto receiver = DevicesService::newService(otherEvents, *pool_, *otherSettings, *otherAccounts,
                                             otherConfig.rootKeyStoreDir);
  receiver->init();
  auto otherManager = qml::makeBridged<core::SignalsManager>(otherEvents);
  Heard received;
  received.listen(otherEvents);
  std::vector<std::string> loginErrors;
  otherEvents.on(accounts::kErrorWhileLogin,
                 [&](const accounts::LoginErrorArgs& args) { loginErrors.push_back(args.error); });
  // There is a single target, so from here on the library's signals reach the receiving side and
  // not the fixture's manager.
  signalTarget = otherManager->vptr();

  const std::string connection =
      devices_->getConnectionStringForBootstrappingAnotherDevice(profile_.keyUid, kPassword);
  registerSecret(connection);
  ASSERT_TRUE(connection.starts_with("vp1:")) << connection;
  EXPECT_EQ(receiver->inputConnectionStringForBootstrapping(connection), "");
  // Waiting for Error as well lets a failed transfer end the wait at once, and its text is then
  // printed by the check on the state below.
  ASSERT_TRUE(waitFor(
      [&] {
        const auto state = receiver->localPairingDuduve()->state;
        return state == LocalPairingState::Finished || state == LocalPairingState::Error;
      },
      30000));
  const auto duduve = receiver->localPairingDuduve();
  // The password the new device received to log in with: never logged, on
  // either side, whatever form it travels in.
  registerSecret(duduve->password);
  ASSERT_EQ(duduve->state, LocalPairingState::Finished) << duduve->error;
  EXPECT_EQ(duduve->mode, LocalPairingMode::Receiver);
  EXPECT_EQ(duduve->account.keyUid, profile_.keyUid);
  EXPECT_EQ(duduve->account.name, "Alice");
  EXPECT_FALSE(duduve->password.empty());
  // A lower bound, as the exact number of events is not fixed here. What must hold exactly is that
  // each event is matched by one update.
  EXPECT_GE(received.count(kLocalPairingEvent), 3u);
  EXPECT_EQ(received.count(kLocalPairingEvent), received.count(kLocalPairingDuduveUpdate));

  // What the receiver sent to the library.
  const auto sent = callsOf("InputConnectionStringForBootstrapping");
  ASSERT_EQ(sent.size(), 1u);
  // The configuration is the second argument of this call, after the connection string; in the
  // sender's call it is the first.
  const Json config = Json::parse(sent[0][1].get<std::string>());
  const Json& receiverConfig = config["receiverConfig"];
  // The receiver passes the root without a key uid, because it learns from the transfer which
  // profile it is getting.
  EXPECT_EQ(receiverConfig["keystorePath"], otherConfig.rootKeyStoreDir);
  EXPECT_EQ(receiverConfig["deviceType"], "macosx");
  EXPECT_EQ(receiverConfig["kdfIterations"], 256000);
  EXPECT_EQ(receiverConfig["settingCurrentNetwork"], "mainnet_rpc");
  EXPECT_EQ(config["clientConfig"], Json::object());
  // The id the receiver chose for itself, in the 8-4-4-4-12 form of a UUID. It is used below to
  // find this device in the sender's list.
  const std::string installationId =
      receiverConfig["nodeConfig"]["ShhextConfig"]["InstallationID"].get<std::string>();
  EXPECT_TRUE(hasShape(installationId, "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh")) << installationId;

  // The sending device now lists the receiver among its installations.
  VelkorTestFlushSignals();
  // Finishes work left over from the transfer before heard_ is emptied, so that the list waited
  // for next is the answer to this load.
  velkor::test::finishTasks(*pool_);
  heard_ = {};
  devices_->asyncLoadDevices();
  ASSERT_TRUE(waitFor([&] { return !heard_.loaded.empty(); }));
  bool listed = false;
  for (const auto& installation : heard_.loaded[0])
    listed = listed || installation->id == installationId;
  EXPECT_TRUE(listed);

  // The new device logs into the received profile in its own data folder.
  (void)backend::general::logout();
  const auto profiles = otherAccounts->openedAccounts();
  const auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [&](const auto& p) { return p.keyUid == profile_.keyUid; });
  // Stops the test if the profile is missing, as the iterator is dereferenced for the login.
  ASSERT_NE(found, profiles.end());
  // Logs in with the password that came with the transfer, not with kPassword, which shows that
  // the receiver needs nothing typed in again.
  otherAccounts->login(*found, duduve->password);
  // The login answers from the pool.
  ASSERT_TRUE(waitFor([&] { return !otherAccounts->isLoginRunning(); }, 30000));
  // The streamed part is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(loginErrors.empty()) << loginErrors.front();
  EXPECT_EQ(otherAccounts->getLoggedInAccount().keyUid, profile_.keyUid);

  // The receiving manager is local to this test and is destroyed before TearDown runs. The target
  // therefore has to be cleared here, and the flush lets a signal already under way finish while
  // the manager still exists.
  signalTarget = nullptr;
  VelkorTestFlushSignals();
  receiver->dispose();
}

}  // namespace
}  // namespace velkor::devices
