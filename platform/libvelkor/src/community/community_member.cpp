// A profile's side of its communities: descriptions, declines and channel
// history that arrive signed with a community's key.
#include <map>
#include <set>

#include "activity_center_store.h"
#include "backend.h"
#include "community/community_holdings.h"
#include "community/community_permissions.h"
#include "community/community_relay.h"
#include "community/community_view.h"
#include "messenger/activity_notify.h"
#include "messenger/messenger.h"
#include "relay/envelope_limits.h"
#include "relay/relay_folder.h"
#include "velkor_keys/bytes.h"

namespace velkor::standin::community {

namespace {

using messenger::Refusal;

const Json& object(const Json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_object())
    throw Refusal(std::string("envelope lacks \"") + key + "\"");
  return *it;
}
std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_string())
    throw Refusal(std::string("envelope lacks \"") + key + "\"");
  return it->get<std::string>();
}

// The community an envelope speaks for: named in its body and matching the
// key that signed it.
std::string speaksFor(const relay::Envelope& e, const std::string& named) {
  if (communityIdOf(e.from) != named)
    throw Refusal("a community envelope not signed by its community");
  return named;
}

// The description as far as this side relies on it: its id is the signer's.
void checkDescription(const Json& d) {
  if (!d.is_object()) throw Refusal("a community description is no object");
  for (const char* key : {"members", "chats", "categories"}) (void)object(d, key);
  if (!d.contains("clock") || !d["clock"].is_number_integer())
    throw Refusal("a community description has no clock");
  // A channel's chat id is the community's id and the channel's key: with
  // an empty key it is the community's own, which no chat answers to.
  if (d["chats"].contains("")) throw Refusal("a community description has a channel without id");
  // The app knows a category by its "category_id" (else "id"): two of one
  // id, or one without, would be one category on the screens.
  std::set<std::string> categoryIds;
  for (const auto& [key, category] : d["categories"].items()) {
    std::string id = key;
    for (const char* member : {"id", "category_id"})
      if (category.is_object() && category.contains(member) && category[member].is_string())
        id = category[member].get<std::string>();
    if (id.empty()) throw Refusal("a community description has a category without id");
    if (!categoryIds.insert(id).second)
      throw Refusal("a community description has two categories of one id");
  }
}

// Takes a description signed by community `id`, checked by the caller.
Signals takeDescription(messenger::Messenger& m, const std::string& id, const Json& d) {
  CommunityStore store(m.backend().db(), m.profile().keyUid);
  const std::string& me = m.profile().chatKey;
  auto stored = store.find(id);
  if (stored && stored->controlNode) return {};
  if (stored &&
      stored->description.value("clock", std::int64_t{0}) >= d["clock"].get<std::int64_t>())
    return {};  // an older or repeated description
  Record record = stored.value_or(Record{});
  record.id = id;
  const bool wasJoined = stored && stored->joined && isMember(stored->description, me);
  record.description = d;
  Json event = Json::object();
  const bool member = isMember(d, me);
  // Left: a description sent before the control node applied the leave still
  // lists this profile; only a new request to join admits it again.
  const bool stale = stored && stored->left && store.requests(id, true, kPending).empty();
  if (member && !wasJoined && !stale) {
    // Admitted: the own requests for it are answered.
    Json answered = Json::array();
    for (auto q : store.requests(id, true, kPending)) {
      q.state = kAccepted;
      store.saveRequest(q);
      answered.push_back(requestJson(q));
    }
    if (!answered.empty()) event["requestsToJoinCommunity"] = answered;
    record.joined = true;
    record.spectated = false;
    record.left = false;
  } else if (!member) {
    record.joined = false;  // removed or banned
  }
  if (member && !wasJoined && stale) record.joined = false;
  store.save(record);
  const ChannelSync sync = syncChannels(m.store(), record);
  event["communities"] = Json::array({communityJson(record, me)});
  event["chats"] = sync.chats;
  event["removedChats"] = sync.removedChats;
  return {{"messages.new", std::move(event)}};
}

Signals applyDescription(messenger::Messenger& m, const relay::Envelope& e) {
  const Json& d = object(e.body, "community");
  checkDescription(d);
  return takeDescription(m, speaksFor(e, text(d, "id")), d);
}

Signals applyDecline(messenger::Messenger& m, const relay::Envelope& e) {
  const std::string id = speaksFor(e, text(e.body, "communityId"));
  CommunityStore store(m.backend().db(), m.profile().keyUid);
  auto q = store.request(text(e.body, "requestId"));
  if (!q || !q->mine || q->communityId != id) throw Refusal("a decline of an unknown request");
  if (q->state != kPending) return {};
  q->state = kDeclined;
  store.saveRequest(*q);
  Json event = {{"requestsToJoinCommunity", Json::array({requestJson(*q)})}};
  if (auto record = store.find(id)) {
    record->requestedToJoinAt = 0;
    store.save(*record);
    event["communities"] = Json::array({communityJson(*record, m.profile().chatKey)});
  }
  return {{"messages.new", std::move(event)}};
}

Signals applyHistory(messenger::Messenger& m, const relay::Envelope& e) {
  const std::string id = speaksFor(e, text(e.body, "communityId"));
  const auto record = CommunityStore(m.backend().db(), m.profile().keyUid).find(id);
  if (!record || !record->joined || !isMember(record->description, m.profile().chatKey))
    throw Refusal("history of a community this profile has not joined");
  const auto it = e.body.find("messages");
  if (it == e.body.end() || !it->is_array()) throw Refusal("envelope lacks \"messages\"");
  auto& store = m.store();
  Json messages = Json::array();
  std::map<std::string, messenger::Chat> touched;
  for (const auto& entry : *it) {
    if (!entry.is_object()) throw Refusal("a history entry is no object");
    const std::string chatId = channelChatId(id, text(entry, "chatId"));
    auto chat = touched.contains(chatId) ? std::optional(touched[chatId]) : store.chat(chatId);
    if (!chat || chat->type != messenger::kCommunityChat) continue;
    const Json& body = object(entry, "message");
    messenger::Message msg;
    msg.id = text(body, "id");
    if (msg.id.size() != 66 || !keys::fromHex(msg.id))
      throw Refusal("a history message has a malformed id");
    if (store.message(msg.id)) continue;
    const auto from = messenger::canonicalKey(text(entry, "from"));
    if (!from) throw Refusal("a history message names no sender key");
    msg.chatId = chatId;
    msg.from = *from;
    msg.clock = messenger::clampedClock(std::max<std::int64_t>(0, intMember(body, "clock")));
    msg.timestamp = messenger::clampedTime(std::max<std::int64_t>(0, intMember(body, "timestamp")));
    msg.text = text(body, "text");
    msg.contentType = messenger::kText;
    msg.messageType = 3;
    msg.responseTo = body.value("responseTo", "");
    msg.seen = true;
    store.insertMessage(msg);
    store.noteMessage(*chat, msg);
    touched[chatId] = *chat;
    messages.push_back(store.messageJson(msg));
  }
  Json chats = Json::array();
  for (auto& [chatId, chat] : touched) {
    store.saveChat(chat);
    chats.push_back(store.chatJson(chat));
  }
  const Json ids = {{"communityId", id}};
  Signals out{{"community.importingHistoryArchiveMessages", ids}};
  if (!messages.empty())
    out.push_back(
        {"messages.new", {{"messages", std::move(messages)}, {"chats", std::move(chats)}}});
  out.push_back({"community.downloadingHistoryArchivesFinished", ids});
  return out;
}

}  // namespace

Signals applyFromCommunity(messenger::Messenger& m, const relay::Envelope& e) {
  if (e.kind == "communityDescription") return applyDescription(m, e);
  if (e.kind == "communityRequestDeclined") return applyDecline(m, e);
  if (e.kind == "communityHistory") return applyHistory(m, e);
  throw Refusal("community envelope of an unknown kind");
}

void followSpectated(messenger::Messenger& m) {
  for (const std::string& id :
       CommunityStore(m.backend().db(), m.profile().keyUid).spectatedIds()) {
    // Read and checked as a spectator's first look reads it.
    const auto published = readPublishedDescription(id);
    if (!published) continue;
    Signals signals;
    try {
      Transaction tx(m.backend().db());
      signals = takeDescription(m, id, *published);
      tx.commit();
    } catch (const std::exception& ex) {
      messenger::warn("ignored the published description of community " + id + ": " + ex.what());
      continue;
    }
    for (const auto& [type, event] : signals) m.backend().emitSignal(type, event);
  }
}

Json applyInvitation(messenger::Messenger& m, const relay::Envelope& e) {
  const std::string named = text(e.body, "communityId");
  const auto id = communityIdOf(named);
  if (!id || *id != named) throw Refusal("an invitation names no community");
  CommunityStore store(m.backend().db(), m.profile().keyUid);
  Json event = Json::object();
  if (!store.find(*id)) {
    if (const auto d = readPublishedDescription(*id)) {
      Record r;
      r.id = *id;
      r.description = *d;
      store.save(r);
      event["communities"] = Json::array({communityJson(r, m.profile().chatKey)});
    }
  }
  messenger::notifyActivity(m.backend(), event,
                            {{"id", e.id},
                             {"type", activity_center::kCommunityInvitation},
                             {"communityId", *id},
                             {"author", e.from},
                             {"timestamp", messenger::nowMillis()}});
  return event;
}

bool mayPost(messenger::Messenger& m, const std::string& chatId, const std::string& from) {
  if (chatId.size() <= kCommunityIdLength) return false;
  const auto record = CommunityStore(m.backend().db(), m.profile().keyUid)
                          .find(chatId.substr(0, kCommunityIdLength));
  if (!record) return false;
  const Json& d = record->description;
  if (!channelIsGated(d, chatId) || canManage(d, from)) return true;
  std::vector<std::string> accounts;
  std::vector<std::string> ensNames;
  if (from == m.profile().chatKey) {
    auto own = ownAccounts(m.backend().db(), m.profile().keyUid);
    accounts = std::move(own.accounts);
    ensNames = std::move(own.ensNames);
  } else if (const auto members = d.find("members"); members != d.end() && members->is_object()) {
    if (const auto entry = members->find(from); entry != members->end() && entry->is_object())
      accounts = accountList(entry->value("accounts", Json::array()));
  }
  const Json answer = checkChannel(d, chatId, readHoldings(from, accounts, ensNames, d));
  return answer["viewAndPostPermissions"].value("satisfied", false);
}

bool mayPin(messenger::Messenger& m, const std::string& chatId, const std::string& from) {
  if (chatId.size() <= kCommunityIdLength) return false;
  const auto record = CommunityStore(m.backend().db(), m.profile().keyUid)
                          .find(chatId.substr(0, kCommunityIdLength));
  if (!record) return false;
  const Json& d = record->description;
  if (canManage(d, from)) return true;
  const auto settings = d.find("adminSettings");
  if (settings == d.end() || !settings->is_object()) return false;
  const auto everyone = settings->find("pinMessageAllMembersEnabled");
  return everyone != settings->end() && everyone->is_boolean() && everyone->get<bool>();
}

std::optional<Json> readPublishedDescription(const std::string& communityId) {
  std::optional<std::string> filed;
  try {
    filed = relay::publishedDescription(communityId);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!filed) return std::nullopt;
  try {
    relay::Envelope e = relay::open(*filed);
    if (e.kind != "communityDescription" || communityIdOf(e.from) != communityId)
      throw Refusal("a description filed under another community");
    if (const auto found = relay::oversize(e)) throw Refusal(relay::refusal(*found));
    relay::keepNamedFields(e);
    const Json& d = object(e.body, "community");
    checkDescription(d);
    if (text(d, "id") != communityId) throw Refusal("a description of another community");
    return d;
  } catch (const std::exception& ex) {
    messenger::warn("ignored the published description of community " + communityId + ": " +
                    ex.what());
    return std::nullopt;
  }
}

}  // namespace velkor::standin::community
