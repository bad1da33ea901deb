/*
 * Owns the view, the variant that exposes it to QML and the controller, and is the interface that
 * view and controller both call back into. update() starts a lookup and setData() receives its
 * result. setCurrentNetwork() only stores the network for the next update(), so the page keeps its
 * present content until then.
 */
#pragma once

#include <memory>

#include "app/modules/main/wallet_section/collectibles/current_collectible/controller.h"
#include "app/modules/main/wallet_section/collectibles/current_collectible/view.h"
#include "app/modules/main/wallet_section/collectibles/io_interface.h"

namespace velkor::wallet_section {

// The detail page of one collectible, picked by contract and token id.
// Owned by the collectibles module; GUI thread only.
class CurrentCollectibleModule final : public CurrentCollectibleInterface {
 public:
  CurrentCollectibleModule(CollectiblesInterface& delegate,
                           collectible::CollectibleService& collectibleService);
  ~CurrentCollectibleModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void setCurrentNetwork(const network::NetworkDtoPtr& network) override {
    controller_->setCurrentNetwork(network);
  }
  void update(const std::string& address, const codecs::UInt256& tokenId) override;
  void setData(const collectible::CollectionDto& collection,
               const collectible::CollectibleDto& collectible,
               const network::NetworkDtoPtr& network) override;
  void viewDidLoad() override;

  [[nodiscard]] CurrentCollectibleView& view() const { return *view_; }

 private:
  // Held by reference, so the parent must outlive this module.
  CollectiblesInterface& delegate_;
  std::shared_ptr<CurrentCollectibleView> view_;
  // Wraps *view_, so it is declared after view_ and destroyed before it.
  qml::QVariant viewVariant_;
  std::unique_ptr<CurrentCollectibleController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
