/*
 * Turns installation and pairing traffic from the backend into events on the bus, and passes
 * requests about installations and pairing the other way. Loading the device list and taking in a
 * connection string run as pool tasks, whose text answers come back to the slots registered in
 * bridgedType; the remaining backend calls are made directly in the caller's thread. Pairing has
 * one shared state object: starting either role resets it and sets its mode, and from then on both
 * backend signals and a failed start reach it through updateLocalPairingDuduve.
 */
#include "app_service/service/devices/service.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/core/signals/carriers/installations_carrier.h"
#include "app/core/signals/local_pairing_signal.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/tasks/qt/finish.h"
#include "app/global/safe_file_name.h"
#include "app_service/common/error_member.h"
#include "app_service/service/accounts/installation_id.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/devices/async_tasks/input_connection_string_task.h"
#include "app_service/service/devices/async_tasks/load_devices_task.h"
#include "app_service/service/settings/service.h"
#include "backend/call_forms.h"
#include "backend/installations/installations.h"
#include "backend/installations/local_pairing.h"
#include "codecs/rpc_response.h"
#include "logging/logger.h"

namespace velkor::devices {
namespace {

using Json = nlohmann::ordered_json;

const logging::Logger& log() {
  static const logging::Logger logger{"devices-service"};
  return logger;
}

// The device type this system announces when it pairs.
constexpr std::string_view kDeviceType = "macosx";
// 300000 ms is five minutes. Only the sender's config carries it, as serverConfig.timeout; the
// receiver sends an empty clientConfig.
constexpr std::int64_t kSenderTimeoutMs = 300000;

// One line of JSON, since indent -1 means no line breaks. With the replace handler, a string that
// is not valid UTF-8, such as an odd folder path, gets replacement characters where dump would
// otherwise throw.
std::string compact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::shared_ptr<DevicesService> DevicesService::newService(
    core::EventEmitter& events, core::ThreadPool& threadpool,
    settings::SettingsService& settingsService, accounts::AccountsService& accountsService,
    std::string rootKeyStoreDir) {
  return qml::makeBridged<DevicesService>(events, threadpool, settingsService, accountsService,
                                          std::move(rootKeyStoreDir));
}

// The pairing state is created here and afterwards changed in place, never swapped for another
// object, so a pointer taken from localPairingDuduve() keeps showing the current state.
DevicesService::DevicesService(core::EventEmitter& events, core::ThreadPool& threadpool,
                               settings::SettingsService& settingsService,
                               accounts::AccountsService& accountsService,
                               std::string rootKeyStoreDir)
    : events_(events),
      threadpool_(threadpool),
      settingsService_(settingsService),
      accountsService_(accountsService),
      rootKeyStoreDir_(std::move(rootKeyStoreDir)),
      localPairingDuduve_(newLocalPairingDuduve()) {}

// The signal handlers capture a raw `this`, so they must be gone before the members are. After an
// explicit dispose the subscription part finds nothing left to do.
DevicesService::~DevicesService() { dispose(); }

const qml::BridgedType<DevicesService>& DevicesService::bridgedType() {
  using B = qml::BridgedType<DevicesService>;
  // Slots are found by their text: these two names must equal the strings put into arg.slot when
  // the tasks are started.
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("asyncDevicesLoaded", &DevicesService::asyncDevicesLoaded, {"response"}),
       B::slot("inputConnectionStringForBootstrappingFinished",
               &DevicesService::inputConnectionStringForBootstrappingFinished, {"responseJson"})},
      {}};
  return type;
}

void DevicesService::init() {
  // A second run would overwrite the id, and the handlers registered under the first one could no
  // longer be disconnected. Dispose empties the id again.
  if (subscription_) return;
  subscription_ = core::HandlerId::generate();
  events_.onUsingUUID(*subscription_,
                      core::signalEvent<InstallationsCarrier>(core::SignalType::MessagesNew),
                      [this](const InstallationsCarrier& carrier) {
                        // Sends one event per installation, not one per batch: a carrier with
                        // three entries, one of them null, gives two events.
                        for (const auto& installation : carrier.installations) {
                          if (!installation) continue;
                          auto update = std::make_shared<DeviceUpdateArgs>();
                          update->installation = installation;
                          events_.emit(kUpdateDevice, std::move(update));
                        }
                      });
  events_.onUsingUUID(*subscription_,
                      core::signalEvent<core::LocalPairingSignal>(core::SignalType::LocalPairing),
                      [this](const core::LocalPairingSignal& signal) {
                        auto event = std::make_shared<LocalPairingEventArgs>();
                        event->eventType = signal.eventType;
                        event->action = signal.action;
                        event->error = signal.error;
                        event->accountData = signal.accountData;
                        event->installation = signal.installation;
                        updateLocalPairingDuduve(event);
                      });
}

void DevicesService::dispose() noexcept {
  // Signals are cut off before the bridged object is released, so no handler runs on a
  // half-released service.
  if (subscription_) {
    events_.disconnect(*subscription_);
    subscription_.reset();
  }
  qml::QObject::dispose();
}

// ---- installations -----------------------------------------------------------

void DevicesService::asyncLoadDevices() {
  // With the bridged object released there is no receiver for the answer, so no task starts and
  // neither result event follows.
  if (isNil()) return;
  AsyncLoadDevicesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "asyncDevicesLoaded";
  threadpool_.start(arg, &loadDevicesTask);
}

void DevicesService::asyncDevicesLoaded(const std::string& response) {
  try {
    const codecs::RpcResponse reply = codecs::readRpcResponse(response);
    // Rethrown so that an error reported by the backend and a text that cannot be read end in the
    // same catch, with one log entry and one error event.
    if (reply.error) throw backend::RpcException(reply.error->message);
    auto loaded = std::make_shared<DevicesLoadedArgs>();
    // A result that is missing or not an array still counts as loaded, with an empty list. The
    // list is emitted only after the whole loop, so an element whose conversion throws yields the
    // error event and no partial list.
    if (reply.result && reply.result->is_array()) {
      for (const auto& element : *reply.result) {
        loaded->devices.push_back(
            std::make_shared<const InstallationDto>(toInstallationDto(element)));
      }
    }
    events_.emit(kDevicesLoaded, std::move(loaded));
  } catch (const std::exception& e) {
    log().error("error loading devices: ", {{"desription", e.what()}});
    events_.emit(kDevicesErrorLoading);
  }
}

void DevicesService::setInstallationName(const std::string& installationId,
                                         const std::string& name) {
  try {
    (void)backend::installations::setInstallationName(installationId, name);
  } catch (const std::exception& e) {
    log().error("error: ", {{"desription", e.what()}});
    // Leaving here keeps listeners on the old name. The failure shows only in the log, as the
    // method returns nothing.
    return;
  }
  auto args = std::make_shared<InstallationNameArgs>();
  args->installationId = installationId;
  args->name = name;
  events_.emit(kInstallationNameUpdated, std::move(args));
}

void DevicesService::syncAllDevices() {
  (void)backend::installations::syncDevices(settingsService_.getPreferredName(), "");
}

void DevicesService::advertise() { (void)backend::installations::sendPairInstallation(); }

void DevicesService::enable(const std::string& installationId) {
  (void)backend::installations::enableInstallation(installationId);
}

void DevicesService::disable(const std::string& installationId) {
  (void)backend::installations::disableInstallation(installationId);
}

// ---- local pairing -----------------------------------------------------------

std::string DevicesService::getConnectionStringForBootstrappingAnotherDevice(
    const std::string& keyUid, const std::string& password) {
  Json config = Json::object();
  // `sender` points into `config`, and ordered_json stores its members in a vector, so adding
  // another key to `config` may move them. Write all sender fields before serverConfig is added.
  Json& sender = config["senderConfig"] = Json::object();
  // The key uid names a folder: it goes in as one safe file-name component.
  sender["keystorePath"] =
      (std::filesystem::path(rootKeyStoreDir_) / global::encodeFileNameComponent(keyUid)).string();
  sender["deviceType"] = kDeviceType;
  sender["keyUID"] = keyUid;
  sender["password"] = backend::hashPassword(password);
  config["serverConfig"] = Json{{"timeout", kSenderTimeoutMs}};

  // Reset first, then the mode, so the role is written onto a cleared state. Both precede the
  // backend call, so that events of the new pairing are not wiped by a late reset.
  reset(*localPairingDuduve_);
  localPairingDuduve_->mode = LocalPairingMode::Sender;
  return backend::installations::getConnectionStringForBootstrappingAnotherDevice(compact(config));
}

std::string DevicesService::inputConnectionStringForBootstrapping(
    const std::string& connectionString) {
  const std::string installationId = accounts::newInstallationId();
  Json config = Json::object();
  Json& receiver = config["receiverConfig"] = Json::object();
  // The root folder itself, without the per-key folder the sender appends: no key uid is known on
  // this side yet.
  receiver["keystorePath"] = rootKeyStoreDir_;
  receiver["deviceType"] = kDeviceType;
  receiver["nodeConfig"] = accountsService_.getDefaultNodeConfig(installationId);
  receiver["kdfIterations"] = accounts::AccountsService::getKdfIterations();
  receiver["settingCurrentNetwork"] = "mainnet_rpc";
  config["clientConfig"] = Json::object();

  reset(*localPairingDuduve_);
  localPairingDuduve_->mode = LocalPairingMode::Receiver;

  // Without a receiver for the answer no task starts; the return value is the same as for a
  // started one.
  if (isNil()) return {};
  AsyncInputConnectionStringArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "inputConnectionStringForBootstrappingFinished";
  arg.connectionString = connectionString;
  arg.configJSON = compact(config);
  threadpool_.start(arg, &inputConnectionStringTask);
  return {};
}

std::string DevicesService::validateConnectionString(const std::string& connectionString) {
  return backend::installations::validateConnectionString(connectionString);
}

void DevicesService::inputConnectionStringForBootstrappingFinished(
    const std::string& responseJson) {
  std::string error;
  try {
    const Json answer = Json::parse(responseJson);
    // An error member that is present but empty means the start succeeded; one with text is the
    // failure reason. An answer without the member is treated like text that does not parse, and a
    // shortened copy of it is quoted.
    const common::ErrorMember outcome = common::readErrorMember(&answer, {});
    error = outcome.present
                ? outcome.error
                : "unreadable answer of the pairing library: " + core::cutForLog(responseJson, 200);
  } catch (const std::exception&) {
    error = "unreadable answer of the pairing library: " + core::cutForLog(responseJson, 200);
  }
  // Success emits nothing here: progress arrives through the LocalPairing signals that init
  // follows.
  if (error.empty()) return;
  log().error("failed to start bootstrapping device", {{"errorDescription", error}});
  auto event = std::make_shared<LocalPairingEventArgs>();
  event->eventType = LocalPairingEventType::EventConnectionError;
  event->action = LocalPairingAction::ActionUnknown;
  // An empty record instead of null, so listeners reading the account data of this event find an
  // object. `installation` stays null.
  event->accountData = std::make_shared<const LocalPairingAccountData>();
  event->error = error;
  updateLocalPairingDuduve(event);
}

void DevicesService::updateLocalPairingDuduve(
    const std::shared_ptr<const LocalPairingEventArgs>& event) {
  // The event goes out before the state takes it in, so a listener that needs the new state must
  // wait for kLocalPairingDuduveUpdate. That second event carries the service's own state object,
  // not a snapshot.
  events_.emit(kLocalPairingEvent, event);
  update(*localPairingDuduve_, *event);
  events_.emit(kLocalPairingDuduveUpdate, localPairingDuduve_);
}

}  // namespace velkor::devices
