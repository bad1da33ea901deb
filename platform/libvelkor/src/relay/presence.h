#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "json_util.h"

namespace velkor::standin {
class Backend;
}
namespace velkor::standin::messenger {
class Messenger;
}

// Online presence over the relay. While a profile's messenger runs it keeps
// its own signed record on the relay's profile board fresh (name, online
// duduve); each pass reads the records of the peers it knows and reports a
// peer that came online or changed its duduve in "messages.new"
// ("duduveUpdates"), and one whose record went stale or left in
// "duduve.updates.timedout". The same record answers a contact-info request.
namespace velkor::standin::presence {

// A record is stale once it is older than this ($VELKOR_PRESENCE_TIMEOUT_MS,
// else 30 s); the messenger republishes three times within it.
[[nodiscard]] std::chrono::milliseconds timeout();
[[nodiscard]] std::chrono::milliseconds heartbeat();
// Off with VELKOR_PRESENCE=0 (tests of other things keep their signals
// free of presence news).
[[nodiscard]] bool enabled();

// What a peer published of itself, checked: signed by its key, named for it.
struct Published {
  std::string key;  // "0x04…"
  std::string displayName;
  std::string bio;
  Json socialLinks = Json::array();
  std::int64_t duduveType = 1;
  std::int64_t clock = 0;
  std::string text;
  // The profile picture, as data:image URIs by kind ("thumbnail", "large");
  // unchecked until a pass takes it over.
  std::map<std::string, std::string> images;
  bool online = false;           // false once the profile logged out
  std::int64_t publishedAt = 0;  // milliseconds
};
// nullopt when the key published nothing readable.
[[nodiscard]] std::optional<Published> read(const std::string& key);

// One presence step of a running messenger (backend lock held): publishes the
// profile's record when it changed or is due, then reports the peers'
// changes as signals.
void step(messenger::Messenger& m);
// At logout (backend lock held, still logged in): the record says the
// profile left, when its messenger had published one.
void leave(Backend& backend);

// The messenger's peers as the node reports them: the relay, while the
// mailbox of `chatKey` can be used; none otherwise.
inline constexpr const char* kRelayPeer = "velkor-relay";
[[nodiscard]] Json peers(const std::string& chatKey);

// When the next step has work of its own: the record's next republication
// or the first reported peer's record going stale. nullopt while presence is
// off or nothing was published yet.
[[nodiscard]] std::optional<std::chrono::steady_clock::time_point> nextDue();

// Whether a setting or datum of that name goes into the profile's record,
// so that a change of it is worth a step at once.
[[nodiscard]] bool isRecordInput(std::string_view name);

}  // namespace velkor::standin::presence
