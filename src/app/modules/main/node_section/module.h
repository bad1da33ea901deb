#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/modules/main/node_section/controller.h"
#include "app/modules/main/node_section/io_interface.h"
#include "app/modules/main/node_section/view.h"

namespace velkor::main_module {
class MainInterface;
}

namespace velkor::node_section {

// Ends the process with the code, skipping the shutdown sequence.
using ProcessExit = std::function<void(int code)>;

// The node management console: "nodeModel" for QML. It alone feeds the
// node service's peer list, from which "networkConnected" and
// "networkDisconnected" come. A node option saved successfully ends the
// process. Owned by the main module; GUI thread only.
class NodeSectionModule final : public NodeSectionInterface {
 public:
  NodeSectionModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                    settings::SettingsService& settingsService, node::NodeService& nodeService,
                    node_configuration::NodeConfigurationService& nodeConfigurationService,
                    ProcessExit exit = {}, ReplyEcho echo = replyEchoFromEnvironment());
  ~NodeSectionModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void setPeerSize(int count) override { view_->setPeerSize(count); }
  void setLastMessage(const std::string& text) override { view_->setLastMessage(text); }
  void setStats(const core::Stats& stats) override { view_->setStats(stats); }
  void log(const std::string& line) override { view_->log(line); }
  void viewDidLoad() override;
  [[nodiscard]] std::string sendRPCMessageRaw(const std::string& inputJSON) override {
    return controller_->sendRPCMessageRaw(inputJSON);
  }
  void setBloomFilterMode(bool enabled) override;
  void setBloomLevel(const std::string& level) override;
  void setV2LightMode(bool enabled) override;
  [[nodiscard]] bool getZuvoBloomFilterMode() override {
    return controller_->getZuvoBloomFilterMode();
  }
  [[nodiscard]] bool isV2LightMode() override { return controller_->isV2LightMode(); }
  [[nodiscard]] bool isFullNode() override { return controller_->isFullNode(); }
  [[nodiscard]] int getZuvoVersion() override { return controller_->getZuvoVersion(); }
  [[nodiscard]] std::string getBloomLevel() override { return controller_->getBloomLevel(); }

  [[nodiscard]] NodeSectionView& view() const { return *view_; }

 private:
  void exitWhenSaved(bool saved) const;

  main_module::MainInterface& delegate_;
  std::unique_ptr<NodeSectionController> controller_;
  std::shared_ptr<NodeSectionView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  ProcessExit exit_;
  bool disposed_ = false;
};

}  // namespace velkor::node_section
