/*
 * Defines the contract between the advanced settings page's three parts, which all meet in one
 * object. QML requests arrive through the view as the get, set, toggle and enable calls; the
 * implementer passes them to its controller, and the controller answers an accepted change with
 * one of the on... calls. The root uses load, isLoaded, getModuleAsVariant and dispose, and
 * viewDidLoad is the view's answer to load. Each operation has a default body that calls
 * unimplemented(), so an implementer may override only part of the interface and still compile.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::advanced {

using shared::unimplemented;

// The advanced page's access interface, in slot order: the root's calls, the
// controller's reports and the view's requests. GUI thread only.
class AdvancedInterface {
 public:
  AdvancedInterface() = default;
  // View and controller keep plain references to this object, so it must have one fixed identity;
  // a copy would not be the object they call.
  AdvancedInterface(const AdvancedInterface&) = delete;
  AdvancedInterface& operator=(const AdvancedInterface&) = delete;
  virtual ~AdvancedInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // Bodies with a result type have no return statement, so they depend on unimplemented() not
  // coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  // In AdvancedModule the fleet, bloom level and light client reports end the process, while the
  // other reports only emit a change signal.
  virtual void onFleetSet() { unimplemented(); }
  virtual void onBloomLevelSet() { unimplemented(); }
  virtual void onZuvoV2StoreToggled() { unimplemented(); }
  virtual void onZuvoV2LightClientSet() { unimplemented(); }
  virtual void onTelemetryToggled() { unimplemented(); }
  virtual void onAutoMessageToggled() { unimplemented(); }
  virtual void onDebugToggled() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual std::string getFleet() { unimplemented(); }
  virtual void setFleet(const std::string& /*fleet*/) { unimplemented(); }
  [[nodiscard]] virtual std::string getLogDir() { unimplemented(); }
  [[nodiscard]] virtual std::string getBloomLevel() { unimplemented(); }
  virtual void setBloomLevel(const std::string& /*bloomLevel*/) { unimplemented(); }
  [[nodiscard]] virtual bool getZuvoV2LightClientEnabled() { unimplemented(); }
  virtual void setZuvoV2LightClientEnabled(bool /*enabled*/) { unimplemented(); }
  [[nodiscard]] virtual bool isTelemetryEnabled() { unimplemented(); }
  virtual void toggleTelemetry() { unimplemented(); }
  [[nodiscard]] virtual bool isAutoMessageEnabled() { unimplemented(); }
  virtual void toggleAutoMessage() { unimplemented(); }
  [[nodiscard]] virtual bool isDebugEnabled() { unimplemented(); }
  virtual void toggleDebug() { unimplemented(); }
  virtual void toggleCommunitiesPortalSection() { unimplemented(); }
  virtual void toggleWalletSection() { unimplemented(); }
  virtual void toggleBrowserSection() { unimplemented(); }
  virtual void toggleCommunitySection() { unimplemented(); }
  virtual void toggleNodeManagementSection() { unimplemented(); }
  virtual void enableDeveloperFeatures() { unimplemented(); }
  [[nodiscard]] virtual bool isZuvoV2StoreEnabled() { unimplemented(); }
  virtual void toggleZuvoV2Store() { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getLogMaxBackups() { unimplemented(); }
  virtual void setMaxLogBackups(std::int64_t /*value*/) { unimplemented(); }
  virtual void onLogMaxBackupsChanged() { unimplemented(); }
};

}  // namespace velkor::profile_section::advanced
