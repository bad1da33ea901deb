// A peer's clocks and times are taken only as far as they are sane: no
// message of a peer stays newest by naming the largest clock, and a time
// from the far future or before 1970 is not shown as sent then.
#include <sqlite3.h>

#include <limits>

#include "messenger_fixture.h"

namespace velkor::test {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

std::int64_t nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class ClocksRelayTest : public MessengerTest {
 protected:
  // A message of peer Mallory to this profile with the clock and time given.
  std::string sendWith(std::int64_t clock, std::int64_t timestamp, const std::string& text,
                       bool flush = true) {
    static int serial = 0;
    char id[67];
    std::snprintf(id, sizeof id, "0x%064x", 500 + ++serial);
    const Json body = {{"chatId", ""},
                       {"chatType", 1},
                       {"message",
                        {{"id", id},
                         {"clock", clock},
                         {"timestamp", timestamp},
                         {"text", text},
                         {"contentType", 1},
                         {"messageType", 1}}}};
    peerAct({{"peer", "Mallory"}, {"act", "post"}, {"kind", "message"}, {"body", body}});
    if (flush) VelkorTestFlushRelay();
    return id;
  }
  Json stored(const std::string& id) {
    return rpcResult("zuvoext_messageByMessageID", Json::array({id}));
  }
};

TEST_F(ClocksRelayTest, TheLargestClockDoesNotStayNewestAndTheNextOwnMessageSortsAfterIt) {
  const std::string mallory = peerKey("Mallory");
  const std::string first = sendWith(kLargest, nowMillis(), "forever newest?");
  ASSERT_EQ(stored(first)["text"], "forever newest?");
  EXPECT_LE(stored(first)["clock"].get<std::int64_t>(), nowMillis() + 5 * 60 * 1000);

  const Json mine = sendText(mallory, "after that")["messages"][0];
  EXPECT_GT(mine["clock"].get<std::int64_t>(), stored(first)["clock"].get<std::int64_t>());
  EXPECT_EQ(newest(mallory)["id"], mine["id"]);

  const Json next = sendText(mallory, "and after that")["messages"][0];
  EXPECT_EQ(newest(mallory)["id"], next["id"]);
}

// Each clamped message used to raise the bound by the skew: a run of them sat
// hours ahead and stayed newest over what honest peers wrote later.
TEST_F(ClocksRelayTest, ARunOfLargestClocksStaysWithinTheSkewOfNow) {
  const std::string mallory = peerKey("Mallory");
  std::vector<std::string> ids;
  for (int i = 0; i < 120; ++i)
    ids.push_back(sendWith(kLargest - i, nowMillis(), "ahead " + std::to_string(i), false));
  VelkorTestFlushRelay();
  constexpr std::int64_t kSkew = 60 * 1000;
  const std::int64_t bound = nowMillis() + kSkew;
  std::int64_t largest = 0;
  for (const auto& id : ids) {
    ASSERT_EQ(stored(id)["id"], id);
    const std::int64_t clock = stored(id)["clock"].get<std::int64_t>();
    EXPECT_LE(clock, bound) << id;
    largest = std::max(largest, clock);
  }
  // A clock past all of them, as a peer writes it a moment later, is taken.
  while (nowMillis() + kSkew <= largest) {
  }
  const std::string honest = sendWith(largest + 1, nowMillis(), "a moment later");
  EXPECT_EQ(stored(honest)["clock"], largest + 1);
  EXPECT_EQ(newest(mallory)["id"], honest);
}

TEST_F(ClocksRelayTest, TimesFromTheFarFutureAreCutAndTimesBefore1970AreRefused) {
  const std::string mallory = peerKey("Mallory");
  const std::int64_t before = nowMillis();
  const std::string future = sendWith(1, kLargest, "from the future");
  const std::int64_t shown = stored(future)["timestamp"].get<std::int64_t>();
  EXPECT_GE(shown, before);
  EXPECT_LE(shown, nowMillis() + 5 * 60 * 1000);
  // The chat list is not sorted by a time to come either.
  const Json chat = rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"][mallory];
  EXPECT_LE(chat["timestamp"].get<std::int64_t>(), nowMillis() + 5 * 60 * 1000);

  const std::string past = sendWith(1, -1, "before 1970");
  EXPECT_EQ(stored(past), (Json{{"id", ""}}));
}

// A store written before clocks were checked may hold the largest clock:
// the next own message takes it as it is rather than wrapping around.
TEST_F(ClocksRelayTest, AChatAlreadyAtTheLargestClockStillTakesMessages) {
  const std::string mallory = peerKey("Mallory");
  (void)sendWith(1, nowMillis(), "hello");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir->path() / "velkor-backend.sqlite").c_str(), &db), SQLITE_OK);
  const std::string sql = "UPDATE chat_chats SET last_clock = " + std::to_string(kLargest) +
                          " WHERE id = '" + mallory + "'";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  const Json mine = sendText(mallory, "still here")["messages"][0];
  EXPECT_EQ(mine["clock"], kLargest);
}

}  // namespace
}  // namespace velkor::test
