#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/devices/devices_events.h"
#include "app_service/service/devices/dto/local_pairing_duduve.h"
#include "app_service/service/devices/dto/local_pairing_event_args.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::accounts {
class AccountsService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::devices {

// The other devices the profile runs on (installations) and local pairing,
// the transfer of a profile from one device to another over a direct
// connection: lists, names, syncs, announces, enables and disables
// installations, produces the connection string for another device (sender)
// and takes one from another device (receiver), and keeps this device's one
// LocalPairingDuduve up to date from the backend's "localPairing" signals.
// Created by the app controller (the bus, pool and the two services must
// outlive it), `init` once at start, disposed at shutdown. A bridged object
// only for the answers of its two tasks. GUI thread only; not shown to QML.
class DevicesService : public qml::Bridged<DevicesService> {
 public:
  // `rootKeyStoreDir` is the process-wide "<data folder>/data/keystore".
  [[nodiscard]] static std::shared_ptr<DevicesService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool,
      settings::SettingsService& settingsService, accounts::AccountsService& accountsService,
      std::string rootKeyStoreDir);

  DevicesService(core::EventEmitter& events, core::ThreadPool& threadpool,
                 settings::SettingsService& settingsService,
                 accounts::AccountsService& accountsService, std::string rootKeyStoreDir);
  ~DevicesService() override;

  [[nodiscard]] static const qml::BridgedType<DevicesService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "devices-service"; }

  // Follows the installations of "messages.new" and every "localPairing"
  // signal; a second call does nothing.
  void init();
  // Drops the subscriptions and releases the bridged object; answers of
  // tasks still running are then dropped.
  void dispose() noexcept;

  // Answers later with "devicesLoaded" or "devicesErrorLoading".
  void asyncLoadDevices();
  // "installationNameUpdated" when the backend took the name.
  void setInstallationName(const std::string& installationId, const std::string& name);
  // These four throw backend::RpcException when the backend call fails.
  void syncAllDevices();
  void advertise();
  void enable(const std::string& installationId);
  void disable(const std::string& installationId);

  // Sender side: the connection string another device needs to receive the
  // logged-in profile (the library's text, error texts included).
  [[nodiscard]] std::string getConnectionStringForBootstrappingAnotherDevice(
      const std::string& keyUid, const std::string& password);
  // Receiver side: starts receiving in a task and answers "" at once; what
  // follows arrives as local-pairing events.
  std::string inputConnectionStringForBootstrapping(const std::string& connectionString);
  // "" when the string is valid, else why not.
  [[nodiscard]] std::string validateConnectionString(const std::string& connectionString);

  [[nodiscard]] const LocalPairingDuduvePtr& localPairingDuduve() const {
    return localPairingDuduve_;
  }

  // ---- slots (answers of the two tasks) -------------------------------------
  void asyncDevicesLoaded(const std::string& response);
  void inputConnectionStringForBootstrappingFinished(const std::string& responseJson);

 private:
  void updateLocalPairingDuduve(const std::shared_ptr<const LocalPairingEventArgs>& event);

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  accounts::AccountsService& accountsService_;
  std::string rootKeyStoreDir_;
  LocalPairingDuduvePtr localPairingDuduve_;
  std::optional<core::HandlerId> subscription_;
};

}  // namespace velkor::devices
