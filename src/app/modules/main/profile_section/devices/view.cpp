/*
 * Presents the devices page to QML: the list model, the two loading flags, the state of a local
 * pairing and the signals for one-off results. Requests from QML go through slots to the page
 * module, and the module answers by calling the setters and emit methods here. Pairing details are
 * not copied into fields but read on demand from a record shared with the devices service. QML
 * learns of a change through the notify signal of the property concerned.
 */
#include "app/modules/main/profile_section/devices/view.h"

#include <cstdint>
#include <utility>

namespace velkor::profile_section::devices {

namespace svc = ::velkor::devices;

// Describes the type to the QML bridge. Slots bound to DevicesInterface members run on the page
// module, those bound to V on the view itself. The names in quotes are what QML uses and can
// differ from the C++ ones: syncAll runs syncAllDevices(). A property names its getter as text, so
// that text has to match a slot in the list above it.
const qml::BridgedType<DevicesView>& DevicesView::bridgedType() {
  using B = qml::BridgedType<DevicesView>;
  using T = qml::QMetaType;
  using V = DevicesView;
  // Built on the first call and shared by later ones. The five localPairing properties have the
  // same notify signal because one update of the record can change several of them, and a single
  // emission makes QML read them all again.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kDeviceSetupChanged), B::signal(kDevicesLoadingChanged),
       B::signal(kDevicesLoadingErrorChanged), B::signal(kLocalPairingDuduveChanged),
       B::signal(kLocalPairingPairingErrorChanged),
       B::signal(kLocalPairingEvent,
                 {{"eventType", T::Int}, {"action", T::Int}, {"error", T::QString}}),
       B::signal(kUserAuthenticated,
                 {{"pin", T::QString}, {"password", T::QString}, {"keyUid", T::QString}}),
       B::signal(kDeviceActionFailed, {{"action", T::QString}, {"error", T::QString}})},
      {B::slot("getModel", &V::getModel), B::slot("getIsDeviceSetup", &V::getIsDeviceSetup),
       B::slot("getDevicesLoading", &V::getDevicesLoading),
       B::slot("getDevicesLoadingError", &V::getDevicesLoadingError),
       B::slot("loadDevices", &DevicesInterface::loadDevices),
       B::slot("setInstallationName", &DevicesInterface::setInstallationName,
               {"installationId", "name"}),
       B::slot("syncAll", &DevicesInterface::syncAllDevices),
       B::slot("advertise", &DevicesInterface::advertise),
       B::slot("enableDevice", &DevicesInterface::enableDevice, {"installationId", "enable"}),
       B::slot("getLocalPairingState", &V::getLocalPairingState),
       B::slot("getLocalPairingError", &V::getLocalPairingError),
       B::slot("getLocalPairingInstallationId", &V::getLocalPairingInstallationId),
       B::slot("getLocalPairingInstallationName", &V::getLocalPairingInstallationName),
       B::slot("getLocalPairingInstallationDeviceType", &V::getLocalPairingInstallationDeviceType),
       B::slot("authenticateUser", &DevicesInterface::authenticateUser, {"keyUid"}),
       B::slot("validateConnectionString", &DevicesInterface::validateConnectionString,
               {"connectionString"}),
       B::slot("getConnectionStringForBootstrappingAnotherDevice",
               &DevicesInterface::getConnectionStringForBootstrappingAnotherDevice,
               {"keyUid", "password"}),
       B::slot("inputConnectionStringForBootstrapping",
               &DevicesInterface::inputConnectionStringForBootstrapping, {"connectionString"})},
      {B::property("model", T::QVariant, "getModel", {}, kModelChanged),
       B::property("isDeviceSetup", T::Bool, "getIsDeviceSetup", {}, kDeviceSetupChanged),
       B::property("devicesLoading", T::Bool, "getDevicesLoading", {}, kDevicesLoadingChanged),
       B::property("devicesLoadingError", T::Bool, "getDevicesLoadingError", {},
                   kDevicesLoadingErrorChanged),
       B::property("localPairingState", T::Int, "getLocalPairingState", {},
                   kLocalPairingDuduveChanged),
       B::property("localPairingError", T::QString, "getLocalPairingError", {},
                   kLocalPairingDuduveChanged),
       B::property("localPairingInstallationId", T::QString, "getLocalPairingInstallationId", {},
                   kLocalPairingDuduveChanged),
       B::property("localPairingInstallationName", T::QString, "getLocalPairingInstallationName",
                   {}, kLocalPairingDuduveChanged),
       B::property("localPairingInstallationDeviceType", T::QString,
                   "getLocalPairingInstallationDeviceType", {}, kLocalPairingDuduveChanged)}};
  return type;
}

std::shared_ptr<DevicesView> DevicesView::newView(DevicesInterface& delegate) {
  return qml::makeBridged<DevicesView>(delegate);
}

// The delegate is stored but not called, since the module is still under construction at this
// point. The pairing record starts as a new one, not null, so the getters can read it before the
// first pairing event.
DevicesView::DevicesView(DevicesInterface& delegate)
    : delegate_(delegate),
      model_(DevicesModel::newModel()),
      modelVariant_(*model_),
      localPairingDuduve_(svc::newLocalPairingDuduve()) {}

// The model is disposed before the variant that refers to it, and the view's own QObject part
// last. The flag makes a repeated call harmless.
void DevicesView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

// Joins two sources: the module supplies this device's id from the settings and the model looks up
// its row. Before the first load there is no row, so the answer is false; with a row for that id
// named "Laptop" it is true.
bool DevicesView::getIsDeviceSetup() const {
  return model_->getIsDeviceSetup(delegate_.getMyInstallationId());
}

// Signals only on a real change: setting true twice emits once, so QML bindings are not evaluated
// again for nothing.
void DevicesView::setDevicesLoading(bool value) {
  if (devicesLoading_ == value) return;
  devicesLoading_ = value;
  emitSignal(kDevicesLoadingChanged);
}

// Independent of the loading flag; the module clears it at the start of each attempt and sets it
// when one fails.
void DevicesView::setDevicesLoadingError(bool value) {
  if (devicesLoadingError_ == value) return;
  devicesLoadingError_ = value;
  emitSignal(kDevicesLoadingErrorChanged);
}

// The order of the values has to match the parameters declared for this signal in bridgedType():
// pin, password, keyUid.
void DevicesView::emitUserAuthenticated(const std::string& pin, const std::string& password,
                                        const std::string& keyUid) {
  emitSignal(kUserAuthenticated,
             {qml::QVariant(pin), qml::QVariant(password), qml::QVariant(keyUid)});
}

void DevicesView::onLocalPairingEvent(svc::LocalPairingEventType eventType,
                                      svc::LocalPairingAction action, const std::string& error) {
  // Signed: an unknown type reaches QML as -1.
  emitSignal(kLocalPairingEvent,
             {qml::QVariant(static_cast<std::int32_t>(eventType)),
              qml::QVariant(static_cast<std::int32_t>(action)), qml::QVariant(error)});
}

void DevicesView::onLocalPairingDuduveUpdate(
    std::shared_ptr<const svc::LocalPairingDuduve> duduve) {
  // A null update keeps the previous record, so the pointer stays valid for the getters. The
  // signal goes out in any case: the service changes the record in place, and the same pointer may
  // now hold new values.
  if (duduve) localPairingDuduve_ = std::move(duduve);
  emitSignal(kLocalPairingDuduveChanged);
}

// The action is the short name the module passed to guarded(), such as "enableDevice", so QML can
// tell which request failed.
void DevicesView::emitDeviceActionFailed(std::string_view action, const std::string& error) {
  emitSignal(kDeviceActionFailed, {qml::QVariant(action), qml::QVariant(error)});
}

// A pairing record may have no installation yet; QML then gets an empty string, as it does from
// the name and device type getters below.
std::string DevicesView::getLocalPairingInstallationId() const {
  const auto& installation = localPairingDuduve_->installation;
  return installation ? installation->id : std::string();
}

// Reads the installation inside the pairing record, not the row in the list model, so the two
// names can differ.
std::string DevicesView::getLocalPairingInstallationName() const {
  const auto& installation = localPairingDuduve_->installation;
  return installation ? installation->metadata.name : std::string();
}

std::string DevicesView::getLocalPairingInstallationDeviceType() const {
  const auto& installation = localPairingDuduve_->installation;
  return installation ? installation->metadata.deviceType : std::string();
}

}  // namespace velkor::profile_section::devices
