#pragma once

#include <cstdint>
#include <string>

#include "messenger_fixture.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/public_key.h"

// Communities whose control node is a built-in peer, and B reading their
// descriptions from its mailbox.
namespace velkor::test {

// The id of the community whose key is the chat key `key`.
inline std::string communityIdOf(const std::string& key) {
  const auto bytes = keys::fromHex(key);
  return bytes ? keys::toHex0x(keys::compressPublicKey(*bytes)) : std::string();
}

// A description that reads: one channel, no category, no member.
inline Json description(const std::string& id, std::int64_t clock, const std::string& name) {
  return {{"id", id},
          {"clock", clock},
          {"name", name},
          {"description", "A community"},
          {"members", Json::object()},
          {"chats", {{"general", {{"name", "general"}, {"position", 0}, {"categoryID", ""}}}}},
          {"categories", Json::object()}};
}

class PeerCommunityTest : public MessengerWithBobTest {
 protected:
  // The peer "Owner", the community of its key, posts `d` to B's mailbox,
  // and B reads it.
  void postToBob(const Json& d) {
    (void)peerAct({{"peer", "Owner"},
                   {"act", "post"},
                   {"to", bob->chatKey},
                   {"kind", "communityDescription"},
                   {"body", {{"community", d}}}});
    (void)bob->command({{"cmd", "flushRelay"}});
  }
};

}  // namespace velkor::test
