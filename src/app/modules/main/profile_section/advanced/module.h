#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/global/process_quit.h"
#include "app/modules/main/profile_section/advanced/controller.h"
#include "app/modules/main/profile_section/advanced/io_interface.h"
#include "app/modules/main/profile_section/advanced/view.h"
#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section::advanced {

// What tests replace: the maker's telemetry address (else the setting) and
// how the process ends (else quitAfterSavingLocalState).
struct AdvancedOptions {
  std::optional<std::string> telemetryServerUrl;
  ProcessExit exit;
};

// The advanced settings page: forwards the view's requests to the
// controller, turns each accepted change into the view's change signal, and
// ends the process after a change that takes effect only at the next start
// (fleet, bloom level, light client). Keeps no copy of any setting. Owned by
// the settings root; GUI thread only.
class AdvancedModule final : public AdvancedInterface {
 public:
  AdvancedModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                 settings::SettingsService& settingsService,
                 node_configuration::NodeConfigurationService& nodeConfigurationService,
                 AdvancedOptions options = {});
  ~AdvancedModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void onFleetSet() override;
  void onBloomLevelSet() override;
  void onZuvoV2StoreToggled() override { view_->emitZuvoV2StoreEnabledSignal(); }
  void onZuvoV2LightClientSet() override;
  void onTelemetryToggled() override { view_->emitTelemetryEnabledSignal(); }
  void onAutoMessageToggled() override { view_->emitAutoMessageEnabledSignal(); }
  void onDebugToggled() override { view_->isDebugEnabledChanged(); }
  void viewDidLoad() override;
  [[nodiscard]] std::string getFleet() override { return controller_->getFleet(); }
  void setFleet(const std::string& fleet) override { controller_->changeFleetTo(fleet); }
  [[nodiscard]] std::string getLogDir() override;
  [[nodiscard]] std::string getBloomLevel() override { return controller_->getBloomLevel(); }
  void setBloomLevel(const std::string& bloomLevel) override {
    controller_->setBloomLevel(bloomLevel);
  }
  [[nodiscard]] bool getZuvoV2LightClientEnabled() override {
    return controller_->getZuvoV2LightClientEnabled();
  }
  void setZuvoV2LightClientEnabled(bool enabled) override {
    controller_->setZuvoV2LightClientEnabled(enabled);
  }
  [[nodiscard]] bool isTelemetryEnabled() override { return controller_->isTelemetryEnabled(); }
  void toggleTelemetry() override { controller_->toggleTelemetry(); }
  [[nodiscard]] bool isAutoMessageEnabled() override { return controller_->isAutoMessageEnabled(); }
  void toggleAutoMessage() override { controller_->toggleAutoMessage(); }
  [[nodiscard]] bool isDebugEnabled() override { return controller_->isDebugEnabled(); }
  void toggleDebug() override { controller_->toggleDebug(); }
  void toggleCommunitiesPortalSection() override { controller_->toggleCommunitiesPortalSection(); }
  void toggleWalletSection() override { controller_->toggleWalletSection(); }
  void toggleBrowserSection() override { controller_->toggleBrowserSection(); }
  void toggleCommunitySection() override { controller_->toggleCommunitySection(); }
  void toggleNodeManagementSection() override { controller_->toggleNodeManagementSection(); }
  void enableDeveloperFeatures() override { controller_->enableDeveloperFeatures(); }
  [[nodiscard]] bool isZuvoV2StoreEnabled() override { return controller_->isZuvoV2StoreEnabled(); }
  void toggleZuvoV2Store() override { controller_->toggleZuvoV2Store(); }
  [[nodiscard]] std::int64_t getLogMaxBackups() override { return controller_->getLogMaxBackups(); }
  void setMaxLogBackups(std::int64_t value) override { controller_->setMaxLogBackups(value); }
  void onLogMaxBackupsChanged() override { view_->logMaxBackupsChanged(); }

  [[nodiscard]] AdvancedView& view() const { return *view_; }

 private:
  // Logs the reason and ends the process (a test's exit returns).
  void quit(std::string_view reason) const;

  ProfileSectionInterface& delegate_;
  std::shared_ptr<AdvancedView> view_;
  qml::QVariant viewVariant_;
  ProcessExit exit_;
  std::unique_ptr<AdvancedController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::advanced
