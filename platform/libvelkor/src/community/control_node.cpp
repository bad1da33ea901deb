// The control node: the profile that holds a community's key reads the
// community's mailbox, decides on requests to join and signs every change.
#include <unistd.h>

#include "activity_center_store.h"
#include "backend.h"
#include "community/community_holdings.h"
#include "community/community_permissions.h"
#include "community/community_relay.h"
#include "community/community_view.h"
#include "identity.h"
#include "messenger/activity_notify.h"
#include "messenger/messenger.h"
#include "relay/envelope_limits.h"
#include "relay/relay_folder.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::community {

namespace {

// History a new member receives, per channel.
constexpr std::int64_t kHistoryPerChannel = 200;

// Missing and non-text members are both refused; an empty text passes and is left to the caller's
// checks.
std::string bodyText(const Json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_string())
    throw messenger::Refusal(std::string("envelope lacks \"") + key + "\"");
  return it->get<std::string>();
}

}  // namespace

// Parses the community id as a public key and writes it in the hex form that envelopes carry as
// their sender. Throws ApiError when the id is no key.
std::string communityKeyHex(const std::string& communityId) {
  const auto key = identity::parsePublicKey(communityId);
  if (!key) throw ApiError("not a community id: " + communityId);
  return keys::toHex0x(*key);
}

// Measures the description as the envelope body it will travel in. The error names the field
// without that wrapper: "community.name" loses its first 10 characters and becomes "name".
void requireWithinCaps(const Json& description) {
  relay::Envelope probe;
  probe.kind = "communityDescription";
  probe.body = {{"community", description}};
  const auto found = relay::oversize(probe);
  if (!found) return;
  std::string field = found->field;
  if (field.starts_with("community.")) field.erase(0, 10);
  throw ApiError("the community cannot take this change: \"" + field + "\" " + found->limit +
                 ", or every member would refuse it");
}

ControlNode::ControlNode(messenger::Messenger& m) : m_(m) {}

// Signs as the community, not as the profile: the private key is loaded for this one envelope and
// wiped whether sealing succeeds or throws.
std::string ControlNode::sealFrom(const Record& record, const std::string& to,
                                  const std::string& kind, Json body) {
  auto& session = m_.backend().session();
  keys::Bytes key =
      CommunityStore(m_.backend().db(), session.keyUid).loadKey(record.id, session.dataKey);
  relay::Envelope e;
  e.id = relay::newId();
  e.from = communityKeyHex(record.id);
  e.to = to;
  e.sentAt = messenger::nowMillis();
  e.kind = kind;
  e.senderName = record.description.value("name", "");
  e.body = std::move(body);
  std::string text;
  // Without this catch, a throw from seal would skip the wipe and could leave the key bytes in
  // memory.
  try {
    text = relay::seal(e, key);
  } catch (...) {
    keys::wipe(key);
    throw;
  }
  keys::wipe(key);
  return text;
}

// A failed posting is logged and the caller goes on, so one recipient does not hold up the rest.
// An ApiError still reaches the caller.
void ControlNode::notify(const Record& record, const std::string& to, const std::string& kind,
                         Json body) {
  try {
    (void)relay::post(to, sealFrom(record, to, kind, std::move(body)));
  } catch (const ApiError&) {
    throw;
  } catch (const std::exception& ex) {
    messenger::warn(std::string("a community notice could not be posted: ") + ex.what());
  }
}

// Carries a changed description through in a fixed order: check the caps, raise the clock, save,
// sync the channel chats, publish, then post to the members. The record is changed in place, so
// the caller's copy holds the new clock afterwards. The answer is the result of this profile's own
// channel sync.
Json ControlNode::publish(Record& record, const std::vector<std::string>& alsoTo) {
  Json& d = record.description;
  // Comes first, so a description over the caps throws before the clock moves or the record is
  // saved.
  requireWithinCaps(d);
  // The clock rises with each change even if the machine's time went back: a stored 1000 becomes
  // 1001 at time 900, and 5000 at time 5000.
  d["clock"] = std::max(d.value("clock", std::int64_t{0}) + 1, messenger::nowMillis());
  CommunityStore(m_.backend().db(), m_.profile().keyUid).save(record);
  const ChannelSync sync = syncChannels(m_.store(), record);
  const Json body = {{"community", d}};
  const std::string self = communityKeyHex(record.id);
  try {
    relay::publishDescription(record.id, sealFrom(record, self, "communityDescription", body));
  } catch (const ApiError&) {
    throw;
  } catch (const std::exception& ex) {
    messenger::warn(std::string("a community description could not be published: ") + ex.what());
  }
  // alsoTo reaches keys outside the member list, such as someone who has just left; a key found in
  // both is posted to twice.
  std::vector<std::string> recipients;
  if (const auto members = d.find("members"); members != d.end() && members->is_object())
    for (auto it = members->begin(); it != members->end(); ++it) recipients.push_back(it.key());
  recipients.insert(recipients.end(), alsoTo.begin(), alsoTo.end());
  for (const auto& to : recipients) {
    // This profile already has the change through save and syncChannels above.
    if (to == m_.profile().chatKey) continue;
    notify(record, to, "communityDescription", body);
  }
  return Json{{"chats", sync.chats}, {"removedChats", sync.removedChats}};
}

// Deleted and non-text messages are skipped after the page is cut, so a channel may give fewer
// than 200 messages even when older texts exist. The channels share one envelope, which is posted
// even when no message qualified.
void ControlNode::sendHistory(const Record& record, const std::string& to) {
  Json messages = Json::array();
  const auto channels = record.description.find("chats");
  if (channels == record.description.end() || !channels->is_object()) return;
  for (auto channel = channels->begin(); channel != channels->end(); ++channel) {
    const std::string& uuid = channel.key();
    const auto page =
        m_.store().page(channelChatId(record.id, uuid), std::string(), kHistoryPerChannel);
    // A page is newest first; the history goes oldest first.
    for (auto it = page.messages.rbegin(); it != page.messages.rend(); ++it) {
      if (it->deleted || it->contentType != messenger::kText) continue;
      // Carries the channel's own id, not the full chat id; the communityId sent beside the
      // messages completes it.
      messages.push_back({{"chatId", uuid}, {"from", it->from}, {"message", m_.messageBody(*it)}});
    }
  }
  notify(record, to, "communityHistory", {{"communityId", record.id}, {"messages", messages}});
}

std::vector<std::string> ControlNode::controlled() {
  std::vector<std::string> ids;
  for (const auto& record : CommunityStore(m_.backend().db(), m_.profile().keyUid).all())
    if (record.controlNode) ids.push_back(record.id);
  return ids;
}

// Handles one file of the mailbox. Marking the envelope as applied and storing its effects share a
// transaction, so neither is committed without the other. The file is deleted after a refusal too,
// so a dropped envelope is not read again.
void ControlNode::applyArrived(const std::string& communityId, const messenger::Arrived& arrived) {
  const relay::Envelope& e = arrived.envelope;
  Signals signals;
  try {
    Transaction tx(m_.store().db());
    // Read inside the transaction: an earlier envelope may have changed it.
    Record record = CommunityStore(m_.backend().db(), m_.profile().keyUid).require(communityId);
    if (!record.controlNode) throw messenger::Refusal("the community is no longer controlled here");
    // An envelope seen before is not applied a second time; the transaction still commits and no
    // signal results.
    if (m_.store().markApplied(e.id)) signals = apply(record, e);
    tx.commit();
  } catch (const std::exception& ex) {
    messenger::warn(std::string("dropped a community envelope: ") + ex.what());
  }
  ::unlink(arrived.file.c_str());
  // Signals go out after the commit, so an app that reads back at once finds the stored change. An
  // envelope that apply refused leaves the list empty.
  for (const auto& [type, event] : signals) m_.backend().emitSignal(type, event);
}

// Acts on one envelope by its kind, inside the transaction of applyArrived. A Refusal drops the
// envelope with a warning, and an empty result means there was nothing to change. d refers to
// record.description itself, so it shows edits made through record.
Signals ControlNode::apply(Record& record, const relay::Envelope& e) {
  CommunityStore store(m_.backend().db(), m_.profile().keyUid);
  const Json& d = record.description;
  if (bodyText(e.body, "communityId") != record.id)
    throw messenger::Refusal("envelope names another community");
  const std::string requestId = bodyText(e.body, "requestId");
  if (requestId.size() != 66 || !keys::fromHex(requestId))
    throw messenger::Refusal("envelope has a malformed request id");
  Json event = Json::object();
  if (e.kind == "communityRequest") {
    if (isBanned(d, e.from)) throw messenger::Refusal("a banned user asked to join");
    if (isMember(d, e.from)) throw messenger::Refusal("a member asked to join");
    // Keeps a request that was already decided from going through the decision again under a new
    // envelope.
    if (store.request(requestId)) throw messenger::Refusal("the request is known already");
    Request q;
    q.id = requestId;
    q.communityId = record.id;
    q.publicKey = e.from;
    q.state = kPending;
    q.clock = e.sentAt;
    q.ensName = e.body.value("ensName", "");
    const auto accounts = accountList(e.body.value("addresses", Json::array()));
    // A community gated by membership permissions takes only a holder of one.
    if (joinIsGated(d) &&
        !checkToJoin(d, readHoldings(e.from, accounts, {}, d))["satisfied"].get<bool>()) {
      // The declined request is stored but its accounts are not, and the early return below skips
      // the activity entry.
      q.state = kDeclined;
      store.saveRequest(q);
      messenger::warn("declined a request to join: has no permission to join");
      notify(record, e.from, "communityRequestDeclined",
             {{"communityId", record.id}, {"requestId", q.id}});
      event["requestsToJoinCommunity"] = Json::array({requestJson(q)});
      return {{"messages.new", std::move(event)}};
    }
    store.saveRequestAccounts(q.id, accounts);
    m_.store().notePeer(e.from, e.senderName);
    // A community open to all takes whoever asks; no admin has to answer.
    const bool open = !joinIsGated(d) &&
                      d.value("permissions", Json::object()).value("access", 0) == kOpenMembership;
    if (open) {
      // Empty roles make a plain member: isMember is true while roleOf gives kNone.
      Json entry = {{"roles", Json::array()}};
      if (!accounts.empty()) entry["accounts"] = accounts;
      record.description["members"][e.from] = std::move(entry);
      q.state = kAccepted;
    }
    store.saveRequest(q);
    event["requestsToJoinCommunity"] = Json::array({requestJson(q)});
    if (open) {
      // Publishing goes first, so the new member is posted the description before the history that
      // refers to its channels.
      const Json sync = publish(record);
      sendHistory(record, e.from);
      event["communities"] = Json::array({communityJson(record, m_.profile().chatKey)});
      event["chats"] = sync["chats"];
    }
    messenger::notifyActivity(
        m_.backend(), event,
        {{"id", q.id},
         {"type", activity_center::kCommunityMembershipRequest},
         {"communityId", record.id},
         {"membershipDuduve", open ? activity_center::kAccepted : activity_center::kPending},
         {"author", e.from},
         {"timestamp", messenger::nowMillis()}});
  } else if (e.kind == "communityCancel") {
    auto q = store.request(requestId);
    // The cancel has to come from the key that made the request, for this community, and the
    // request must be one received here, not sent by this profile.
    if (!q || q->mine || q->communityId != record.id || q->publicKey != e.from)
      throw messenger::Refusal("envelope cancels a request it may not");
    // A request already decided stays so: a late cancel of an accepted one does not take the
    // membership back.
    if (q->state != kPending) return {};
    q->state = kCanceled;
    store.saveRequest(*q);
    event["requestsToJoinCommunity"] = Json::array({requestJson(*q)});
    messenger::notifyActivity(m_.backend(), event,
                              {{"id", q->id},
                               {"type", activity_center::kCommunityMembershipRequest},
                               {"communityId", record.id},
                               {"membershipDuduve", activity_center::kIdle},
                               {"author", e.from},
                               {"deleted", true},
                               {"timestamp", messenger::nowMillis()}});
  } else if (e.kind == "communityLeave") {
    // A repeated leave, or one from a non-member, publishes no new description.
    if (!isMember(d, e.from)) return {};
    if (roleOf(d, e.from) == kOwner) throw messenger::Refusal("an owner may not leave by envelope");
    // From here on the leaver is no longer in the member list, so publish is given the key
    // separately; otherwise the leaver would not be posted the description that shows the
    // departure.
    record.description["members"].erase(e.from);
    (void)publish(record, {e.from});
    event["communities"] = Json::array({communityJson(record, m_.profile().chatKey)});
  } else {
    throw messenger::Refusal("community envelope of an unknown kind");
  }
  return {{"messages.new", std::move(event)}};
}

}  // namespace velkor::standin::community
