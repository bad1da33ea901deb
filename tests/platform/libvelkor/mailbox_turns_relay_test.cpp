// A mailbox is read in turns: one sender's flood waiting in it does not hold
// up another sender's message behind it, and a flush still reads it all.
#include <sys/stat.h>

#include <cstdlib>

#include "libvelkor_fixture.h"

namespace velkor::test {
namespace {

// A logged-in profile whose messenger is not started: only flushes read its
// mailbox, so what waits there is read in one go.
class MailboxTurnsRelayTest : public LibvelkorTest {
 protected:
  void SetUp() override {
    relay = std::make_unique<TempDir>("relay");
    ::chmod(relay->path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay->str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    LibvelkorTest::SetUp();
    (void)createProfile("Alice", "alice pw");
    VelkorTestFlushSignals();
    SignalRecorder::instance().clear();
  }
  void TearDown() override {
    LibvelkorTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }

  static void say(const std::string& peer, const std::string& text, const std::string& forge = "") {
    Json act = {{"peer", peer}, {"act", "message"}, {"text", text}};
    if (!forge.empty()) act["forge"] = forge;
    const Json out = takeJson(VelkorTestPeerAct(act.dump().c_str()));
    ASSERT_FALSE(out.contains("error")) << out.dump();
  }

  // Makes the peer a contact of this profile: its key has a budget of its own.
  void befriend(const std::string& peer) {
    const Json key =
        takeJson(VelkorTestPeerAct(Json{{"peer", peer}, {"act", "key"}}.dump().c_str()));
    ASSERT_TRUE(key.contains("peer")) << key.dump();
    (void)rpcResult("zuvoext_sendContactRequest",
                    Json::array({{{"id", key["peer"]}, {"message", "be my contact"}}}));
    VelkorTestFlushSignals();
    SignalRecorder::instance().clear();
  }

  // The texts of the plain messages that arrived, in order.
  static std::vector<std::string> textsArrived(std::size_t count) {
    std::vector<std::string> texts;
    for (const auto& s : SignalRecorder::instance().waitFor("messages.new", count))
      for (const auto& m : s.json["event"].value("messages", Json::array()))
        if (m.value("contentType", 0) == 1) texts.push_back(m.value("text", ""));
    return texts;
  }

  std::unique_ptr<TempDir> relay;
};

TEST_F(MailboxTurnsRelayTest, AFloodOfOneSenderDoesNotHoldUpAnotherSendersMessage) {
  constexpr int kFlood = 120;
  for (int i = 0; i < kFlood; ++i) say("Flood", "flood " + std::to_string(i));
  say("Other", "a word from somebody else");
  VelkorTestFlushRelay();

  std::vector<std::string> texts;
  for (const auto& s : SignalRecorder::instance().waitFor("messages.new", kFlood + 1))
    for (const auto& m : s.json["event"].value("messages", Json::array()))
      texts.push_back(m.value("text", ""));
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kFlood + 1));
  const auto other = std::find(texts.begin(), texts.end(), "a word from somebody else");
  ASSERT_NE(other, texts.end());
  EXPECT_LE(other - texts.begin(), 1);
  // The flood's own messages keep their order.
  texts.erase(other);
  for (int i = 0; i < kFlood; ++i) EXPECT_EQ(texts[i], "flood " + std::to_string(i));
}

// Each new key used to have a budget of its own: 2,000 one-message strangers
// held up a contact's message for seconds. Strangers share one budget a pass.
TEST_F(MailboxTurnsRelayTest, ManyStrangersShareOneBudgetAndHoldUpNoContact) {
  befriend("Friend");
  constexpr int kStrangers = 300;
  for (int i = 0; i < kStrangers; ++i) say("Stranger " + std::to_string(i), "hello");
  // Larger than theirs, so it comes last in its turn.
  say("Friend", "a word from a friend, longer than what the strangers say");
  VelkorTestFlushRelay();

  const auto texts = textsArrived(kStrangers + 1);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kStrangers + 1));
  const auto friendly = std::find(texts.begin(), texts.end(),
                                  "a word from a friend, longer than what the strangers say");
  ASSERT_NE(friendly, texts.end());
  EXPECT_LE(friendly - texts.begin(), 50);
}

// Files that only name a contact used to be charged to the contact's budget
// before their signature was read: a flood of them held the contact's own
// message back by a pass for every budget's worth. They cost the strangers'
// share now, and the contact's message comes in the first pass, ahead of
// all but one share of the strangers waiting with it.
TEST_F(MailboxTurnsRelayTest, FilesThatOnlyNameAContactDoNotHoldUpItsOwnMessage) {
  befriend("Friend");
  constexpr int kForged = 300;
  constexpr int kStrangers = 300;
  for (int i = 0; i < kForged; ++i) say("Friend", "forged " + std::to_string(i), "signature");
  // Signed by a stranger and naming the friend where the sender is looked for.
  for (int i = 0; i < kForged; ++i)
    say("Mallory", "dressed up " + std::to_string(i), "named:Friend");
  for (int i = 0; i < kStrangers; ++i) say("Stranger " + std::to_string(i), "hello");
  say("Friend", "a word from a friend, longer than what the strangers say");
  VelkorTestFlushRelay();

  const auto texts = textsArrived(kStrangers + 1);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kStrangers + 1));
  const auto friendly = std::find(texts.begin(), texts.end(),
                                  "a word from a friend, longer than what the strangers say");
  ASSERT_NE(friendly, texts.end());
  EXPECT_LE(friendly - texts.begin(), 50);
  for (const auto& text : texts) EXPECT_EQ(text.find("forged"), std::string::npos) << text;
  for (const auto& text : texts) EXPECT_EQ(text.find("dressed up"), std::string::npos) << text;
}

// Forged files that a running messenger reads as they come, over many
// passes of its relay thread, are told in a handful of lines, not one for
// each pass that dropped some.
TEST_F(MailboxTurnsRelayTest, AFloodOfForgedFilesIsToldInAFewLines) {
  befriend("Friend");
  ::testing::internal::CaptureStderr();
  (void)rpcResult("zuvoext_startMessenger");
  constexpr int kForged = 3000;
  for (int i = 0; i < kForged; ++i) say("Friend", "forged " + std::to_string(i), "signature");
  say("Friend", "the friend's own word");
  const auto texts = textsArrived(1);
  // What the thread left untold is told once the mailbox is read through.
  VelkorTestFlushRelay();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "the friend's own word"), texts.end());
  std::size_t lines = 0;
  std::size_t told = 0;
  const std::string line = "WARN relay: dropped an envelope: envelope signature does not match";
  for (std::size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) {
    ++lines;
    const std::string rest = err.substr(at, err.find('\n', at) - at);
    const auto more = rest.find("(and ");
    told += more == std::string::npos ? 1 : 1 + std::stoul(rest.substr(more + 5));
  }
  EXPECT_LE(lines, 4u) << err.substr(0, 3000);
  EXPECT_EQ(told, static_cast<std::size_t>(kForged)) << err.substr(0, 3000);
}

}  // namespace
}  // namespace velkor::test
