/*
 * Ties the parts of the devices page together behind DevicesInterface. Calls that need no decision
 * are forwarded inline, requests to the controller and results to the view, while those that touch
 * the model or the loading flags are defined in the source file. The module owns both parts, and
 * each of them holds a reference back to it, so neither may be used after the module is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/modules/main/profile_section/devices/controller.h"
#include "app/modules/main/profile_section/devices/io_interface.h"
#include "app/modules/main/profile_section/devices/view.h"
#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section::devices {

// The devices page: the account's installations, loaded when QML asks and
// kept current from the devices service's events, and the local pairing
// of another device, whose progress the devices service reports. Owned by
// the settings root; GUI thread only.
class DevicesModule final : public DevicesInterface {
 public:
  // The references passed in are kept, here or in the controller, and must outlive the module.
  DevicesModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                settings::SettingsService& settingsService,
                ::velkor::devices::DevicesService& devicesService);
  ~DevicesModule() override;

  // May be called more than once; calls after the first do nothing.
  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void updateOrAddDevice(const ::velkor::devices::InstallationDto& installation) override;
  void updateInstallationName(const std::string& installationId, const std::string& name) override;
  void viewDidLoad() override;
  [[nodiscard]] std::string getMyInstallationId() override {
    return controller_->getMyInstallationId();
  }
  void onDevicesLoaded(const std::vector<::velkor::devices::InstallationPtr>& allDevices) override;
  void onDevicesLoadingErrored() override;
  void loadDevices() override;
  // The row is not changed here. updateInstallationName() does that when the service's name event
  // arrives.
  void setInstallationName(const std::string& installationId, const std::string& name) override {
    controller_->setInstallationName(installationId, name);
  }
  void syncAllDevices() override;
  void advertise() override;
  void enableDevice(const std::string& installationId, bool enable) override;
  // Gives no result to the caller: the answer arrives later through onUserAuthenticated(), and the
  // controller lets through only answers to this page's own request.
  void authenticateUser(const std::string& keyUid) override {
    controller_->authenticateUser(keyUid);
  }
  // Hands the values straight on to QML as a signal; the module keeps no copy.
  void onUserAuthenticated(const std::string& pin, const std::string& password,
                           const std::string& keyUid) override {
    view_->emitUserAuthenticated(pin, password, keyUid);
  }
  // The returned text goes to QML as the service gave it; the module does not interpret it.
  [[nodiscard]] std::string validateConnectionString(const std::string& connectionString) override {
    return controller_->validateConnectionString(connectionString);
  }
  [[nodiscard]] std::string getConnectionStringForBootstrappingAnotherDevice(
      const std::string& keyUid, const std::string& password) override {
    return controller_->getConnectionStringForBootstrappingAnotherDevice(keyUid, password);
  }
  std::string inputConnectionStringForBootstrapping(const std::string& connectionString) override {
    return controller_->inputConnectionStringForBootstrapping(connectionString);
  }
  void onLocalPairingEvent(::velkor::devices::LocalPairingEventType eventType,
                           ::velkor::devices::LocalPairingAction action,
                           const std::string& error) override {
    view_->onLocalPairingEvent(eventType, action, error);
  }
  // Takes the pointer by value and moves it on, so the view ends up sharing the service's record
  // and not a copy of it.
  void onLocalPairingDuduveUpdate(
      std::shared_ptr<const ::velkor::devices::LocalPairingDuduve> record) override {
    view_->onLocalPairingDuduveUpdate(std::move(record));
  }

  // Asks the settings for the id on each call, so a load of five installations reads it five
  // times.
  [[nodiscard]] bool isMyDevice(const std::string& installationId) {
    return installationId == getMyInstallationId();
  }
  [[nodiscard]] DevicesView& view() const { return *view_; }
  [[nodiscard]] DevicesController& controller() const { return *controller_; }

 private:
  // Runs one request the backend may refuse: a refusal is logged and shown,
  // never carried out of a slot.
  template <class Request>
  void guarded(std::string_view action, Request&& request);

  // The settings root, told once the page has loaded.
  ProfileSectionInterface& delegate_;
  // The declaration order matters: viewVariant_ is built from *view_, so the view has to come
  // first. On destruction the controller goes first and the view last.
  std::shared_ptr<DevicesView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<DevicesController> controller_;
  // Set in viewDidLoad(), not in load() itself.
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::devices
