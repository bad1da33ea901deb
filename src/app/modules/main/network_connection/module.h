/*
 * Declares the module that sits between controller and view and implements the interface both of
 * them call. Provider updates come in from the controller and are passed to the view; refresh
 * requests come in from QML through the view and are passed to the controller. Neither side knows
 * the other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/main/network_connection/controller.h"
#include "app/modules/main/network_connection/io_interface.h"
#include "app/modules/main/network_connection/view.h"

namespace velkor::main_module {
class MainInterface;
}

namespace velkor::network_connection_module {

// Whether the wallet's outside providers are reachable:
// "networkConnectionModule" for QML, published from construction. Owned by
// the main module; GUI thread only.
class NetworkConnectionModule final : public NetworkConnectionInterface {
 public:
  NetworkConnectionModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                          network_connection::NetworkConnectionService& service,
                          node::NodeService& nodeService);
  ~NetworkConnectionModule() override;

  void dispose() override;
  void load() override;
  // Stays true after dispose, because nothing resets the flag.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override;
  // Called by the controller for each provider update, with the arguments passed on unchanged.
  void networkConnectionDuduveUpdate(const std::string& website, bool completelyDown,
                                     int connectionState, const std::string& chainIds,
                                     std::int64_t lastCheckedAt) override {
    view_->updateNetworkConnectionDuduve(website, completelyDown, connectionState, chainIds,
                                         lastCheckedAt);
  }
  void refreshBlockchainValues() override { controller_->refreshBlockchainValues(); }
  void refreshMarketValues() override { controller_->refreshMarketValues(); }
  void refreshCollectiblesValues() override { controller_->refreshCollectiblesValues(); }

  [[nodiscard]] NetworkConnectionView& view() const { return *view_; }

 private:
  // Not owned; it must live at least until viewDidLoad has reported to it.
  main_module::MainInterface& delegate_;
  // Declared before viewVariant_, which is built from the object this points to, and members are
  // initialized in declaration order.
  std::shared_ptr<NetworkConnectionView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<NetworkConnectionController> controller_;
  bool moduleLoaded_ = false;
  // Makes dispose run once, whether it is first reached by an explicit call or from the
  // destructor.
  bool disposed_ = false;
};

}  // namespace velkor::network_connection_module
