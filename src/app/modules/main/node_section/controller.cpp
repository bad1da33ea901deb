#include "app/modules/main/node_section/controller.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/node/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"
#include "logging/logger.h"

namespace velkor::node_section {

namespace {

// The topic table has no entry for the console.
const logging::Logger kLog("");

}  // namespace

NodeSectionController::NodeSectionController(
    NodeSectionInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService, node::NodeService& nodeService,
    node_configuration::NodeConfigurationService& nodeConfigurationService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      nodeService_(nodeService),
      nodeConfigurationService_(nodeConfigurationService) {}

void NodeSectionController::init() {
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) {
               delegate_.setLastMessage(std::to_string(signal.blockNumber));
             });
  events_.on(core::signalEvent<core::DiscoverySummarySignal>(core::SignalType::DiscoverySummary),
             [this](const core::DiscoverySummarySignal& signal) { setPeers(signal.enodes); });
  events_.on(core::signalEvent<core::PeerStatsSignal>(core::SignalType::PeerStats),
             [this](const core::PeerStatsSignal& signal) { setPeers(signal.peers); });
  events_.on(core::signalEvent<core::StatsSignal>(core::SignalType::Stats),
             [this](const core::StatsSignal& signal) { delegate_.setStats(signal.stats); });
  // Nothing on this road may log: each line would come back as another.
  events_.on(core::signalEvent<core::LogLineSignal>(core::SignalType::LogLine),
             [this](const core::LogLineSignal& signal) { delegate_.log(signal.content); });
  try {
    setPeers(nodeService_.fetchPeers());
  } catch (const std::exception& e) {
    // The peer signals bring the list later.
    kLog.warn("peers could not be read", {{"error", e.what()}});
  }
}

void NodeSectionController::setPeers(const std::vector<std::string>& peers) {
  nodeService_.peerSummaryChange(peers);
  delegate_.setPeerSize(static_cast<int>(peers.size()));
}

std::string NodeSectionController::sendRPCMessageRaw(const std::string& inputJSON) {
  return nodeService_.sendRPCMessageRaw(inputJSON);
}

bool NodeSectionController::setBloomFilterMode(bool enabled) {
  return nodeConfigurationService_.setBloomFilterMode(enabled);
}

bool NodeSectionController::setBloomLevel(const std::string& level) {
  return nodeConfigurationService_.setBloomLevel(level);
}

bool NodeSectionController::setV2LightMode(bool enabled) {
  return nodeConfigurationService_.setV2LightMode(enabled);
}

bool NodeSectionController::getZuvoBloomFilterMode() const {
  return settingsService_.getZuvoBloomFilterMode();
}

bool NodeSectionController::isV2LightMode() const {
  return nodeConfigurationService_.isV2LightMode();
}

bool NodeSectionController::isFullNode() const { return nodeConfigurationService_.isFullNode(); }

std::string NodeSectionController::getBloomLevel() const {
  return nodeConfigurationService_.getBloomLevel();
}

int NodeSectionController::getZuvoVersion() const {
  switch (nodeConfigurationService_.getFleet()) {
    case core::Fleet::ZuvoV2Prod:
    case core::Fleet::ZuvoV2Test:
    case core::Fleet::VelkorTest:
    case core::Fleet::VelkorProd:
      return 2;
    default:
      return 1;
  }
}

}  // namespace velkor::node_section
