#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}

namespace velkor::mailservers {

struct ActiveMailserverChangedArgs;
struct MailserverSyncedArgs;

inline constexpr core::Event<ActiveMailserverChangedArgs> kEventActiveMailserverChanged{
    "activeMailserverChanged"};
inline constexpr core::Event<core::NoPayload> kEventMailserverAvailable{"mailserverAvailable"};
inline constexpr core::Event<core::NoPayload> kEventMailserverNotWorking{"mailserverNotWorking"};
inline constexpr core::Event<core::NoPayload> kEventHistoryRequestStarted{"historyRequestStarted"};
inline constexpr core::Event<core::NoPayload> kEventHistoryRequestCompleted{
    "historyRequestCompleted"};
inline constexpr core::Event<MailserverSyncedArgs> kEventMailserverSynced{"mailserverSynced"};

struct ActiveMailserverChangedArgs : core::Args {
  std::string nodeAddress;
};

struct MailserverSyncedArgs : core::Args {
  std::string chatId;
  std::int64_t syncedFrom = 0;
  // Not empty when the request failed; syncedFrom is then 0.
  std::string error;
};

// The two process-wide texts the entry reads from the environment at start:
// MAILSERVER (a history node id to pin) and TEST_PEER_ENR (a test node's
// address); unset reads as empty.
struct MailserverEnvironment {
  std::string pinnedMailserver;
  std::string testPeerEnr;
};

// A history node as the settings pages list it.
struct MailserverEntry {
  std::string name;
  std::string nodeAddress;
  friend bool operator==(const MailserverEntry&, const MailserverEntry&) = default;
};

// The history nodes: lists the fleet's, the custom and the test nodes, stores
// custom nodes, pins a node per fleet, asks the backend in the background for
// a chat's older history and for gap filling, and turns the backend's
// history-node signals into events. Created by the app controller before
// login, initialised after the node configuration service; GUI thread only
// except its two task procedures.
class MailserversService : public qml::Bridged<MailserversService> {
 public:
  MailserversService(core::EventEmitter& events, core::ThreadPool& threadpool,
                     settings::SettingsService& settingsService,
                     node_configuration::NodeConfigurationService& nodeConfigurationService,
                     const core::FleetConfiguration& fleetConfiguration,
                     MailserverEnvironment environment);

  [[nodiscard]] static const qml::BridgedType<MailserversService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "mailservers-service"; }

  void init();

  [[nodiscard]] std::vector<MailserverEntry> getAllMailservers() const { return mailservers_; }
  // Stores a custom node for the current fleet; its new id, or "" on failure.
  [[nodiscard]] std::string saveMailserver(const std::string& name, const std::string& nodeAddress);
  void enableAutomaticSelection(bool value);
  void requestMoreMessages(const std::string& chatId);
  void fillGaps(const std::string& chatId, const std::string& messageId);

  // Slots.
  void mailserverSynced(const std::string& syncInfo);
  void onActiveMailserverResult(const std::string& response);

 private:
  void doConnect();
  void initMailservers();
  void fetchMailservers();

  std::vector<MailserverEntry> mailservers_;
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
  const core::FleetConfiguration& fleetConfiguration_;
  MailserverEnvironment environment_;
};

}  // namespace velkor::mailservers
