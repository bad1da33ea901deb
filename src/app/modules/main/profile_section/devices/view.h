#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/devices/io_interface.h"
#include "app/modules/main/profile_section/devices/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::devices {

// "devicesModule" of the settings root for QML: the device list with its
// loading flags, naming, enabling, syncing and advertising, and a local
// pairing (the authentication before it, the connection string to give or
// to take, its events and the pairing record). Owned by the page module;
// GUI thread only.
class DevicesView : public qml::Bridged<DevicesView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kDeviceSetupChanged = "deviceSetupChanged";
  static constexpr std::string_view kDevicesLoadingChanged = "devicesLoadingChanged";
  static constexpr std::string_view kDevicesLoadingErrorChanged = "devicesLoadingErrorChanged";
  static constexpr std::string_view kLocalPairingDuduveChanged = "localPairingDuduveChanged";
  static constexpr std::string_view kLocalPairingPairingErrorChanged =
      "localPairingPairingErrorChanged";
  static constexpr std::string_view kLocalPairingEvent = "localPairingEvent";
  static constexpr std::string_view kUserAuthenticated = "userAuthenticated";
  static constexpr std::string_view kDeviceActionFailed = "deviceActionFailed";

  [[nodiscard]] static const qml::BridgedType<DevicesView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] DevicesInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override {
    return "profile-section-devices-module";
  }
  [[nodiscard]] static std::shared_ptr<DevicesView> newView(DevicesInterface& delegate);

  explicit DevicesView(DevicesInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] DevicesModel& model() const { return *model_; }

  void setDevicesLoading(bool value);
  void setDevicesLoadingError(bool value);
  void deviceSetupChanged() { emitSignal(kDeviceSetupChanged); }
  void emitUserAuthenticated(const std::string& pin, const std::string& password,
                             const std::string& keyUid);
  void onLocalPairingEvent(::velkor::devices::LocalPairingEventType eventType,
                           ::velkor::devices::LocalPairingAction action, const std::string& error);
  void onLocalPairingDuduveUpdate(
      std::shared_ptr<const ::velkor::devices::LocalPairingDuduve> duduve);
  // A request that the backend refused: `action` is the slot's name.
  void emitDeviceActionFailed(std::string_view action, const std::string& error);

  // ---- slots ----
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] bool getIsDeviceSetup() const;
  [[nodiscard]] bool getDevicesLoading() const { return devicesLoading_; }
  [[nodiscard]] bool getDevicesLoadingError() const { return devicesLoadingError_; }
  [[nodiscard]] int getLocalPairingState() const {
    return static_cast<int>(localPairingDuduve_->state);
  }
  [[nodiscard]] std::string getLocalPairingError() const { return localPairingDuduve_->error; }
  [[nodiscard]] std::string getLocalPairingInstallationId() const;
  [[nodiscard]] std::string getLocalPairingInstallationName() const;
  [[nodiscard]] std::string getLocalPairingInstallationDeviceType() const;

 private:
  DevicesInterface& delegate_;
  std::shared_ptr<DevicesModel> model_;
  qml::QVariant modelVariant_;
  bool devicesLoading_ = false;
  bool devicesLoadingError_ = false;
  // The record of the last update: the devices service's own, which it keeps
  // changing; every read goes to it.
  std::shared_ptr<const ::velkor::devices::LocalPairingDuduve> localPairingDuduve_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::devices
