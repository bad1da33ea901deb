// What a peer may put in an envelope's texts: one over its cap drops the
// whole envelope with one warning that names the sender and the field;
// texts at the cap arrive.
#include <cstdio>

#include "messenger_fixture.h"
#include "velkor_keys/chat_key.h"

namespace velkor::test {
namespace {

// Counted in bytes: the cases fill their texts with one-byte letters, so kTextCap and kTextCap + 1
// land on either side of the limit.
constexpr std::size_t kTextCap = 64 * 1024;

std::string anId(int n) {
  // Holds "0x", 64 hex digits and the terminating null, 67 in all; anId(10) ends in "0a", padded
  // with zeros on the left.
  char id[67];
  std::snprintf(id, sizeof id, "0x%064x", n);
  return id;
}

Json messageBody(const Json& fields) {
  // "n" only picks the id: n = 1 gives anId(1001), ending in "3e9", well away from the small
  // numbers passed to anId directly.
  Json message = {{"id", anId(1000 + fields.value("n", 0))},
                  {"clock", 1},
                  {"timestamp", 1},
                  {"text", "hi"},
                  {"contentType", 1},
                  {"messageType", 1}};
  // A given field replaces the default of the same name or is added beside it; "n" is left out
  // because it is no part of the message.
  for (const auto& [k, v] : fields.items())
    if (k != "n") message[k] = v;
  return {{"chatId", ""}, {"chatType", 1}, {"message", message}};
}

using EnvelopeLimitsRelayTest = MessengerWithBobTest;

TEST_F(EnvelopeLimitsRelayTest, AnOversizeTextDropsItsEnvelopeWithOneWarningNamingSenderAndField) {
  // Each "é" takes two bytes in UTF-8, so these names are 514 and 512 bytes long. The second must
  // arrive, which shows that the name's limit of 256 counts characters and not bytes.
  const std::string longName = repeated("é", 257);
  const std::string fullName = repeated("é", 256);
  struct Case {
    const char* what;
    std::string sender;
    Json act;
    const char* field;  // nullptr: the envelope arrives
  };
  const Case cases[] = {
      {"text over 64 KiB",
       "Mallory",
       {{"act", "message"}, {"text", std::string(kTextCap + 1, 'a')}},
       "message.text"},
      {"text of 64 KiB",
       "Mallory",
       {{"act", "message"}, {"text", std::string(kTextCap, 'a')}},
       nullptr},
      {"name of 257 characters",
       longName,
       {{"act", "message"}, {"text", "hi"}},
       "sender.displayName"},
      {"name of 256 characters in 512 bytes",
       fullName,
       {{"act", "message"}, {"text", "hi"}},
       nullptr},
      {"reply target",
       "Mallory",
       {{"act", "message"}, {"text", "hi"}, {"responseTo", repeated("r", 257)}},
       "message.responseTo"},
      {"ENS name",
       "Mallory",
       {{"act", "post"},
        {"kind", "message"},
        {"body", messageBody({{"n", 1}, {"ensName", repeated("e", 300) + ".eth"}})}},
       "message.ensName"},
      {"album id",
       "Mallory",
       {{"act", "post"},
        {"kind", "message"},
        {"body", messageBody({{"n", 2}, {"albumId", repeated("a", 257)}})}},
       "message.albumId"},
      {"edited text",
       "Mallory",
       {{"act", "edit"}, {"messageId", anId(7)}, {"text", std::string(kTextCap + 1, 'b')}},
       "text"},
      {"group name",
       "Mallory",
       {{"act", "groupCreate"}, {"name", repeated("名", 257)}, {"members", {bob->chatKey}}},
       "chat.name"},
      {"challenge",
       "Mallory",
       {{"act", "post"},
        {"kind", "verificationRequest"},
        {"body", {{"id", anId(9)}, {"challenge", repeated("?", 1025)}, {"requestedAt", 1}}}},
       "challenge"},
      {"contact request text",
       "Mallory",
       {{"act", "post"},
        {"kind", "contactRequest"},
        {"body", {{"requestId", anId(10)}, {"text", std::string(kTextCap + 1, 'c')}}}},
       "text"},
  };
  // Runs across all cases, since B's signals are not cleared between them.
  std::size_t arrived = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Json act = c.act;
    act["peer"] = c.sender;
    act["to"] = bob->chatKey;
    // The sender's name also yields its key through peerKey, so the expected line can be built
    // before anything is sent. The null check keeps a null pointer out of the string
    // concatenation.
    const std::string warning = "WARN relay: dropped an envelope from " +
                                keys::compressChatKey(peerKey(c.sender)) + ": \"" +
                                (c.field ? c.field : "") + "\" is too large\n";
    // Two cases can expect the same line: the edited text and the contact request both come from
    // Mallory with the field "text". Comparing with the count before keeps the earlier warning
    // from passing for the later one.
    const std::size_t before = c.field ? bobLogged(warning) : 0;
    peerAct(act);
    (void)bob->command({{"cmd", "flushRelay"}});
    if (c.field) {
      EXPECT_EQ(bobLogged(warning), before + 1) << bob->standardError();
    } else {
      ++arrived;
    }
    // Asking for one signal more than expected lets a surplus one show up. After the fourth case
    // the count stays at 2 through the remaining seven drops.
    EXPECT_EQ(bob->signalsOf("messages.new", arrived + 1, std::chrono::milliseconds(200)).size(),
              arrived);
  }
  // What was dropped left no trace of its text in the log.
  EXPECT_EQ(bob->standardError().find("aaaa"), std::string::npos);
}

}  // namespace
}  // namespace velkor::test
