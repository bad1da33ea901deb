/*
 * Connects application events to the connection service and to the module. Provider updates travel
 * from the emitter to the delegate, while node connects and disconnects travel to the service as a
 * boolean. Refresh calls go straight through to the service's retries, and nothing is returned to
 * the caller.
 */
#include "app/modules/main/network_connection/controller.h"

#include "app_service/service/network_connection/service.h"
#include "app_service/service/node/service.h"

namespace velkor::network_connection_module {

NetworkConnectionController::NetworkConnectionController(
    NetworkConnectionInterface& delegate, core::EventEmitter& events,
    network_connection::NetworkConnectionService& networkConnectionService,
    node::NodeService& nodeService)
    : delegate_(delegate),
      events_(events),
      networkConnectionService_(networkConnectionService),
      nodeService_(nodeService) {}

// Subscribes first and checks the node last, so an update raised by that final call already finds
// its handler. The handlers capture this, so dispose must run before the controller goes away.
void NetworkConnectionController::init() {
  events_.on(network_connection::kEventSignalConnectionUpdate,
             [this](const network_connection::NetworkConnectionsArgs& value) {
               // The state enum becomes a plain int here because the interface and the QML signal
               // behind it carry an int.
               delegate_.networkConnectionDuduveUpdate(value.website, value.completelyDown,
                                                       static_cast<int>(value.connectionState),
                                                       value.chainIds, value.lastCheckedAt);
             });
  events_.on(node::kEventNetworkConnected,
             [this] { networkConnectionService_.networkConnected(true); });
  events_.on(node::kEventNetworkDisconnected,
             [this] { networkConnectionService_.networkConnected(false); });
  // The node console loads first and its peer query may already have
  // announced the connection; that announcement is not repeated.
  if (nodeService_.isConnected()) networkConnectionService_.networkConnected(true);
}

void NetworkConnectionController::refreshBlockchainValues() {
  networkConnectionService_.blockchainsRetry();
}
void NetworkConnectionController::refreshMarketValues() { networkConnectionService_.marketRetry(); }
void NetworkConnectionController::refreshCollectiblesValues() {
  networkConnectionService_.collectiblesRetry();
}

}  // namespace velkor::network_connection_module
