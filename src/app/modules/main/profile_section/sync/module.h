#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/sync/controller.h"
#include "app/modules/main/profile_section/sync/io_interface.h"
#include "app/modules/main/profile_section/sync/view.h"

namespace velkor::profile_section::sync {

// The history-node page: the known nodes, the active one, a pin for the
// current fleet or automatic selection, a custom node and the use of history
// nodes. Owned by the settings root; GUI thread only.
class SyncModule final : public SyncInterface {
 public:
  SyncModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
             settings::SettingsService& settingsService,
             node_configuration::NodeConfigurationService& nodeConfigurationService,
             mailservers::MailserversService& mailserversService);
  ~SyncModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void onActiveMailserverChanged(const std::string& nodeAddress) override;
  void viewDidLoad() override;
  [[nodiscard]] bool isAutomaticSelection() override;
  [[nodiscard]] std::string getMailserverNameForNodeAddress(
      const std::string& nodeAddress) override;
  void setActiveMailserver(const std::string& mailserverID) override;
  [[nodiscard]] std::string saveNewMailserver(const std::string& name,
                                              const std::string& address) override;
  void enableAutomaticSelection(bool value) override;
  [[nodiscard]] bool getUseMailservers() override;
  void setUseMailservers(bool value) override;

  [[nodiscard]] SyncView& view() const { return *view_; }

 private:
  ProfileSectionInterface& delegate_;
  std::shared_ptr<SyncView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<SyncController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::sync
