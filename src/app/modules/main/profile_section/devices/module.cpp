/*
 * Coordinates the devices page: it sits between the view, which faces QML, and the controller,
 * which faces the services. A load starts in loadDevices() and ends in onDevicesLoaded() or
 * onDevicesLoadingErrored(), and later events change single rows. Requests the backend may refuse
 * run through guarded(), which turns an exception into a log entry and a signal to QML.
 */
#include "app/modules/main/profile_section/devices/module.h"

#include <exception>
#include <utility>

#include "logging/logger.h"
#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::profile_section::devices {

namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"profile-section-devices-module"};
  return logger;
}

}  // namespace

// The view and the controller receive *this while the module is still being built, so their
// constructors may store the reference but must not call through it.
DevicesModule::DevicesModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                             settings::SettingsService& settingsService,
                             ::velkor::devices::DevicesService& devicesService)
    : delegate_(delegate),
      view_(DevicesView::newView(*this)),
      viewVariant_(*view_),
      controller_(
          std::make_unique<DevicesController>(*this, events, settingsService, devicesService)) {}

DevicesModule::~DevicesModule() { dispose(); }

void DevicesModule::dispose() {
  // The owner may dispose the page before deleting it, and the destructor calls this again; the
  // flag turns the second call into a no-op.
  if (disposed_) return;
  disposed_ = true;
  // Events first: none may reach the view once it is gone.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void DevicesModule::load() {
  // Subscriptions come first, so that the handlers are in place by the time the page is reported
  // as loaded.
  controller_->init();
  view_->load();
}

void DevicesModule::viewDidLoad() {
  // Set before the settings root is told, so that isLoaded() already answers true if the root asks
  // during the call.
  moduleLoaded_ = true;
  delegate_.devicesModuleDidLoad();
}

void DevicesModule::updateOrAddDevice(const ::velkor::devices::InstallationDto& installation) {
  DevicesModel& model = view_->model();
  if (model.isItemWithInstallationIdAdded(installation.id)) {
    model.updateItem(installation);
  } else {
    // Whether the row is this device is decided once, when the row is added; the update branch
    // keeps the earlier answer.
    model.addItem(initItem(installation, isMyDevice(installation.id)));
  }
  // Whether this device is set up follows its row; it is announced only after
  // a load, but QML's next read must see the row as it is now.
  qml::forgetReadValues(*view_);
}

void DevicesModule::updateInstallationName(const std::string& installationId,
                                           const std::string& name) {
  view_->model().updateItemName(installationId, name);
  qml::forgetReadValues(*view_);
}

void DevicesModule::onDevicesLoaded(
    const std::vector<::velkor::devices::InstallationPtr>& allDevices) {
  std::vector<DevicesItem> items;
  items.reserve(allDevices.size());
  for (const auto& installation : allDevices) {
    // Null entries are skipped, so the list may be shorter than the input. The rows hold copies of
    // the records, and later changes reach them through the update methods.
    if (!installation) continue;
    items.push_back(initItem(*installation, isMyDevice(installation->id)));
  }
  view_->model().setItems(std::move(items));
  view_->setDevicesLoading(false);
  // Comes after setItems() because the answer is read from this device's row, which has to be in
  // the model when QML asks again.
  view_->deviceSetupChanged();
}

// The rows from an earlier load stay in the model; only the two flags change.
void DevicesModule::onDevicesLoadingErrored() {
  view_->setDevicesLoading(false);
  view_->setDevicesLoadingError(true);
}

void DevicesModule::loadDevices() {
  // A new attempt: an earlier failure no longer describes the list.
  view_->setDevicesLoadingError(false);
  // Raised before the request, so that an answer arriving during the call would still have the
  // last word on the flag.
  view_->setDevicesLoading(true);
  controller_->asyncLoadDevices();
}

template <class Request>
void DevicesModule::guarded(std::string_view action, Request&& request) {
  try {
    request();
  } catch (const std::exception& e) {
    log().error("device request failed", {{"action", action}, {"error", e.what()}});
    view_->emitDeviceActionFailed(action, e.what());
  }
}

void DevicesModule::syncAllDevices() {
  guarded("syncAll", [this] { controller_->syncAllDevices(); });
}

void DevicesModule::advertise() {
  guarded("advertise", [this] { controller_->advertise(); });
}

void DevicesModule::enableDevice(const std::string& installationId, bool enable) {
  // Capturing by reference is enough because guarded() runs the request before it returns.
  guarded("enableDevice", [&] { controller_->enableDevice(installationId, enable); });
}

}  // namespace velkor::profile_section::devices
