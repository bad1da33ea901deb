#include "app_service/service/node/service.h"

#include <nlohmann/json.hpp>

#include "app_service/service/node_configuration/service.h"
#include "backend/database_block.h"
#include "backend/node/node.h"

namespace velkor::node {

const qml::BridgedType<NodeService>& NodeService::bridgedType() {
  using B = qml::BridgedType<NodeService>;
  static const B type{"Service", qml::QObject::staticMetaObject(), {}, {}, {}};
  return type;
}

NodeService::NodeService(core::EventEmitter& events, settings::SettingsService& settingsService,
                         node_configuration::NodeConfigurationService& nodeConfigurationService)
    : events_(events),
      settingsService_(settingsService),
      nodeConfigurationService_(nodeConfigurationService) {}

void NodeService::peerSummaryChange(const std::vector<std::string>& peers) {
  if (peers.empty() && connected_) {
    connected_ = false;
    events_.emit(kEventNetworkDisconnected);
  }
  if (!peers.empty() && !connected_) {
    connected_ = true;
    events_.emit(kEventNetworkConnected);
  }
  peers_ = peers;
}

std::vector<std::string> NodeService::fetchPeers() const {
  switch (nodeConfigurationService_.getFleet()) {
    case core::Fleet::ZuvoV2Prod:
    case core::Fleet::ZuvoV2Test:
    case core::Fleet::VelkorTest:
    case core::Fleet::VelkorProd:
      return zuvoV2Peers();
    default:
      return adminPeers();
  }
}

// The names of the members that hold something: a peer with protocols.
std::vector<std::string> NodeService::zuvoV2Peers() {
  const backend::Json result = backend::node::zuvoV2Peers().result.value_or(backend::Json());
  std::vector<std::string> peers;
  if (!result.is_object()) return peers;
  for (const auto& [peer, value] : result.items()) {
    if (value.is_structured() && !value.empty()) peers.push_back(peer);
  }
  return peers;
}

// The "enode" of each peer; an element without one counts as no peer.
std::vector<std::string> NodeService::adminPeers() {
  const backend::Json result = backend::node::adminPeers().result.value_or(backend::Json());
  std::vector<std::string> peers;
  if (!result.is_array()) return peers;
  for (const auto& element : result) {
    if (!element.is_object()) continue;
    const auto enode = element.find("enode");
    if (enode == element.end()) continue;
    peers.push_back(enode->is_string() ? enode->get<std::string>() : std::string());
  }
  return peers;
}

std::string NodeService::sendRPCMessageRaw(const std::string& inputJSON) const {
  // The raw road skips the migration block of the wrapped calls; a call in
  // the middle of a migration is answered here instead of reaching the store.
  if (backend::databaseBlockedForMigration()) {
    return nlohmann::ordered_json{
        {"jsonrpc", "2.0"},
        {"id", nullptr},
        {"error",
         {{"code", -32000},
          {"message", "the profile is being migrated; try again when it is done"}}}}
        .dump();
  }
  return backend::node::sendRPCMessageRaw(inputJSON);
}

}  // namespace velkor::node
