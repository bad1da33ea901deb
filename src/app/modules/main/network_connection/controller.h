/*
 * Declares the link between the connection module, the event emitter and two services. The
 * services are only forward-declared, as references are all this header needs. Subscriptions exist
 * from init until dispose.
 */
#pragma once

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/network_connection/io_interface.h"

namespace velkor::network_connection {
class NetworkConnectionService;
}
namespace velkor::node {
class NodeService;
}

namespace velkor::network_connection_module {

// The connection module's road to the connection service and its
// subscriptions; `dispose` drops them.
class NetworkConnectionController {
 public:
  NetworkConnectionController(
      NetworkConnectionInterface& delegate, core::EventEmitter& events,
      network_connection::NetworkConnectionService& networkConnectionService,
      node::NodeService& nodeService);

  void init();
  void dispose() { events_.disconnect(); }
  void refreshBlockchainValues();
  void refreshMarketValues();
  void refreshCollectiblesValues();

 private:
  // Held by reference and not owned, as are both services, so all three must outlive this object.
  NetworkConnectionInterface& delegate_;
  // Both init and dispose must go through this member, since disconnect acts on this emitter
  // object.
  core::UniqueUUIDEventEmitter events_;
  network_connection::NetworkConnectionService& networkConnectionService_;
  node::NodeService& nodeService_;
};

}  // namespace velkor::network_connection_module
