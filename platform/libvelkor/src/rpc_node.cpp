// Node, history-node and release methods. The stand-in has no network: its
// one peer is the relay folder, and history requests are answered at once.
#include <chrono>

#include "backend.h"
#include "messenger/messenger.h"
#include "relay/presence.h"
#include "rpc_params.h"
#include "rpc_router.h"
#include "test_controls.h"

namespace velkor::standin {

namespace {

using rpc::param;
using rpc::textParam;

constexpr const char* kMailservers = "mailservers/custom";

// The relay is the messenger's one peer: connected while its mailbox can be used.
Json relayPeers(Backend& b) {
  const std::string chatKey = messenger::storedChatKey(b.db(), b.session().keyUid);
  return presence::peers(chatKey);
}

Json v2Peers(Backend& b, const Json&) { return relayPeers(b); }

Json adminPeers(Backend& b, const Json&) {
  const Json peers = relayPeers(b);
  Json list = Json::array();
  for (auto it = peers.begin(); it != peers.end(); ++it) list.push_back({{"enode", it.key()}});
  return list;
}

Json clientVersion(Backend&, const Json&) { return "VelkorStandIn/v0.1.0"; }

// Nothing newer is published unless a test says so; the answer comes as a
// signal, as a real check finishes later.
Json checkForUpdates(Backend& b, const Json& params) {
  (void)rpc::intParam(params, 0);
  (void)textParam(params, 1);
  const std::string version = textParam(params, 2);
  const TestControls::Release release = TestControls::instance().availableRelease();
  if (!release.version.empty()) {
    b.emitSignal("update.available",
                 Json{{"available", true}, {"version", release.version}, {"url", release.url}});
    return nullptr;
  }
  b.emitSignal("update.available", Json{{"available", false}, {"version", version}, {"url", ""}});
  return nullptr;
}

Json getMailservers(Backend& b, const Json&) {
  return b.data(b.db(), b.session().keyUid, kMailservers).value_or(Json::array());
}

Json addMailserver(Backend& b, const Json& params) {
  const Json& p = param(params, 0);
  if (!p.is_object()) throw ApiError("history node must be an object", rpc::kInvalidParams);
  const Json entry = {{"id", requireText(p, "id")},
                      {"name", requireText(p, "name")},
                      {"address", requireText(p, "address")},
                      {"fleet", requireText(p, "fleet")}};
  if (entry["id"].get<std::string>().empty())
    throw ApiError("history node id is empty", rpc::kInvalidParams);
  Json list = getMailservers(b, Json::array());
  bool replaced = false;
  for (auto& existing : list) {
    if (existing.value("id", "") == entry["id"]) {
      existing = entry;
      replaced = true;
    }
  }
  if (!replaced) list.push_back(entry);
  b.putData(b.db(), b.session().keyUid, kMailservers, list);
  return nullptr;
}

// The chat counts as synced from one day before now.
Json syncChatFromSyncedFrom(Backend& b, const Json& params) {
  const std::string chatId = textParam(params, 0);
  (void)b.session();
  if (chatId.empty()) throw ApiError("chat id is empty", rpc::kInvalidParams);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return now - 24 * 60 * 60;
}

Json fillGaps(Backend& b, const Json& params) {
  (void)textParam(params, 0);
  const Json& ids = param(params, 1);
  if (!ids.is_array()) throw ApiError("message ids must be an array", rpc::kInvalidParams);
  (void)b.session();
  return nullptr;
}

}  // namespace

void addNodeMethods(RpcTable& t) {
  t["zuvoext_peers"] = v2Peers;
  t["admin_peers"] = adminPeers;
  t["web3_clientVersion"] = clientVersion;
  t["updates_check"] = checkForUpdates;
  t["mailservers_getMailservers"] = getMailservers;
  t["mailservers_addMailserver"] = addMailserver;
  t["zuvoext_syncChatFromSyncedFrom"] = syncChatFromSyncedFrom;
  t["zuvoext_fillGaps"] = fillGaps;
}

}  // namespace velkor::standin
