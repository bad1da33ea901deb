#include "app/modules/main/profile_section/advanced/controller.h"

#include <memory>
#include <utility>

#include "app/global/toggle_section_args.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"
#include "logging/logger.h"

namespace velkor::profile_section::advanced {

namespace {
const logging::Logger kLog{"profile-section-advanced-module-controller"};
}  // namespace

AdvancedController::AdvancedController(
    AdvancedInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService,
    node_configuration::NodeConfigurationService& nodeConfigurationService,
    std::string telemetryServerUrl, ProcessExit exit)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      nodeConfigurationService_(nodeConfigurationService),
      telemetryServerUrl_(std::move(telemetryServerUrl)),
      exit_(std::move(exit)) {}

std::string AdvancedController::getFleet() const {
  return nodeConfigurationService_.getFleetAsString();
}

std::string AdvancedController::getBloomLevel() const {
  return nodeConfigurationService_.getBloomLevel();
}

bool AdvancedController::getZuvoV2LightClientEnabled() const {
  return nodeConfigurationService_.getV2LightMode();
}

bool AdvancedController::isZuvoV2StoreEnabled() const {
  return nodeConfigurationService_.isZuvoV2StoreEnabled();
}

std::int64_t AdvancedController::getLogMaxBackups() const {
  return nodeConfigurationService_.getLogMaxBackups();
}

bool AdvancedController::isTelemetryEnabled() const {
  return !settingsService_.getTelemetryServerUrl().empty();
}

bool AdvancedController::isAutoMessageEnabled() const {
  return settingsService_.autoMessageEnabled();
}

bool AdvancedController::isDebugEnabled() const {
  return nodeConfigurationService_.isDebugEnabled();
}

void AdvancedController::changeFleetTo(const std::string& fleet) {
  if (!nodeConfigurationService_.setFleet(fleet)) {
    kLog.error("an error occurred, we couldn't set fleet");
    return;
  }
  delegate_.onFleetSet();
}

void AdvancedController::setBloomLevel(const std::string& bloomLevel) {
  if (!nodeConfigurationService_.setBloomLevel(bloomLevel)) {
    kLog.error("an error occurred, we couldn't set bloom level");
    return;
  }
  delegate_.onBloomLevelSet();
}

void AdvancedController::setZuvoV2LightClientEnabled(bool enabled) {
  if (!nodeConfigurationService_.setV2LightMode(enabled)) {
    kLog.error("an error occurred, we couldn't set ZuvoV2 light client");
    return;
  }
  delegate_.onZuvoV2LightClientSet();
}

void AdvancedController::toggleZuvoV2Store() {
  // The store's configured capacity and duration stay: turning the store off
  // and on again must not leave it keeping nothing.
  const auto& v2 = nodeConfigurationService_.configuration().ZuvoV2Config;
  if (!nodeConfigurationService_.setZuvoV2StoreEnabled(!isZuvoV2StoreEnabled(), v2.StoreCapacity,
                                                       v2.StoreSeconds)) {
    kLog.error("an error occurred, we couldn't enable community history archive support");
    return;
  }
  delegate_.onZuvoV2StoreToggled();
}

void AdvancedController::setMaxLogBackups(std::int64_t value) {
  if (!nodeConfigurationService_.setMaxLogBackups(value)) {
    kLog.error("an error occurred, we couldn't set the Max Log Backups");
    return;
  }
  delegate_.onLogMaxBackupsChanged();
}

bool AdvancedController::turnTelemetryOn() {
  if (telemetryServerUrl_.empty()) return false;
  return settingsService_.saveTelemetryServerUrl(telemetryServerUrl_);
}

void AdvancedController::toggleTelemetry() {
  const bool stored =
      isTelemetryEnabled() ? settingsService_.saveTelemetryServerUrl("") : turnTelemetryOn();
  if (!stored) {
    kLog.error("an error occurred, we couldn't toggle telemetry message");
    return;
  }
  delegate_.onTelemetryToggled();
}

void AdvancedController::toggleAutoMessage() {
  if (!settingsService_.saveAutoMessageEnabled(!isAutoMessageEnabled())) {
    kLog.error("an error occurred, we couldn't toggle auto message");
    return;
  }
  delegate_.onAutoMessageToggled();
}

void AdvancedController::toggleDebug() {
  const logging::LogLevel level =
      isDebugEnabled() ? logging::LogLevel::Info : logging::LogLevel::Debug;
  if (!nodeConfigurationService_.setLogLevel(level)) {
    kLog.error("an error occurred, we couldn't toggle debug level");
    return;
  }
  delegate_.onDebugToggled();
}

void AdvancedController::enableDeveloperFeatures() {
  const bool telemetry = turnTelemetryOn();
  const bool autoMessage = settingsService_.saveAutoMessageEnabled(true);
  const bool debug = nodeConfigurationService_.setLogLevel(logging::LogLevel::Debug);
  if (telemetry && autoMessage && debug) {
    exit_(0);
    return;
  }
  // A restart would come up with only part of the features: stay, and show
  // what did change.
  kLog.error("an error occurred, we couldn't enable developer features",
             {{"telemetry", telemetry}, {"autoMessage", autoMessage}, {"debugLevel", debug}});
  if (telemetry) delegate_.onTelemetryToggled();
  if (autoMessage) delegate_.onAutoMessageToggled();
  if (debug) delegate_.onDebugToggled();
}

void AdvancedController::toggleSection(global::SectionType sectionType) {
  auto args = std::make_shared<global::ToggleSectionArgs>();
  args->sectionType = sectionType;
  events_.emit(global::kToggleSection, args);
}

}  // namespace velkor::profile_section::advanced
