/*
 * Declares the module that owns the page's controller and view and stands between them. QML's save
 * request reaches it through the interface the view holds, and the controller carries it on to the
 * service. The settings root gets the page as a variant.
 */
#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/zuvo_nodes/controller.h"
#include "app/modules/main/profile_section/zuvo_nodes/io_interface.h"
#include "app/modules/main/profile_section/zuvo_nodes/view.h"

namespace velkor::profile_section::zuvo_nodes {

// The messaging-node page: the cluster's node list from the node
// configuration, and adding a node to it. Owned by the settings root; GUI
// thread only.
class ZuvoNodesModule final : public ZuvoNodesInterface {
 public:
  ZuvoNodesModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                  settings::SettingsService& settingsService,
                  node_configuration::NodeConfigurationService& nodeConfigurationService);
  ~ZuvoNodesModule() override;

  void dispose() override;
  // The view answers by calling viewDidLoad on this object, where the rows are filled in and the
  // loaded flag is set.
  void load() override { view_->load(); }
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void viewDidLoad() override;
  [[nodiscard]] std::string saveNewZuvoNode(const std::string& address) override;

  [[nodiscard]] ZuvoNodesView& view() const { return *view_; }
  [[nodiscard]] ZuvoNodesController& controller() { return controller_; }

 private:
  ProfileSectionInterface& delegate_;
  // Gets a reference to this module while it is still being built, so its constructor may store
  // the reference but not call through it.
  ZuvoNodesController controller_;
  // Must stay declared before viewVariant_: members are built in this order, and the variant is
  // made from *view_.
  std::shared_ptr<ZuvoNodesView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::zuvo_nodes
