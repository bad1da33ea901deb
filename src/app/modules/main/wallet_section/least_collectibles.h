#pragma once

#include "app/modules/main/wallet_section/least_send_parts.h"

namespace velkor::collectible {
class CollectibleService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::node {
class NodeService;
}
namespace velkor::network_connection {
class NetworkConnectionService;
}

namespace velkor::wallet_section {

// The least collectibles sub-module: loads, reports and keeps the selection
// it was told, until the collectibles grid takes its place.
class CollectiblesModule : public FilteredLeastModule {
 public:
  CollectiblesModule(WalletSectionInterface& delegate, core::EventEmitter& /*events*/,
                     collectible::CollectibleService& /*collectibles*/,
                     wallet_account::WalletAccountService& /*accounts*/,
                     network::NetworkService& /*network*/, node::NodeService& /*node*/,
                     network_connection::NetworkConnectionService& /*connection*/)
      : FilteredLeastModule(delegate, &WalletSectionInterface::collectiblesModuleDidLoad) {}
};

}  // namespace velkor::wallet_section
