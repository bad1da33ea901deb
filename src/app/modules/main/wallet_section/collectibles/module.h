/*
 * Connects the wallet section, the grid's view and the services behind the controller. The section
 * pushes a selection in through filterChanged, results come in through onFetchStarted,
 * setCollectibles and appendCollectibles, and QML's requests arrive through the view's slots. Load
 * progress goes the other way: the view and the detail module each call back, and the section is
 * told once. The selection fields are the shared state that these calls are checked against.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/collectibles/controller.h"
#include "app/modules/main/wallet_section/collectibles/current_collectible/module.h"
#include "app/modules/main/wallet_section/collectibles/io_interface.h"
#include "app/modules/main/wallet_section/collectibles/view.h"
#include "app/modules/main/wallet_section/io_interface.h"

namespace velkor::wallet_section {

// The collectibles grid of the selected accounts on the collectibles chain,
// page by page as QML scrolls, and the detail page below it. Owned by the
// section module; GUI thread only.
class CollectiblesModule final : public CollectiblesInterface {
 public:
  CollectiblesModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                     collectible::CollectibleService& collectibleService,
                     wallet_account::WalletAccountService& walletAccountService,
                     network::NetworkService& networkService, node::NodeService& nodeService,
                     network_connection::NetworkConnectionService& networkConnectionService);
  ~CollectiblesModule() override;

  void dispose() override;
  void load() override;
  // Turns true once, when the view has called back and the detail module is loaded; dispose() does
  // not reset it.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // chainIds is ignored: the grid's chain comes from the controller's network.
  void filterChanged(const std::vector<std::string>& addresses,
                     const std::vector<std::int64_t>& chainIds) override;
  void fetchOwnedCollectibles() override;
  void onFetchStarted(std::int64_t chainId, const std::string& address) override;
  // Expects one record per selected address, in the order of addresses_, because the two are
  // matched by index.
  void setCollectibles(const std::vector<collectible::CollectiblesDataPtr>& data) override;
  void appendCollectibles(std::int64_t chainId, const std::string& address,
                          const collectible::CollectiblesData& data) override;
  void resetCollectibles() override;
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] bool getHasCollectiblesCache() override;
  void currentCollectibleModuleDidLoad() override { checkIfModuleDidLoad(); }

  // The reference is valid as long as this module lives.
  [[nodiscard]] CollectiblesView& view() const { return *view_; }
  [[nodiscard]] CurrentCollectibleModule& currentCollectibleModule() const {
    return *currentCollectibleModule_;
  }
  // 0 while no network is available.
  [[nodiscard]] std::int64_t chainId() const { return chainId_; }

 private:
  void checkIfModuleDidLoad();
  [[nodiscard]] bool isFilterAddress(const std::string& address) const;
  [[nodiscard]] CollectiblesItem ownedCollectibleToItem(
      const collectible::CollectibleData& entry) const;
  void applyFlags(const collectible::CollectiblesData& data);
  // The records' rows, those of `first` ahead of the others.
  void showRecords(const std::vector<collectible::CollectiblesDataPtr>& data,
                   const std::string& first);

  // Held by reference, so the section must outlive this module.
  WalletSectionInterface& delegate_;
  // Shared ownership, while the view itself keeps only a plain reference back to this module.
  std::shared_ptr<CollectiblesView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<CollectiblesController> controller_;
  bool moduleLoaded_ = false;
  std::int64_t chainId_ = 0;
  // The order matters: it sets the order of the rows and pairs each address with its record.
  std::vector<std::string> addresses_;
  // False until the first filterChanged, which is therefore never taken for a repeat.
  bool shown_ = false;
  // Addresses whose rows the grid shows.
  std::set<std::string> shownAddresses_;
  // Declared after controller_, so it is destroyed before it.
  std::unique_ptr<CurrentCollectibleModule> currentCollectibleModule_;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
