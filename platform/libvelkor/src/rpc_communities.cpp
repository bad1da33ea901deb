// Communities of the logged-in profile: creating one (this profile becomes
// its control node), the reads of the community screens, requests to join on
// both sides, moderation, channels and categories. Every change is signed by
// the control node and reaches the members through the relay.
#include <algorithm>

#include "activity_center_store.h"
#include "backend.h"
#include "community/community_holdings.h"
#include "community/community_permissions.h"
#include "community/community_relay.h"
#include "community/community_store.h"
#include "community/community_view.h"
#include "key_manager.h"
#include "messenger/activity_notify.h"
#include "messenger/messenger.h"
#include "rpc_community_session.h"
#include "rpc_params.h"
#include "rpc_router.h"
#include "unlocked_key.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin {

namespace {

using community::CommunityStore;
using community::ControlNode;
using community::Record;
using community::Request;
using community_rpc::communityIdParam;
using community_rpc::field;
using community_rpc::flagField;
using community_rpc::memberKeyParam;
using community_rpc::optionalField;
using community_rpc::Session;
using messenger::Messenger;
using rpc::param;
using rpc::textParam;

// Tags a community can carry, with their emoji.
const Json& tagCatalogue() {
  // Each element is a pair that begins with a text, which makes the JSON library build an object
  // with tag names as keys rather than a list. The table is built on the first call and shared
  // afterwards.
  static const Json tags = {{"Art", "🎨"},           {"Blockchain", "🔗"}, {"Books", "📚"},
                            {"Culture", "🏛️"}, {"DeFi", "📈"},       {"Education", "🎓"},
                            {"Gaming", "🎮"},        {"Music", "🎵"},      {"News", "🗞️"},
                            {"NFT", "🖼️"},     {"Privacy", "👻"},    {"Sports", "⚽"},
                            {"Technology", "💻"}};
  return tags;
}

// --- channel and category order -------------------------------------------

Json& channels(Record& r) { return r.description["chats"]; }
// Gives a reference into the record, so writes through it change the description that is later
// published. A missing key would be created as null.
Json& categories(Record& r) { return r.description["categories"]; }

// Channel ids of a category (empty text: outside any) by position.
std::vector<std::string> channelsIn(Record& r, const std::string& categoryId) {
  // The position stands first in the pair so that sorting goes by position. Channels with equal
  // positions fall into the order of their ids, which keeps the result the same from call to call.
  std::vector<std::pair<std::int64_t, std::string>> found;
  for (const auto& [uuid, c] : channels(r).items())
    if (c.value("categoryID", "") == categoryId) found.emplace_back(c.value("position", 0), uuid);
  std::stable_sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

// Sets the category and positions 0.. of the channels in `order`; answers the
// "chatsModified" entries of the channels whose place changed.
Json placeChannels(Record& r, const std::string& categoryId,
                   const std::vector<std::string>& order) {
  // Touches only the channels named in the order. For positions without gaps or repeats the caller
  // must pass the complete list of the category.
  Json modified = Json::object();
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The ids must exist already: operator[] would create an entry for an unknown one.
    Json& c = channels(r)[order[i]];
    const auto position = static_cast<std::int64_t>(i);
    // After the channel at position 1 of three is removed, the first keeps 0 and is skipped, while
    // the last goes from 2 to 1 and is reported. The default of -1 makes a channel without a
    // position count as changed.
    if (c.value("categoryID", "") == categoryId && c.value("position", -1) == position) continue;
    c["categoryID"] = categoryId;
    c["position"] = position;
    modified[order[i]] = {{"CategoryModified", categoryId}, {"PositionModified", position}};
  }
  return modified;
}

// Sorts as channelsIn does: by position, then by id.
std::vector<std::string> categoryOrder(Record& r) {
  std::vector<std::pair<std::int64_t, std::string>> found;
  for (const auto& [id, c] : categories(r).items()) found.emplace_back(c.value("position", 0), id);
  std::stable_sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

// Expects the complete order, as placeChannels does, but reports no changes.
void placeCategories(Record& r, const std::vector<std::string>& order) {
  for (std::size_t i = 0; i < order.size(); ++i)
    categories(r)[order[i]]["position"] = static_cast<std::int64_t>(i);
}

// Callers use the returned uuid as the key into the channels; an id that yields none and one the
// community does not hold give the same error.
std::string requireChannel(Record& r, const std::string& chatId) {
  const std::string uuid = community::channelUuid(r.id, chatId);
  if (uuid.empty() || !channels(r).contains(uuid)) throw ApiError("channel not found: " + chatId);
  return uuid;
}

void requireCategory(Record& r, const std::string& categoryId) {
  // An empty id passes, since it stands for the place outside any category. Callers that need a
  // real category go through existingCategory.
  if (!categoryId.empty() && !categories(r).contains(categoryId))
    throw ApiError("category not found: " + categoryId);
}

// The "categoryId" of a request that names one of the community's
// categories; an empty or unknown one is refused.
std::string existingCategory(Record& r, const Json& spec) {
  const std::string id = field(spec, "categoryId");
  if (id.empty()) throw ApiError("category not found: " + id);
  requireCategory(r, id);
  return id;
}

// The id is taken out first, so the position counts in the list without it: moving a to 2 in [a,
// b, c] gives [b, c, a]. Positions out of range are clamped, -1 to the front and 99 to the end. An
// id that was not in the list is simply inserted.
void insertAt(std::vector<std::string>& order, const std::string& id, std::int64_t position) {
  order.erase(std::remove(order.begin(), order.end(), id), order.end());
  const auto at = std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(order.size()));
  order.insert(order.begin() + at, id);
}

// On a key both sides hold, the entry of b wins, so the later change must be passed second.
Json mergeModified(Json a, const Json& b) {
  for (const auto& [k, v] : b.items()) a[k] = v;
  return a;
}

// Takes the channel by value and overwrites its descriptive fields. Keys not set here, such as id,
// position and categoryID, come through unchanged, which is what lets editChannel pass in the
// existing channel.
Json channelIdentity(const Json& spec, Json channel) {
  const Json identity = spec.value("identity", Json::object());
  const std::string name = optionalField(identity, "display_name");
  if (name.empty()) throw ApiError("a channel needs a name", rpc::kInvalidParams);
  channel["name"] = name;
  channel["description"] = optionalField(identity, "description");
  channel["emoji"] = optionalField(identity, "emoji");
  channel["color"] = optionalField(identity, "color");
  // The default also applies to an edit: a request without "permissions" gets access 1, not the
  // channel's former value.
  channel["permissions"] = spec.value("permissions", Json{{"access", 1}});
  return channel;
}

// --- creating and reading ---------------------------------------------------

keys::Bytes newCommunityKey() {
  // Not every 32-byte value is a valid private key, so new ones are drawn until one passes.
  while (true) {
    const auto bytes = secret_box::randomBytes(32);
    keys::Bytes key(bytes.begin(), bytes.end());
    if (keys::isValidPrivateKey(key)) return key;
  }
}

Json createCommunity(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  const std::string name = field(spec, "name");
  if (name.empty()) throw ApiError("a community needs a name", rpc::kInvalidParams);
  keys::Bytes key = newCommunityKey();
  Record r;
  // The id is derived from the public key, so key and community belong together from here on. The
  // result is dereferenced without a test because the key was just checked as valid.
  r.id = *community::communityIdOf(keys::publicKeyHex(key));
  r.joined = true;
  r.historyArchiveSupportEnabled = flagField(spec, "historyArchiveSupportEnabled");
  const std::string general = newUuid();
  // The first description has clock 0, the caller as sole member with the owner role, and one
  // channel, "general", at position 0 outside any category.
  r.description = {
      {"id", r.id},
      {"clock", 0},
      {"name", name},
      {"description", optionalField(spec, "description")},
      {"introMessage", optionalField(spec, "introMessage")},
      {"outroMessage", optionalField(spec, "outroMessage")},
      {"color", optionalField(spec, "color")},
      {"tags", spec.value("tags", Json::array())},
      {"images", Json::object()},
      {"permissions", {{"access", spec.value("Membership", 1)}, {"ens_only", false}}},
      {"members", {{s.me, {{"roles", Json::array({community::kOwner})}}}}},
      {"categories", Json::object()},
      {"chats",
       {{general,
         {{"id", general},
          {"name", "general"},
          {"description", ""},
          {"emoji", ""},
          {"color", optionalField(spec, "color")},
          {"position", 0},
          {"categoryID", ""},
          {"permissions", {{"access", 1}}}}}}},
      {"banList", Json::array()},
      {"adminSettings",
       {{"pinMessageAllMembersEnabled", flagField(spec, "pinMessageAllMembersEnabled")}}},
      {"tokenPermissions", Json::object()},
      {"communityTokensMetadata", Json::array()}};
  // Tags of the wrong type are replaced by an empty list instead of failing the request.
  if (!r.description["tags"].is_array()) r.description["tags"] = Json::array();
  // Checked before anything is stored, so a community over the caps leaves no trace.
  community::requireWithinCaps(r.description);
  {
    // The record and its private key are saved in one transaction, as this profile cannot act as
    // control node with just one of them.
    Transaction tx(b.db());
    s.store.save(r);
    s.store.saveKey(r.id, key, b.session().dataKey);
    // The key has been stored by now; this copy is cleared and must not be used below.
    keys::wipe(key);
    r.controlNode = true;
    tx.commit();
  }
  // Publishing comes after the commit, so the record and key are already stored when the
  // description goes out.
  const Json sync = ControlNode(s.m).publish(r);
  Json out = s.reply(r);
  out["chats"] = sync["chats"];
  return out;
}

Json communities(Backend& b, const Json&) {
  Session s(b);
  Json out = Json::array();
  for (const auto& r : s.store.all()) {
    // One community that does not read costs only itself.
    try {
      out.push_back(s.view(r));
    } catch (const std::exception& ex) {
      messenger::warn("left out community " + r.id + ": " + ex.what());
    }
  }
  return out;
}

Json communitiesSettings(Backend& b, const Json&) {
  Session s(b);
  Json out = Json::array();
  for (const auto& r : s.store.all()) out.push_back(community::settingsJson(r));
  return out;
}

Json myPendingRequests(Backend& b, const Json&) {
  Session s(b);
  Json out = Json::array();
  for (const auto& q : s.store.myRequests(community::kPending))
    out.push_back(community::requestJson(q));
  return out;
}

// A community this profile controls is answered from its own record, without looking for a
// published description. For any other, the answer is null when no description can be read, even
// if an older one is stored.
Json requestCommunityInfo(Backend& b, const Json& params) {
  Session s(b);
  const std::string id = communityIdParam(textParam(params, 0));
  auto stored = s.store.find(id);
  if (!stored || !stored->controlNode) {
    const auto published = community::readPublishedDescription(id);
    if (!published) return nullptr;
    const auto clock = published->value("clock", std::int64_t{0});
    // Only a higher clock replaces what is stored: with 7 stored, a published 7 is ignored and 8
    // is taken.
    if (!stored || stored->description.value("clock", std::int64_t{0}) < clock) {
      // Starts from the stored record where there is one, so its other fields survive and just the
      // description is exchanged.
      Record r = stored.value_or(Record{});
      r.id = id;
      r.description = *published;
      s.store.save(r);
      stored = r;
    }
  }
  Json found = s.view(*stored);
  // The same view goes out as a signal and as the reply.
  b.emitSignal("community.found", found);
  return found;
}

// --- requests to join ---------------------------------------------------------

// Throws unless `password` unlocks the key of one of `accounts`.
void requireUnlocked(Backend& b, const std::vector<std::string>& accounts,
                     const std::string& password) {
  if (password.empty()) throw ApiError("revealing the accounts needs the password");
  // This text is reported when the account list is empty; otherwise the error of the last account
  // tried replaces it.
  std::string why = "this profile holds no key for its accounts";
  for (const auto& account : accounts) {
    try {
      // Constructing the key is the test: it throws when the password does not fit. One success is
      // enough, and the key is destroyed on return. Exceptions other than ApiError are not caught
      // here.
      const UnlockedKey key(b, account, password);
      return;
    } catch (const ApiError& e) {
      why = e.what();
    }
  }
  throw ApiError(why);
}

// Works in a fixed order: bring the description up to date, refuse members and banned users, reuse
// or send a request, then save the record.
Json requestToJoin(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  const std::string id = communityIdParam(field(spec, "communityId"));
  auto record = s.store.find(id);
  // The latest description decides, a ban included.
  if (const auto published = community::readPublishedDescription(id);
      published &&
      (!record || (!record->controlNode && record->description.value("clock", std::int64_t{0}) <
                                               published->value("clock", std::int64_t{0})))) {
    // The newer description is held in memory until the save near the end, so a refusal on the way
    // leaves the stored record as it was.
    if (!record) record = Record{};
    record->id = id;
    record->description = *published;
  }
  if (!record) throw ApiError("community not found: " + id);
  if (community::isMember(record->description, s.me))
    throw ApiError("already a member of this community");
  if (community::isBanned(record->description, s.me)) throw ApiError("banned from this community");
  Json reply = Json::object();
  Json requests = Json::array();
  // A request that is still pending is answered again instead of sending a second one, so asking
  // twice is harmless.
  for (const auto& q : s.store.requests(id, true, community::kPending))
    requests.push_back(community::requestJson(q));
  if (requests.empty()) {
    Request q;
    q.id = relay::newId();
    q.communityId = id;
    q.publicKey = s.me;
    q.clock = messenger::nowMillis();
    q.ensName = optionalField(spec, "ensName");
    q.mine = true;
    Json body = {{"communityId", id}, {"requestId", q.id}, {"ensName", q.ensName}};
    // Gated: only a holder asks, and the control node learns where to look.
    if (community::joinIsGated(record->description)) {
      // Holdings are read from this profile's own accounts and names and measured against the
      // description chosen above, not against an older one.
      const auto own = community::ownAccounts(b.db(), b.session().keyUid);
      const auto holdings =
          community::readHoldings(s.me, own.accounts, own.ensNames, record->description);
      if (!community::checkToJoin(record->description, holdings)["satisfied"].get<bool>())
        throw ApiError("has no permission to join");
      // The accounts the request reveals are its owner's to reveal: the
      // password that unlocks their keys signs for them.
      requireUnlocked(b, own.accounts, optionalField(spec, "password"));
      // Addresses go into the message only when joining is gated; otherwise the control node is
      // told none.
      body["addresses"] = own.accounts;
    }
    // Sent before it is stored: if sending fails, no pending request remains to block the next
    // attempt.
    if (!s.m.postTo(community::communityKeyHex(id), "communityRequest", std::move(body)))
      throw ApiError("the request to join could not be sent");
    s.store.saveRequest(q);
    record->requestedToJoinAt = q.clock;
    requests.push_back(community::requestJson(q));
  }
  // Runs for a reused request too, so a newer description picked up above is kept.
  s.store.save(*record);
  reply["requestsToJoinCommunity"] = requests;
  reply["communities"] = Json::array({s.view(*record)});
  // Answered by asking: its invitations are read.
  reply["activityCenterNotifications"] = activity_center::markInvitationsRead(b, id);
  return reply;
}

// The mine flag separates requests this profile sent from those it received. An id of the wrong
// kind gets the same error as an unknown one.
Request requestById(Session& s, const Json& params, bool mine) {
  const std::string id = field(param(params, 0), "id");
  const auto q = s.store.request(id);
  if (!q || q->mine != mine) throw ApiError("request to join not found: " + id);
  return *q;
}

Json cancelRequest(Backend& b, const Json& params) {
  Session s(b);
  Request q = requestById(s, params, true);
  if (q.state != community::kPending) throw ApiError("the request is no longer pending");
  (void)s.m.postTo(community::communityKeyHex(q.communityId), "communityCancel",
                   {{"communityId", q.communityId}, {"requestId", q.id}});
  // The outcome of the message above is not looked at, so the request ends as canceled here even
  // when the control node could not be told.
  q.state = community::kCanceled;
  s.store.saveRequest(q);
  Json reply = {{"requestsToJoinCommunity", Json::array({community::requestJson(q)})}};
  // The community may no longer be stored; the reply then has no "communities" entry.
  if (auto r = s.store.find(q.communityId)) {
    r->requestedToJoinAt = 0;
    s.store.save(*r);
    reply["communities"] = Json::array({s.view(*r)});
  }
  return reply;
}

Json membershipNotice(const Request& q, int state) {
  // The notice carries the request's own id, so accepting a request that was declined earlier
  // produces a notice under the same id. It is marked as read from the start.
  return Json{{"id", q.id},
              {"type", activity_center::kCommunityMembershipRequest},
              {"communityId", q.communityId},
              {"membershipDuduve", state},
              {"author", q.publicKey},
              {"read", true},
              {"timestamp", messenger::nowMillis()}};
}

Json acceptRequest(Backend& b, const Json& params) {
  Session s(b);
  Request q = requestById(s, params, false);
  Record r = s.managed(q.communityId);
  // A declined request can still be accepted later; accepted and canceled ones cannot.
  if (q.state != community::kPending && q.state != community::kDeclined)
    throw ApiError("the request is no longer pending");
  // The ban is checked again at this point, since it may have been set after the request came in.
  if (community::isBanned(r.description, q.publicKey)) throw ApiError("a banned user cannot join");
  Json entry = {{"roles", Json::array()}};
  // The accounts the member revealed: the members check its posts against them.
  if (const auto accounts = s.store.requestAccounts(q.id); !accounts.empty())
    entry["accounts"] = accounts;
  // Members are keyed by public key, so accepting someone already listed replaces the entry
  // instead of adding a second.
  r.description["members"][q.publicKey] = std::move(entry);
  // Comes before the first save, so a community that is full leaves the request in its former
  // state.
  community::requireWithinCaps(r.description);
  q.state = community::kAccepted;
  s.store.saveRequest(q);
  ControlNode node(s.m);
  // The description naming the new member is published first, and the channel history is sent to
  // that member after it.
  const Json sync = node.publish(r);
  node.sendHistory(r, q.publicKey);
  Json reply = s.reply(r);
  reply["requestsToJoinCommunity"] = Json::array({community::requestJson(q)});
  reply["chats"] = sync["chats"];
  messenger::notifyActivity(b, reply, membershipNotice(q, activity_center::kAccepted));
  return reply;
}

Json declineRequest(Backend& b, const Json& params) {
  Session s(b);
  Request q = requestById(s, params, false);
  Record r = s.managed(q.communityId);
  // Stricter than accepting: only a pending request can be declined.
  if (q.state != community::kPending) throw ApiError("the request is no longer pending");
  q.state = community::kDeclined;
  s.store.saveRequest(q);
  // Membership has not changed, so no description is published; just the requester is told.
  ControlNode(s.m).notify(r, q.publicKey, "communityRequestDeclined",
                          {{"communityId", r.id}, {"requestId", q.id}});
  Json reply = s.reply(r);
  reply["requestsToJoinCommunity"] = Json::array({community::requestJson(q)});
  messenger::notifyActivity(b, reply, membershipNotice(q, activity_center::kDeclined));
  return reply;
}

// Builds one handler per state. The state is captured by value because the handler outlives this
// call.
RpcHandler requestsInState(std::int64_t state) {
  return [state](Backend& b, const Json& params) -> Json {
    Session s(b);
    const Record r = s.store.require(communityIdParam(textParam(params, 0)));
    if (!community::canManage(r.description, s.me))
      throw ApiError("only the owner or an admin may read the requests to join");
    Json out = Json::array();
    // The false asks for requests received from others, not those this profile sent.
    for (const auto& q : s.store.requests(r.id, false, state))
      out.push_back(community::requestJson(q));
    return out;
  };
}

// --- moderation -----------------------------------------------------------------

Json removeMember(Session& s, Record& r, const std::string& key, bool ban) {
  // Shared by removal and ban. The owner and the caller are refused as targets before the record
  // is touched.
  if (community::roleOf(r.description, key) == community::kOwner)
    throw ApiError("the owner cannot be removed from the community");
  if (key == s.me) throw ApiError("one cannot remove oneself");
  const bool wasMember = community::isMember(r.description, key);
  // Someone who is not a member can be banned ahead of time, but not removed.
  if (!wasMember && !ban) throw ApiError("not a member of the community");
  r.description["members"].erase(key);
  // The test keeps the ban list free of duplicates when the same user is banned twice.
  if (ban && !community::isBanned(r.description, key)) r.description["banList"].push_back(key);
  // The removed key is handed to publish only if it was a member; banning an outsider passes an
  // empty list.
  const Json sync = ControlNode(s.m).publish(
      r, wasMember ? std::vector<std::string>{key} : std::vector<std::string>{});
  Json reply = s.reply(r);
  reply["chats"] = sync["chats"];
  return reply;
}

Json removeUser(Backend& b, const Json& params) {
  Session s(b);
  Record r = s.managed(textParam(params, 0));
  return removeMember(s, r, memberKeyParam(textParam(params, 1)), false);
}

Json banUser(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  return removeMember(s, r, memberKeyParam(field(spec, "user")), true);
}

Json unbanUser(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string key = memberKeyParam(field(spec, "user"));
  if (!community::isBanned(r.description, key)) throw ApiError("the user is not banned");
  Json& list = r.description["banList"];
  // The elements are JSON values, so the key is wrapped in one to be compared with them.
  list.erase(std::remove(list.begin(), list.end(), Json(key)), list.end());
  (void)ControlNode(s.m).publish(r);
  return s.reply(r);
}

// --- channels -------------------------------------------------------------------

Json channelReply(Session& s, const Record& r, const std::string& uuid) {
  // Handlers call this after publishing. "chats" is set to an empty list first, so it is present
  // even when the store has no chat for the channel.
  Json reply = s.reply(r);
  reply["chats"] = Json::array();
  if (const auto chat = s.m.store().chat(community::channelChatId(r.id, uuid)))
    reply["chats"].push_back(s.m.store().chatJson(*chat));
  return reply;
}

Json createChannel(Backend& b, const Json& params) {
  Session s(b);
  Record r = s.managed(textParam(params, 0));
  const Json& spec = param(params, 1);
  const std::string categoryId = optionalField(spec, "category_id");
  requireCategory(r, categoryId);
  const std::string uuid = newUuid();
  // Counted before the channel is added: with three channels at 0, 1 and 2 the new one gets 3 and
  // so comes last.
  const auto position = static_cast<std::int64_t>(channelsIn(r, categoryId).size());
  Json channel = channelIdentity(spec, {{"id", uuid}});
  channel["position"] = position;
  channel["categoryID"] = categoryId;
  channels(r)[uuid] = channel;
  (void)ControlNode(s.m).publish(r);
  return channelReply(s, r, uuid);
}

Json editChannel(Backend& b, const Json& params) {
  Session s(b);
  Record r = s.managed(textParam(params, 0));
  const std::string uuid = requireChannel(r, textParam(params, 1));
  const Json& spec = param(params, 2);
  const std::string categoryId = optionalField(spec, "category_id");
  requireCategory(r, categoryId);
  // The existing channel is the base, so its id, position and former category are still in place
  // for the lines below.
  channels(r)[uuid] = channelIdentity(spec, channels(r)[uuid]);
  const std::string from = channels(r)[uuid].value("categoryID", "");
  auto order = channelsIn(r, categoryId);
  const auto it = spec.find("position");
  // Without a usable position the channel keeps its present number. Moved from position 4 into a
  // category of two channels, it is clamped to the end.
  const std::int64_t position = it != spec.end() && it->is_number_integer()
                                    ? it->get<std::int64_t>()
                                    : channels(r)[uuid].value("position", std::int64_t{0});
  insertAt(order, uuid, position);
  if (from != categoryId) {
    // The channel still carries its former category at this point, so it is taken out of that list
    // by hand. Renumbering the rest closes the gap it leaves.
    auto left = channelsIn(r, from);
    left.erase(std::remove(left.begin(), left.end(), uuid), left.end());
    (void)placeChannels(r, from, left);
  }
  (void)placeChannels(r, categoryId, order);
  (void)ControlNode(s.m).publish(r);
  return channelReply(s, r, uuid);
}

Json deleteChannel(Backend& b, const Json& params) {
  Session s(b);
  Record r = s.managed(textParam(params, 0));
  const std::string uuid = requireChannel(r, textParam(params, 1));
  // Read before the erase, as the entry is gone afterwards; the category's remaining channels are
  // then renumbered.
  const std::string categoryId = channels(r)[uuid].value("categoryID", "");
  channels(r).erase(uuid);
  (void)placeChannels(r, categoryId, channelsIn(r, categoryId));
  const Json sync = ControlNode(s.m).publish(r);
  Json reply = s.reply(r);
  reply["removedChats"] = sync["removedChats"];
  return reply;
}

// --- categories -------------------------------------------------------------------

Json categoryJson(Record& r, const std::string& id) {
  // The id must name an existing category: operator[] on the record would create a missing one.
  const Json& c = categories(r)[id];
  return Json{
      {"category_id", id}, {"name", c.value("name", "")}, {"position", c.value("position", 0)}};
}

// Moves the listed channels into `categoryId`, in list order; answers the
// "chatsModified" entries of every channel whose place changed.
Json moveInto(Record& r, const std::string& categoryId, const Json& chatIds) {
  // The list is the full content the category is to have, not an addition to it: channels already
  // inside but not listed are moved out.
  if (!chatIds.is_array()) throw ApiError("\"chatIds\" must be a list", rpc::kInvalidParams);
  std::vector<std::string> order;
  for (const auto& id : chatIds) {
    if (!id.is_string()) throw ApiError("\"chatIds\" must be a list of texts", rpc::kInvalidParams);
    // Every id is resolved before the first channel is moved, so a bad one fails the call with the
    // record unchanged.
    const std::string uuid = requireChannel(r, id.get<std::string>());
    // A channel named twice keeps its first place: [a, b, a] becomes [a, b].
    if (std::find(order.begin(), order.end(), uuid) == order.end()) order.push_back(uuid);
  }
  Json modified = Json::object();
  // The categories the channels leave close their gaps; channels taken out
  // of this category go to the end of the uncategorised ones.
  std::vector<std::string> affected;
  // Noted before placeChannels overwrites the category, since the former ones could not be found
  // afterwards.
  for (const auto& uuid : order) affected.push_back(channels(r)[uuid].value("categoryID", ""));
  std::vector<std::string> droppedOut;
  for (const auto& uuid : channelsIn(r, categoryId))
    if (std::find(order.begin(), order.end(), uuid) == order.end()) droppedOut.push_back(uuid);
  // Must run before the uncategorised channels are listed below, so that a channel moved in from
  // there is no longer among them.
  modified = mergeModified(modified, placeChannels(r, categoryId, order));
  if (!droppedOut.empty()) {
    // Read while the dropped channels still carry this category; otherwise the next loop would add
    // them a second time.
    auto loose = channelsIn(r, "");
    for (const auto& uuid : droppedOut) loose.push_back(uuid);
    for (const auto& uuid : droppedOut) channels(r)[uuid]["categoryID"] = "";
    modified = mergeModified(modified, placeChannels(r, "", loose));
    // The category was cleared above, so placeChannels skips a dropped channel whose position
    // happens to stay the same, for instance 2 before and after. Writing the entries here makes
    // sure each dropped channel is reported.
    for (const auto& uuid : droppedOut)
      modified[uuid] = {{"CategoryModified", ""},
                        {"PositionModified", channels(r)[uuid].value("position", 0)}};
  }
  // The same category can occur several times in the list; a repeat finds the positions already
  // right and adds nothing.
  for (const auto& left : affected)
    if (left != categoryId)
      modified = mergeModified(modified, placeChannels(r, left, channelsIn(r, left)));
  return modified;
}

// Call it after publishing. The view of the community is added to the changes, which become the
// single element of "communityChanges".
Json categoryReply(Session& s, Record& r, Json changes) {
  changes["community"] = s.view(r);
  Json reply = s.reply(r);
  reply["communityChanges"] = Json::array({std::move(changes)});
  return reply;
}

Json createCategory(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string name = field(spec, "categoryName");
  if (name.empty()) throw ApiError("a category needs a name", rpc::kInvalidParams);
  const std::string id = newUuid();
  // The right side of the assignment is evaluated before operator[] adds the entry, so the size
  // does not count the new category. With two existing ones it gets position 2, the last place.
  categories(r)[id] = {{"category_id", id},
                       {"name", name},
                       {"position", static_cast<std::int64_t>(categories(r).size())}};
  const Json modified = moveInto(r, id, spec.value("chatIds", Json::array()));
  (void)ControlNode(s.m).publish(r);
  return categoryReply(s, r,
                       {{"chatsModified", modified},
                        {"categoriesAdded", {{id, categoryJson(r, id)}}},
                        {"categoriesModified", Json::object()}});
}

Json editCategory(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string id = existingCategory(r, spec);
  const std::string name = field(spec, "categoryName");
  if (name.empty()) throw ApiError("a category needs a name", rpc::kInvalidParams);
  categories(r)[id]["name"] = name;
  // A request without "chatIds" counts as an empty list, which moves all channels out of the
  // category.
  const Json modified = moveInto(r, id, spec.value("chatIds", Json::array()));
  (void)ControlNode(s.m).publish(r);
  return categoryReply(s, r,
                       {{"chatsModified", modified},
                        {"categoriesAdded", Json::object()},
                        {"categoriesModified", {{id, categoryJson(r, id)}}}});
}

Json deleteCategory(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string id = existingCategory(r, spec);
  // An empty list sends the category's channels to the end of the uncategorised ones. This has to
  // come before the erase, or they would keep the id of a category that is gone.
  const Json modified = moveInto(r, id, Json::array());
  categories(r).erase(id);
  // Closes the gap: with categories at 0, 1 and 2 and the middle one deleted, the last goes to 1.
  placeCategories(r, categoryOrder(r));
  (void)ControlNode(s.m).publish(r);
  return categoryReply(s, r,
                       {{"chatsModified", modified},
                        {"categoriesRemoved", Json::array({id})},
                        {"categoriesModified", Json::object()}});
}

Json reorderCategories(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  const std::string id = existingCategory(r, spec);
  auto order = categoryOrder(r);
  // A request without a position moves the category to the front.
  insertAt(order, id, spec.value("position", std::int64_t{0}));
  placeCategories(r, order);
  (void)ControlNode(s.m).publish(r);
  return s.reply(r);
}

Json reorderChannel(Backend& b, const Json& params) {
  Session s(b);
  const Json& spec = param(params, 0);
  Record r = s.managed(field(spec, "communityId"));
  // Unlike in the category methods, an empty id is accepted here and moves the channel outside any
  // category.
  const std::string categoryId = field(spec, "categoryId");
  requireCategory(r, categoryId);
  const std::string uuid = requireChannel(r, field(spec, "chatId"));
  // Must be read before placeChannels writes the new category.
  const std::string from = channels(r)[uuid].value("categoryID", "");
  auto order = channelsIn(r, categoryId);
  insertAt(order, uuid, spec.value("position", std::int64_t{0}));
  (void)placeChannels(r, categoryId, order);
  // The channel already carries its new category, so channelsIn no longer finds it in the former
  // one and the rest can be renumbered as they are. editChannel handles the former category first
  // and has to remove it by hand.
  if (from != categoryId) (void)placeChannels(r, from, channelsIn(r, from));
  (void)ControlNode(s.m).publish(r);
  return s.reply(r);
}

}  // namespace

// The other groups are added first, so a name assigned again below would replace their handler.
void addCommunityMethods(RpcTable& t) {
  addCommunityLifecycleMethods(t);
  addCommunityPermissionMethods(t);
  addCommunityDiscordMethods(t);
  t["zuvoext_communityTags"] = [](Backend&, const Json&) -> Json { return tagCatalogue(); };
  t["zuvoext_communities"] = communities;
  t["zuvoext_getCommunitiesSettings"] = communitiesSettings;
  t["zuvoext_myPendingRequestsToJoin"] = myPendingRequests;
  // This and the next method are accepted, do nothing and answer null.
  t["zuvoext_slowdownArchivesImport"] = [](Backend&, const Json&) -> Json { return nullptr; };
  t["zuvoext_speedupArchivesImport"] = [](Backend&, const Json&) -> Json { return nullptr; };
  t["zuvoext_createCommunity"] = createCommunity;
  t["zuvoext_requestCommunityInfoFromMailserver"] = requestCommunityInfo;
  t["zuvoext_requestToJoinCommunity"] = requestToJoin;
  t["zuvoext_cancelRequestToJoinCommunity"] = cancelRequest;
  t["zuvoext_acceptRequestToJoinCommunity"] = acceptRequest;
  t["zuvoext_declineRequestToJoinCommunity"] = declineRequest;
  // Three methods share one factory and differ only in the state they list.
  t["zuvoext_pendingRequestsToJoinForCommunity"] = requestsInState(community::kPending);
  t["zuvoext_declinedRequestsToJoinForCommunity"] = requestsInState(community::kDeclined);
  t["zuvoext_canceledRequestsToJoinForCommunity"] = requestsInState(community::kCanceled);
  t["zuvoext_removeUserFromCommunity"] = removeUser;
  t["zuvoext_banUserFromCommunity"] = banUser;
  t["zuvoext_unbanUserFromCommunity"] = unbanUser;
  t["zuvoext_createCommunityChat"] = createChannel;
  t["zuvoext_editCommunityChat"] = editChannel;
  t["zuvoext_deleteCommunityChat"] = deleteChannel;
  t["zuvoext_createCommunityCategory"] = createCategory;
  t["zuvoext_editCommunityCategory"] = editCategory;
  t["zuvoext_deleteCommunityCategory"] = deleteCategory;
  t["zuvoext_reorderCommunityCategories"] = reorderCategories;
  t["zuvoext_reorderCommunityChat"] = reorderChannel;
}

}  // namespace velkor::standin
