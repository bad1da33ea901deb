/*
 * Puts one profile's signed self-description on the relay's board and turns the records of known
 * peers into signals for the app. Each pass runs step, which builds the record from stored
 * settings, publishes it when needed, then reads the peers' records and compares them with what
 * was last reported. That memory lives in one process-wide Tracker, guarded by its mutex and wiped
 * when the profile changes. From the same state nextDue works out when the relay thread should
 * wake again. At logout, leave publishes a last record while the session can still sign it.
 */
#include "relay/presence.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "backend.h"
#include "messenger/contact_store.h"
#include "messenger/message_images.h"
#include "messenger/messenger.h"
#include "picture_data.h"
#include "relay/envelope.h"
#include "relay/relay_folder.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::standin::presence {

namespace {

// Also the fallback when the environment's value is below 300. The heartbeat is then 10000 ms, so
// two publications in a row can be missed before peers see the record as stale.
constexpr std::int64_t kDefaultTimeoutMillis = 30000;
constexpr std::int64_t kInactive = 4;
constexpr std::size_t kMaxName = 256;
constexpr std::size_t kMaxBio = 1024;
// A picture's data URI in a record: the group image's cap (checkGroupImage).
constexpr std::size_t kMaxPictureUri = 2u * messenger::kMaxGroupImageBytes;
constexpr const char* kPictureKinds[] = {"thumbnail", "large"};

// What this process published and last reported, for one profile.
struct Tracker {
  // Guards the fields below. step and leave run with the backend lock held and take this one
  // second; keep that order, or two threads can wait on each other.
  std::mutex mutex;
  std::string keyUid;
  bool publishing = false;
  // The record's JSON before sealing; the sealed text would differ each time, because
  // publishRecord gives the envelope a new id and time.
  std::string lastRecord;
  std::chrono::steady_clock::time_point lastPublished{};
  // An entry means the app was told this peer is online and is owed one timed-out report.
  std::map<std::string, Json> online;  // peer key → the update last reported
  // When each reported peer's record goes stale, on this clock.
  std::map<std::string, std::chrono::steady_clock::time_point> staleAt;
};
Tracker& tracker() {
  static Tracker t;
  return t;
}

// Starts over for another profile (lock held).
void follow(Tracker& t, const std::string& keyUid) {
  if (t.keyUid == keyUid) return;
  t.keyUid = keyUid;
  // This alone makes the next step publish, so lastPublished can keep its old value.
  t.publishing = false;
  t.lastRecord.clear();
  t.online.clear();
  t.staleAt.clear();
}

std::string cut(std::string text, std::size_t max) {
  if (text.size() > max) text.resize(max);
  return text;
}

std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t numberOf(const Json& o, const char* key, std::int64_t fallback) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

// The record's body: what the profile shows of itself now.
Json ownRecord(messenger::Messenger& m, bool online) {
  Backend& b = m.backend();
  auto& s = b.session();
  Json duduve =
      b.setting(b.db(), s.keyUid, "current-user-duduve", s.dataKey).value_or(Json::object());
  if (!duduve.is_object()) duduve = Json::object();
  const Json bio = b.setting(b.db(), s.keyUid, "bio", s.dataKey).value_or(Json(""));
  Json links = b.data(b.db(), s.keyUid, "social-links").value_or(Json::array());
  // The profile picture goes with the record, as its contacts show it.
  Json images = Json::object();
  for (const auto& image : b.identityImages(b.db(), s.keyUid)) {
    const std::string type = textOf(image, "type");
    const std::string uri = textOf(image, "uri");
    if (!type.empty() && uri.starts_with("data:image/") && uri.size() <= kMaxPictureUri)
      images[type] = uri;
  }
  // Holds no time of its own: step compares this object's dump with the last one, and a field that
  // changed by itself would cause a publication on every pass. The envelope's sentAt gives the
  // age.
  return Json{{"displayName", m.profile().displayName},
              {"bio", bio.is_string() ? bio.get<std::string>() : std::string()},
              {"socialLinks", links.is_array() ? links : Json::array()},
              {"images", images},
              {"duduveType", numberOf(duduve, "duduveType", 1)},
              {"clock", numberOf(duduve, "clock", 0)},
              {"text", textOf(duduve, "text")},
              {"online", online}};
}

// What identifies a picture's source among its stored files.
std::string sourceOf(const std::string& uri) { return keys::toHex(keys::keccak256(uri)); }

// Takes the peer's published picture over as files in the data folder when
// it differs from the one kept: the files of a picture that checks, none for
// one that does not or for none. Answers whether the kept picture changed.
bool takePicture(messenger::Messenger& m, const Published& p) {
  messenger::ContactStore contacts(m.store().db(), m.profile().keyUid);
  messenger::ContactFlags f = contacts.flags(p.key);
  const Json kept = f.images.is_object() ? f.images : Json::object();
  Json next = Json::object();
  bool changed = false;
  for (const char* kind : kPictureKinds) {
    const auto published = p.images.find(kind);
    const Json* old = kept.contains(kind) && kept[kind].is_object() ? &kept[kind] : nullptr;
    const std::string oldSource = old != nullptr ? textOf(*old, "source") : std::string();
    if (published == p.images.end()) {
      changed = changed || old != nullptr;
      continue;
    }
    const std::string source = sourceOf(published->second);
    // A heartbeat repeats the same picture; equal hashes reuse the kept entry without decoding it
    // again.
    if (old != nullptr && oldSource == source) {
      next[kind] = *old;
      continue;
    }
    // Set before the checks, so a picture that fails them still ends the use of the one kept
    // before.
    changed = true;
    try {
      messenger::checkGroupImage(published->second);
      std::string bytes;
      const auto comma = published->second.find(',');
      // Only the part after the comma is decoded: in data:image/png;base64,AAAA the comma is at
      // index 21, and AAAA gives three bytes.
      if (comma == std::string::npos || !fromBase64(published->second.substr(comma + 1), bytes))
        throw ApiError("not base64");
      next[kind] =
          Json{{"localUrl", messenger::keepImageBytes(m.dataDir(), bytes)}, {"source", source}};
    } catch (const std::exception& e) {
      messenger::warnOnce(p.key, std::string("ignored a published profile picture: ") + e.what());
    }
  }
  if (!changed) return false;
  // The files of the pictures replaced go.
  for (const auto& [kind, old] : kept.items()) {
    if (!old.is_object()) continue;
    const std::string url = textOf(old, "localUrl");
    // If the new entry has the same URL the file stays; removing it would delete the picture just
    // stored.
    if (url.empty() || (next.contains(kind) && textOf(next[kind], "localUrl") == url)) continue;
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(url.starts_with("file://") ? url.substr(7) : url),
                            ec);
  }
  f.key = p.key;
  f.images = std::move(next);
  contacts.save(std::move(f));
  return true;
}

void publishRecord(messenger::Messenger& m, const Json& record) {
  relay::Envelope e;
  e.id = relay::newId();
  e.from = m.profile().chatKey;
  // The record is addressed to its own sender, because read refuses one whose from and to differ.
  e.to = e.from;
  e.sentAt = messenger::nowMillis();
  e.kind = "profile";
  e.senderName = m.profile().displayName;
  e.body = record;
  relay::publish(e.from, relay::seal(e, m.signingKey()));
}

Json update(const std::string& key, std::int64_t type, std::int64_t clock,
            const std::string& text) {
  return Json{{"publicKey", key}, {"duduveType", type}, {"clock", clock}, {"text", text}};
}

}  // namespace

std::chrono::milliseconds timeout() {
  const char* v = std::getenv("VELKOR_PRESENCE_TIMEOUT_MS");
  // Text that does not start with a number gives 0 and so ends at the default, as does 299; 300 is
  // taken and makes a heartbeat of 100 ms.
  const std::int64_t ms = v != nullptr ? std::atoll(v) : 0;
  return std::chrono::milliseconds(ms >= 300 ? ms : kDefaultTimeoutMillis);
}

std::chrono::milliseconds heartbeat() { return timeout() / 3; }

bool enabled() {
  const char* v = std::getenv("VELKOR_PRESENCE");
  return v == nullptr || std::string(v) != "0";
}

std::optional<Published> read(const std::string& key) {
  const auto canonical = messenger::canonicalKey(key);
  if (!canonical) return std::nullopt;
  std::optional<std::string> text;
  try {
    // Throws for a text that is no chat key, which counts here as nothing published.
    text = relay::published(*canonical);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!text) return std::nullopt;
  relay::Envelope e;
  try {
    e = relay::open(*text);
  } catch (const std::exception& ex) {
    messenger::warnOnce(*canonical, std::string("ignored a published profile: ") + ex.what());
    return std::nullopt;
  }
  // Signed by the key it is filed under, about itself.
  if (e.kind != "profile" || e.from != *canonical || e.to != e.from) {
    messenger::warnOnce(*canonical, "ignored a published profile filed under another key");
    return std::nullopt;
  }
  // From here on a field that is missing or has the wrong type gets its default instead of
  // refusing the whole record.
  Published p;
  p.key = *canonical;
  p.displayName = cut(textOf(e.body, "displayName"), kMaxName);
  p.bio = cut(textOf(e.body, "bio"), kMaxBio);
  if (const auto it = e.body.find("socialLinks"); it != e.body.end() && it->is_array())
    p.socialLinks = *it;
  p.duduveType = numberOf(e.body, "duduveType", 1);
  // A missing type has become 1 above; one outside the range, such as 7, becomes 0.
  if (p.duduveType < 0 || p.duduveType > 4) p.duduveType = 0;
  p.clock = numberOf(e.body, "clock", 0);
  p.text = cut(textOf(e.body, "text"), kMaxName);
  if (const auto it = e.body.find("images"); it != e.body.end() && it->is_object()) {
    for (const char* kind : kPictureKinds) {
      const std::string uri = textOf(*it, kind);
      if (uri.starts_with("data:image/") && uri.size() <= kMaxPictureUri) p.images[kind] = uri;
    }
  }
  const auto online = e.body.find("online");
  p.online = online != e.body.end() && online->is_boolean() && online->get<bool>();
  p.publishedAt = e.sentAt;
  return p;
}

void step(messenger::Messenger& m) {
  if (!enabled()) return;
  auto& t = tracker();
  std::lock_guard lock(t.mutex);
  follow(t, m.profile().keyUid);
  const auto now = std::chrono::steady_clock::now();
  const Json record = ownRecord(m, true);
  const std::string text = record.dump();
  // Publishes on a profile's first pass, on a changed record, or when the heartbeat is up,
  // whichever comes first.
  if (!t.publishing || text != t.lastRecord || now - t.lastPublished >= heartbeat()) {
    try {
      publishRecord(m, record);
      // Noted only after success, so the next step tries a failed publication again. The peers are
      // read either way.
      t.publishing = true;
      t.lastRecord = text;
      t.lastPublished = now;
    } catch (const std::exception& e) {
      messenger::warn(std::string("the profile could not be published: ") + e.what());
    }
  }

  // The peers this profile knows: those who wrote, its one-to-one chats'
  // partners and its contacts.
  std::vector<std::string> keys = m.store().peers();
  const auto addKey = [&keys](const std::string& k) {
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  };
  for (const auto& k : m.store().chatPartners()) addKey(k);
  for (const auto& k : messenger::ContactStore(m.store().db(), m.profile().keyUid).keys())
    addKey(k);
  const std::int64_t nowMs = messenger::nowMillis();
  const std::int64_t limit = timeout().count();
  Json updates = Json::array();
  Json left = Json::array();
  Json contacts = Json::array();
  // Only the peers found fresh now can go stale later.
  t.staleAt.clear();
  for (const auto& key : keys) {
    if (key == m.profile().chatKey) continue;
    const auto p = read(key);
    // The limit holds in both directions, so a record dated far ahead does not count as fresh.
    // With 30000 ms, an age of 30000 is fresh and 30001 is stale.
    const bool fresh =
        p && p->online && nowMs - p->publishedAt <= limit && p->publishedAt - nowMs <= limit;
    const auto seen = t.online.find(key);
    if (fresh) {
      // A peer who has not written yet is named as it names itself.
      bool renamed = false;
      if (!p->displayName.empty()) m.store().notePeer(key, p->displayName, &renamed);
      const bool repictured = takePicture(m, *p);
      if (renamed || repictured) contacts.push_back(m.store().contactJson(key, true));
      Json u = update(key, p->duduveType, p->clock, p->text);
      if (seen == t.online.end() || seen->second != u) {
        // Copied here before the move into updates; the other order would remember an emptied
        // value.
        t.online[key] = u;
        updates.push_back(std::move(u));
      }
      // Turns the remaining life into a steady-clock time. A record 4000 ms old with a limit of
      // 30000 is due in 26001 ms; the extra millisecond is there because an age equal to the limit
      // is still fresh.
      t.staleAt[key] = now + std::chrono::milliseconds(p->publishedAt + limit - nowMs + 1);
    } else if (seen != t.online.end()) {
      // Reached also when the record is gone or unreadable. The clock is this side's time in
      // seconds: 5500 ms becomes 5.
      left.push_back(update(key, kInactive, nowMs / 1000, ""));
      // Forgetting the peer prevents a second report and makes its return news, even with an
      // unchanged update.
      t.online.erase(seen);
    }
  }
  if (!updates.empty() || !contacts.empty()) {
    Json news{{"duduveUpdates", updates}};
    if (!contacts.empty()) news["contacts"] = contacts;
    m.backend().emitSignal("messages.new", news);
  }
  if (!left.empty()) m.backend().emitSignal("duduve.updates.timedout", left);
}

std::optional<std::chrono::steady_clock::time_point> nextDue() {
  if (!enabled()) return std::nullopt;
  auto& t = tracker();
  std::lock_guard lock(t.mutex);
  if (!t.publishing) return std::nullopt;
  auto due = t.lastPublished + heartbeat();
  // The earliest event wins: a republication due in 10 seconds and a peer going stale in 4 give 4.
  for (const auto& [key, stale] : t.staleAt) due = std::min(due, stale);
  return due;
}

bool isRecordInput(std::string_view name) {
  // These names match settings that ownRecord reads; one added there needs its name here to be
  // published promptly.
  return name == "display-name" || name == "current-user-duduve" || name == "bio" ||
         name == "social-links";
}

void leave(Backend& backend) {
  auto& t = tracker();
  std::lock_guard lock(t.mutex);
  if (!backend.loggedIn() || t.keyUid != backend.session().keyUid || !t.publishing) return;
  try {
    messenger::Messenger m(backend);
    // With online false, peers report this profile as gone on their next pass instead of after the
    // timeout.
    publishRecord(m, ownRecord(m, false));
  } catch (const std::exception& e) {
    messenger::warn(std::string("the profile's leaving could not be published: ") + e.what());
  }
  // Runs even if publishing failed, so a later login of the same profile also publishes at once.
  follow(t, "");
}

Json peers(const std::string& chatKey) {
  bool reachable = false;
  try {
    // mailbox makes a missing folder, so asking can itself make the relay usable; a text that is
    // no chat key throws and counts as unreachable.
    reachable = !chatKey.empty() && relay::mailbox(chatKey).has_value();
  } catch (const std::exception&) {
    reachable = false;
  }
  if (!reachable) return Json::object();
  return Json{{kRelayPeer, {{"protocols", Json::array({"/velkor/relay/1"})}}}};
}

}  // namespace velkor::standin::presence
