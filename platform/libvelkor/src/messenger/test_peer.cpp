/*
 * Plays other people for tests: a JSON act names a peer, and that peer builds, signs and posts
 * envelopes as a real sender would. testPeerAct settles the recipient, takes the peers' lock and
 * hands the act to an Acting, which turns it into a body and a recipient list and passes both to
 * post. Peers are created on first use and keep their clock and groups in a process-wide map until
 * forgetTestPeers clears it. The backend is consulted only for the default recipient, and its lock
 * is released before the peers' lock is taken.
 */
#include "messenger/test_peer.h"

#include <map>
#include <mutex>

#include "backend.h"
#include "messenger/chat_store.h"
#include "messenger/messenger.h"
#include "messenger/messenger_lifecycle.h"
#include "relay/envelope.h"
#include "relay/relay_folder.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin {

namespace messenger {

namespace {

struct Peer {
  std::string name;
  keys::Bytes key;
  std::string chatKey;
  // The last value nextClock gave out; 0 until the first.
  std::int64_t clock = 0;
  std::map<std::string, Chat> groups;  // the groups this peer made
};

std::mutex& peersMutex() {
  static std::mutex m;
  return m;
}
// Guarded by peersMutex, which callers must hold for as long as they use a Peer from it.
std::map<std::string, Peer>& peers() {
  static std::map<std::string, Peer> p;
  return p;
}

// The digest's 32 bytes serve as the private key, so a name has the same chat key in every run and
// tests can rely on it.
keys::Bytes keyFromName(const std::string& name) {
  const auto digest = keys::keccak256("velkor test peer|" + name);
  return keys::Bytes(digest.begin(), digest.end());
}

// Finds the peer or creates it with its derived keys. The reference stays valid while other peers
// are added, because map nodes do not move; clearing the map ends it.
Peer& peerNamed(const std::string& name) {
  auto& all = peers();
  auto it = all.find(name);
  if (it == all.end()) {
    Peer p;
    p.name = name;
    p.key = keyFromName(name);
    p.chatKey = keys::publicKeyHex(p.key);
    it = all.emplace(name, std::move(p)).first;
  }
  return it->second;
}

// A member of the wrong type counts as missing and gives the fallback.
std::string str(const Json& a, const char* key, const std::string& fallback = {}) {
  const auto it = a.find(key);
  return it != a.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// Takes integers only: 2 is used, while 2.5 or "2" gives the fallback.
std::int64_t num(const Json& a, const char* key, std::int64_t fallback = 0) {
  const auto it = a.find(key);
  return it != a.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

// One act by one peer. It refers to the Peer in the shared map, so it must not outlive the lock
// testPeerAct holds. `to_` may be empty for the acts "key" and "inbox", which do not use it.
class Acting {
 public:
  Acting(Peer& peer, std::string to, std::string forge)
      : peer_(peer), to_(std::move(to)), forge_(std::move(forge)) {}

  std::int64_t nextClock() {
    // Follows the wall clock but strictly increases, even for two acts in one millisecond: after
    // 1000, a call at time 1000 gives 1001, and one at 5000 gives 5000.
    peer_.clock = std::max(peer_.clock + 1, nowMillis());
    return peer_.clock;
  }

  // Posts one envelope to each recipient; returns the envelope ids.
  Json post(const std::string& kind, const Json& body, const std::vector<std::string>& recipients) {
    Json ids = Json::array();
    for (const auto& r : recipients) {
      relay::Envelope e;
      // A fresh id for each recipient, although the body, and any message id within it, is shared.
      e.id = relay::newId();
      e.from = peer_.chatKey;
      e.to = r;
      e.sentAt = nowMillis();
      e.kind = kind;
      e.senderName = peer_.name;
      e.body = body;
      // In a one-to-one chat the chat id is the recipient's key, so it is set per recipient,
      // overriding whatever the body held.
      if (e.body.contains("chatType") && e.body["chatType"] == kOneToOne) e.body["chatId"] = r;
      keys::Bytes signer = peer_.key;
      // Signs with a different key while `from` still names this peer, so relay::open finds that
      // the signature does not match.
      if (forge_ == "signature") signer = keyFromName(peer_.name + " forger");
      // Changes the addressee inside the signed payload only; the envelope is still put in the
      // mailbox of `r`. The signature holds, and the receiver has to notice that `to` is someone
      // else, as inbox does.
      if (forge_ == "recipient") e.to = keys::publicKeyHex(keyFromName(peer_.name + " elsewhere"));
      try {
        (void)relay::post(r, relay::seal(e, signer));
      } catch (const std::exception& ex) {
        // Envelopes already posted to earlier recipients are not withdrawn.
        throw ApiError(std::string("cannot post: ") + ex.what());
      }
      ids.push_back(e.id);
    }
    return ids;
  }

  // Files `body` on the board as the description of the community whose key
  // is this peer's, as its control node publishes one.
  std::string publish(const Json& body) {
    relay::Envelope e;
    e.id = relay::newId();
    e.from = peer_.chatKey;
    e.to = peer_.chatKey;
    e.sentAt = nowMillis();
    e.kind = "communityDescription";
    e.body = body;
    try {
      // Signed with the peer's own key whatever `forge_` says; forging applies to post alone.
      relay::publishDescription(peer_.chatKey, relay::seal(e, peer_.key));
    } catch (const std::exception& ex) {
      throw ApiError(std::string("cannot publish: ") + ex.what());
    }
    return e.id;
  }

  // The chat body and recipients of an act: a group this peer knows (or is
  // told about with "chatId"), else the one-to-one chat with `to`.
  std::pair<Json, std::vector<std::string>> chat(const Json& a) {
    const std::string chatId = str(a, "chatId");
    if (chatId.empty()) return {{{"chatId", to_}, {"chatType", kOneToOne}}, {to_}};
    std::vector<std::string> recipients;
    // A group this peer made goes to its members except the peer itself. For other groups the
    // member list is unknown here, so only `to_` gets the envelope.
    if (const auto it = peer_.groups.find(chatId); it != peer_.groups.end()) {
      for (const auto& m : it->second.members)
        if (m.id != peer_.chatKey) recipients.push_back(m.id);
    } else {
      recipients.push_back(to_);
    }
    return {{{"chatId", chatId}, {"chatType", kPrivateGroupChat}}, recipients};
  }

  Json message(const std::string& text, std::int64_t contentType, const std::string& responseTo,
               std::int64_t messageType) {
    // Drawn once, so that "clock" and "timestamp" agree.
    const std::int64_t clock = nextClock();
    return Json{{"id", relay::newId()},
                {"clock", clock},
                {"timestamp", clock},
                {"text", text},
                {"contentType", contentType},
                {"messageType", messageType},
                {"responseTo", responseTo},
                {"ensName", ""},
                {"albumId", ""},
                {"albumImagesCount", 0}};
  }

  Json groupState(const Chat& g) {
    Json members = Json::array();
    for (const auto& m : g.members) members.push_back({{"id", m.id}, {"admin", m.admin}});
    return Json{
        {"id", g.id}, {"name", g.name}, {"color", g.color}, {"image", ""}, {"members", members}};
  }

  // Picks the act by name. The order matters: "key" and "inbox" return before anything needs a
  // recipient, and "groupCreate" is tested before the "group" prefix that would also match it.
  // What is left are acts on a chat, which fill in `body` and share the post at the end.
  Json act(const Json& a) {
    const std::string act = str(a, "act");
    Json out = {{"peer", peer_.chatKey}};
    if (act == "key") return out;
    if (act == "inbox") return inbox(out);
    if (act == "post") {
      // Sends the test's own body under any kind, unchecked, so that tests can also deliver odd
      // envelopes.
      out["envelopeIds"] = post(str(a, "kind"), a.value("body", Json::object()), {to_});
      return out;
    }
    if (act == "publish") {
      out["envelopeIds"] = Json::array({publish(a.value("body", Json::object()))});
      return out;
    }
    if (act == "groupCreate") return groupCreate(a, out);
    if (act.starts_with("group")) return groupChange(act, a, out);
    auto [body, recipients] = chat(a);
    if (act == "message") {
      Json m = message(str(a, "text"), num(a, "contentType", kText), str(a, "responseTo"),
                       body["chatType"] == kOneToOne ? 1 : 3);
      out["messageId"] = m["id"];
      if (a.contains("commandParameters")) m["commandParameters"] = a["commandParameters"];
      body["message"] = m;
      if (a.contains("replaces")) body["replaces"] = a["replaces"];
    } else if (act == "react") {
      body["messageId"] = str(a, "messageId");
      body["emojiId"] = num(a, "emojiId", 1);
      body["clock"] = nextClock();
      // Computed from the same message and emoji as the body, default included, so the test can
      // name the reaction later.
      out["reactionId"] = reactionId(peer_.chatKey, str(a, "messageId"), num(a, "emojiId", 1));
    } else if (act == "edit") {
      body["messageId"] = str(a, "messageId");
      body["text"] = str(a, "text");
      body["editedAt"] = nowMillis();
    } else if (act == "delete") {
      body["messageId"] = str(a, "messageId");
    } else if (act == "pin" || act == "unpin") {
      body["messageId"] = str(a, "messageId");
      body["pinned"] = act == "pin";
      body["clock"] = nextClock();
    } else {
      throw ApiError("unknown act: " + act);
    }
    // Acts and envelope kinds differ in two places: "react" travels as "reaction", and "unpin" as
    // "pin" with "pinned" false. Otherwise the act's name is the kind.
    const std::string kind = act == "react" ? "reaction" : (act == "unpin" ? "pin" : act);
    out["envelopeIds"] = post(kind, body, recipients);
    return out;
  }

  Json groupCreate(const Json& a, Json out) {
    Chat g;
    // The creator's chat key is part of the group's id.
    g.id = newUuid() + "-" + peer_.chatKey;
    g.type = kPrivateGroupChat;
    g.name = str(a, "name", "Group");
    g.color = "#887af9";
    g.members.push_back({peer_.chatKey, true});
    std::vector<std::string> members{to_};
    if (const auto it = a.find("members"); it != a.end() && it->is_array()) {
      // A "members" array replaces the default `to_` instead of adding to it. An empty array
      // therefore makes a group of the creator alone and posts nothing. Entries that are not
      // strings are skipped.
      members.clear();
      for (const auto& k : *it)
        if (k.is_string()) members.push_back(canonicalChatId(k.get<std::string>()));
    }
    for (const auto& k : members) g.members.push_back({k, false});
    // Stored before posting, so the peer knows the group even if a post fails.
    peer_.groups[g.id] = g;
    Json body = {{"action", "create"},
                 {"chat", groupState(g)},
                 {"message", message("@" + peer_.chatKey + " created the group " + g.name,
                                     kSystemMessageGroup, "", 4)}};
    out["chatId"] = g.id;
    out["envelopeIds"] = post("group", body, members);
    return out;
  }

  // Sends one change to a group. It works on a copy that is stored only once the act is
  // recognised, so an unknown act leaves the peer's record untouched.
  Json groupChange(const std::string& act, const Json& a, Json out) {
    auto [chatBody, recipients] = chat(a);
    const std::string chatId = chatBody["chatId"];
    Chat g;
    if (const auto it = peer_.groups.find(chatId); it != peer_.groups.end()) g = it->second;
    // For a group this peer did not make, the state sent holds little more than this id.
    g.id = chatId;
    // Taken before the change: on a rename "chat" still has the old name and the new one travels
    // in "name".
    Json body = {{"chat", groupState(g)}};
    std::string text;
    if (act == "groupRename") {
      body["action"] = "rename";
      body["name"] = str(a, "name");
      g.name = str(a, "name");
      text = " changed the group's name to " + g.name;
    } else if (act == "groupAdd") {
      body["action"] = "addMembers";
      body["members"] = a.value("members", Json::array());
      text = " added members";
    } else if (act == "groupRemove") {
      body["action"] = "removeMember";
      body["member"] = str(a, "member");
      text = " removed a member";
    } else if (act == "groupMakeAdmin") {
      body["action"] = "makeAdmin";
      body["member"] = str(a, "member");
      text = " made a member an admin";
    } else if (act == "groupLeave") {
      body["action"] = "leave";
      text = " left the group";
    } else {
      throw ApiError("unknown act: " + act);
    }
    body["message"] = message("@" + peer_.chatKey + text, kSystemMessageGroup, "", 4);
    // Only groups already in the map are written back; operator[] would otherwise create an entry.
    if (peer_.groups.contains(chatId)) peer_.groups[chatId] = g;
    out["envelopeIds"] = post("group", body, recipients);
    return out;
  }

  // Reads this peer's mailbox: acknowledges messages, answers what arrived.
  Json inbox(Json out) {
    Json list = Json::array();
    for (const auto& file : relay::waiting(peer_.chatKey)) {
      const auto text = relay::readEnvelopeFile(file);
      std::error_code ec;
      // Removed before it is parsed, so an unreadable envelope does not come back at the next
      // call. The error_code form keeps a failed removal from throwing.
      std::filesystem::remove(file, ec);
      if (!text) continue;
      try {
        const auto e = relay::open(*text);
        if (e.to != peer_.chatKey) continue;
        list.push_back({{"id", e.id}, {"kind", e.kind}, {"from", e.from}, {"body", e.body}});
        // Only messages are acknowledged; receipts are not, so two peers cannot answer each other
        // endlessly.
        if (e.kind == "message") post("receipt", {{"envelopeId", e.id}}, {e.from});
      } catch (const std::exception&) {
        continue;
      }
    }
    out["envelopes"] = std::move(list);
    return out;
  }

 private:
  Peer& peer_;
  std::string to_;
  std::string forge_;
};

}  // namespace

Json testPeerAct(Backend& backend, const Json& action) {
  if (!action.is_object()) throw ApiError("the act must be a JSON object");
  const std::string name = str(action, "peer");
  if (name.empty()) throw ApiError("the act names no \"peer\"");
  std::string to = str(action, "to");
  if (to.empty()) {
    // Without "to" the act goes to the logged-in account. The lock ends with this block, so the
    // two mutexes are not held together here.
    std::lock_guard lock(backend.mutex());
    if (backend.loggedIn()) to = storedChatKey(backend.db(), backend.session().keyUid);
  }
  const auto canonical = canonicalKey(to);
  const std::string act = str(action, "act");
  // Also reached when "to" is given but is no valid key.
  if (!canonical && act != "key" && act != "inbox")
    throw ApiError("the act has nobody to go \"to\"");
  std::lock_guard lock(peersMutex());
  Acting acting(peerNamed(name), canonical.value_or(std::string()), str(action, "forge"));
  return acting.act(action);
}

}  // namespace messenger

// Forgets clocks and groups. A peer used again under the same name gets the same key, as it is
// derived from the name.
void forgetTestPeers() {
  std::lock_guard lock(messenger::peersMutex());
  messenger::peers().clear();
}

}  // namespace velkor::standin
