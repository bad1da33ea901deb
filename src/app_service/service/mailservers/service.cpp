#include "app_service/service/mailservers/service.h"

#include <algorithm>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <exception>
#include <map>

#include "app/core/signals/remote_signals/envelope_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/mailservers/async_tasks/mailserver_task_args.h"
#include "app_service/service/mailservers/dto/mailserver.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"
#include "backend/mailservers/mailservers.h"
#include "codecs/lenient_fields.h"
#include "logging/logger.h"

namespace velkor::mailservers {

namespace {

const logging::Logger kLog{"mailservers-service"};
constexpr const char* kTestMailserverName = "Test Mailserver";

std::string dumpReply(const backend::RpcResponse& response) {
  return response.result.value_or(Json()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

const qml::BridgedType<MailserversService>& MailserversService::bridgedType() {
  using B = qml::BridgedType<MailserversService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("mailserverSynced", &MailserversService::mailserverSynced, {"syncInfo"}),
       B::slot("onActiveMailserverResult", &MailserversService::onActiveMailserverResult,
               {"response"})},
      {}};
  return type;
}

MailserversService::MailserversService(
    core::EventEmitter& events, core::ThreadPool& threadpool,
    settings::SettingsService& settingsService,
    node_configuration::NodeConfigurationService& nodeConfigurationService,
    const core::FleetConfiguration& fleetConfiguration, MailserverEnvironment environment)
    : events_(events),
      threadpool_(threadpool),
      settingsService_(settingsService),
      nodeConfigurationService_(nodeConfigurationService),
      fleetConfiguration_(fleetConfiguration),
      environment_(std::move(environment)) {}

void MailserversService::init() {
  doConnect();
  initMailservers();
  fetchMailservers();

  core::Fleet fleet = core::Fleet::Undefined;
  try {
    fleet = nodeConfigurationService_.getFleet();
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return;
  }
  const std::string& testNode = environment_.testPeerEnr;
  if (!testNode.empty() &&
      std::none_of(mailservers_.begin(), mailservers_.end(),
                   [&](const MailserverEntry& entry) { return entry.nodeAddress == testNode; })) {
    mailservers_.push_back({kTestMailserverName, testNode});
    (void)settingsService_.pinMailserver(saveMailserver(kTestMailserverName, testNode), fleet);
  }
  if (!environment_.pinnedMailserver.empty()) {
    (void)settingsService_.pinMailserver(environment_.pinnedMailserver, fleet);
  }
}

void MailserversService::doConnect() {
  using core::SignalType;
  events_.on(core::signalEvent<core::MailserverChangedSignal>(SignalType::MailserverChanged),
             [this](const core::MailserverChangedSignal& signal) {
               auto changed = std::make_shared<ActiveMailserverChangedArgs>();
               changed->nodeAddress = signal.address;
               if (changed->nodeAddress.empty()) {
                 kLog.info("removing active mailserver");
               } else {
                 kLog.info("active mailserver changed", {{"node", changed->nodeAddress}});
               }
               events_.emit(kEventActiveMailserverChanged, changed);
             });
  events_.on(core::signalEvent(SignalType::MailserverAvailable), [this] {
    kLog.info("mailserver available");
    events_.emit(kEventMailserverAvailable);
  });
  events_.on(core::signalEvent(SignalType::MailserverNotWorking), [this] {
    kLog.info("mailserver not working");
    events_.emit(kEventMailserverNotWorking);
  });
  events_.on(
      core::signalEvent<core::HistoryRequestStartedSignal>(SignalType::HistoryRequestStarted),
      [this](const core::HistoryRequestStartedSignal& signal) {
        kLog.info("history request started", {{"numBatches", signal.numBatches}});
        events_.emit(kEventHistoryRequestStarted);
      });
  events_.on(core::signalEvent(SignalType::HistoryRequestCompleted), [this] {
    kLog.info("history request completed");
    events_.emit(kEventHistoryRequestCompleted);
  });
  events_.on(core::signalEvent<core::HistoryRequestFailedSignal>(SignalType::HistoryRequestFailed),
             [](const core::HistoryRequestFailedSignal& signal) {
               kLog.info("history request failed", {{"requestId", signal.requestId},
                                                    {"peerId", signal.peerId},
                                                    {"errorMessage", signal.errorMessage}});
             });
  events_.on(
      core::signalEvent<core::HistoryRequestSuccessSignal>(SignalType::HistoryRequestSuccess),
      [](const core::HistoryRequestSuccessSignal& signal) {
        kLog.info("history request success",
                  {{"requestId", signal.requestId}, {"peerId", signal.peerId}});
      });
}

void MailserversService::initMailservers() {
  try {
    const bool zuvoV2 = nodeConfigurationService_.getZuvoVersion() == 2;
    const core::Fleet fleet = nodeConfigurationService_.getFleet();
    std::map<std::string, std::string> nodes;
    try {
      nodes = fleetConfiguration_.getMailservers(fleet, zuvoV2);
    } catch (const core::FleetNotFoundError&) {
      // A fleet without an entry in the fleets file has no history nodes.
    }
    for (const auto& [name, address] : nodes) {
      kLog.info("initMailservers", {{"name", name}, {"nodeAddress", address}});
      mailservers_.push_back({name, address});
    }
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void MailserversService::fetchMailservers() {
  try {
    const backend::RpcResponse response = backend::mailservers::getMailservers();
    kLog.info("fetch mailservers",
              {{"rpc_proc", "mailservers_getMailservers"}, {"response", dumpReply(response)}});
    const Json result = response.result.value_or(Json());
    if (!result.is_array()) return;
    for (const auto& element : result) {
      const MailserverDto dto = toMailserverDto(element);
      mailservers_.push_back({dto.name, dto.address});
    }
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

std::string MailserversService::saveMailserver(const std::string& name,
                                               const std::string& nodeAddress) {
  try {
    const std::string fleet = nodeConfigurationService_.getFleetAsString();
    const std::string id = boost::uuids::to_string(boost::uuids::random_generator()());
    const backend::RpcResponse response =
        backend::mailservers::saveMailserver(id, name, nodeAddress, fleet);
    kLog.info("save mailserver",
              {{"rpc_proc", "mailservers_addMailserver"}, {"response", dumpReply(response)}});
    return id;
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return "";
  }
}

void MailserversService::enableAutomaticSelection(bool value) {
  if (!value) return;
  try {
    (void)settingsService_.unpinMailserver(nodeConfigurationService_.getFleet());
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void MailserversService::requestMoreMessages(const std::string& chatId) {
  RequestMoreMessagesTaskArg arg;
  arg.chatId = chatId;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "mailserverSynced";
  threadpool_.start(arg, &requestMoreMessagesTask);
}

void MailserversService::fillGaps(const std::string& chatId, const std::string& messageId) {
  FillGapsTaskArg arg;
  arg.chatId = chatId;
  arg.messageIds = {messageId};
  arg.vptr = core::taskReceiver(*this);
  threadpool_.start(arg, &fillGapsTask);
}

void MailserversService::mailserverSynced(const std::string& syncInfo) {
  const Json info = Json::parse(syncInfo, nullptr, false);
  auto args = std::make_shared<MailserverSyncedArgs>();
  if (info.is_object()) {
    if (const auto it = info.find("chatId"); it != info.end() && it->is_string())
      args->chatId = it->get<std::string>();
    if (const auto it = info.find("syncedFrom"); it != info.end())
      args->syncedFrom = codecs::lenientInt(*it);
    if (const auto it = info.find("error"); it != info.end() && it->is_string())
      args->error = it->get<std::string>();
  }
  events_.emit(kEventMailserverSynced, args);
}

void MailserversService::onActiveMailserverResult(const std::string& response) {
  try {
    (void)settingsService_.pinMailserver(response, nodeConfigurationService_.getFleet());
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

}  // namespace velkor::mailservers
