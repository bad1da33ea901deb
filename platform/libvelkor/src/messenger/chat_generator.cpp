// Test-only: fills a profile's store with seeded one-to-one chats, so that
// paging, unread counts and long histories can be tried without a peer.
// Works on a data folder before the app opens it.
#include <random>

#include "backend.h"
#include "messenger/chat_store.h"
#include "messenger/messenger.h"
#include "messenger/test_peer.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::messenger {

namespace {

constexpr std::int64_t kFirstClock = 1'700'000'000'000;
constexpr std::int64_t kMaxChats = 1000;
constexpr std::int64_t kMaxMessages = 1'000'000;
constexpr const char* kWords[] = {"hello",  "lunch",  "tomorrow", "wallet", "see",   "you",
                                  "the",    "blocks", "are",      "late",   "again", "great",
                                  "idea",   "send",   "me",       "a",      "photo", "ok",
                                  "thanks", "later",  "meeting",  "at"};

std::int64_t option(const Json& o, const char* key, std::int64_t fallback, std::int64_t max) {
  const auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > max)
    throw ApiError(std::string("\"") + key + "\" must be a whole number up to " +
                   std::to_string(max));
  return it->get<std::int64_t>();
}

std::string profileOf(Database& db, const std::string& wanted) {
  if (!wanted.empty()) return wanted;
  std::vector<std::string> all;
  auto st = db.prepare("SELECT key_uid FROM profiles");
  while (st.step()) all.push_back(st.text(0));
  if (all.size() != 1) throw ApiError("name the profile: \"keyUid\"");
  return all.front();
}

std::string idOf(std::int64_t seed, std::int64_t chat, std::int64_t n) {
  return keys::toHex0x(keys::keccak256("generated message|" + std::to_string(seed) + "|" +
                                       std::to_string(chat) + "|" + std::to_string(n)));
}

}  // namespace

Json generateChats(Backend& backend, const Json& options) {
  if (!options.is_object()) throw ApiError("the options must be a JSON object");
  const std::int64_t chats = option(options, "chats", 1, kMaxChats);
  const std::int64_t count = option(options, "messages", 100, kMaxMessages);
  const std::int64_t seed = option(options, "seed", 1, INT64_MAX);
  const std::int64_t unread =
      option(options, "unread", std::min<std::int64_t>(count, 5), kMaxMessages);
  const std::string dataDir = textMember(options, "dataDir");

  std::lock_guard lock(backend.mutex());
  std::unique_ptr<Database> own;
  Database* db = nullptr;
  const bool openHere = !backend.dataDir().empty() &&
                        (dataDir.empty() || std::filesystem::path(dataDir).lexically_normal() ==
                                                backend.dataDir().lexically_normal());
  if (openHere) {
    db = &backend.db();
  } else {
    if (dataDir.empty()) throw ApiError("name the data folder: \"dataDir\"");
    own = openStore(dataDir);
    db = own.get();
  }
  std::string keyUid = textMember(options, "keyUid");
  if (keyUid.empty() && openHere && backend.loggedIn()) keyUid = backend.session().keyUid;
  keyUid = profileOf(*db, keyUid);
  const std::string me = storedChatKey(*db, keyUid);
  if (me.empty()) throw ApiError("the profile has no chat key");

  ChatStore store(*db, keyUid, me);
  std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
  Json made = Json::array();
  Transaction tx(*db);
  for (std::int64_t c = 0; c < chats; ++c) {
    const auto digest =
        keys::keccak256("generated peer|" + std::to_string(seed) + "|" + std::to_string(c));
    const std::string peer = keys::publicKeyHex(keys::Bytes(digest.begin(), digest.end()));
    const std::string name = "Peer " + std::to_string(c + 1);
    store.notePeer(peer, name);
    Chat chat = store.openOneToOne(peer);
    std::int64_t unseen = 0;
    // The newest `unread` messages from the peer stay unseen.
    const std::int64_t fromPeer = count - count / 3;
    std::int64_t peerIndex = 0;
    for (std::int64_t n = 0; n < count; ++n) {
      Message m;
      m.id = idOf(seed, c, n);
      m.chatId = chat.id;
      const bool mine = n % 3 == 2;  // every third message is the profile's own
      m.from = mine ? me : peer;
      m.clock = kFirstClock + c + n * 1000;
      m.timestamp = m.clock;
      std::string text;
      const int words = 2 + static_cast<int>(rng() % 8);
      for (int w = 0; w < words; ++w) {
        if (w > 0) text.push_back(' ');
        text += kWords[rng() % std::size(kWords)];
      }
      m.text = text;
      if (!mine && n % 17 == 5) {
        m.text += " @" + me;
        m.mentioned = true;
      }
      if (n >= 3 && n % 10 == 4) {
        m.responseTo = idOf(seed, c, n - 3);
        m.replied = !mine && (n - 3) % 3 == 2;
      }
      m.seen = mine || peerIndex++ < fromPeer - unread;
      if (!m.seen) ++unseen;
      m.outgoing = mine ? "delivered" : "";
      if (n % 100 == 50) {
        m.pinnedAt = m.clock + 1;
        m.pinnedBy = m.from;
      }
      store.insertMessage(m);
      store.noteMessage(chat, m);
      if (n % 6 == 1) {
        const std::string reactor = mine ? peer : me;
        const std::int64_t emoji = 1 + n % 6;
        store.insertReaction(
            {reactionId(reactor, m.id, emoji), chat.id, m.id, reactor, emoji, m.clock + 1});
      }
    }
    store.saveChat(chat);
    made.push_back({{"id", chat.id}, {"name", name}, {"messages", count}, {"unread", unseen}});
  }
  tx.commit();
  return Json{{"keyUid", keyUid}, {"chats", std::move(made)}};
}

}  // namespace velkor::standin::messenger
