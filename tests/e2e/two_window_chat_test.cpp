// Two profiles, each in its own running program, hold one conversation
// through the stand-in's local relay; one of them also scrolls a seeded chat
// of 10,000 messages back to its first.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kSeededMessages = 10000;

// The first reaction of a recorded message; null when it has none.
Json firstReaction(const Json& message) {
  const Json reactions = message.value("reactions", Json::array());
  return reactions.empty() ? Json() : reactions[0];
}

using Profile = RelayProfile;

class TwoWindowChatTest : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(relay_.str().c_str(), 0700); }

  TempDir relay_{"velkor-e2e-relay"};
};

TEST_F(TwoWindowChatTest, TwoProfilesChatThroughTheRelay) {
  Profile ann("E2E Ann", relay_.path());
  Profile ben("E2E Ben", relay_.path());
  const std::string annKey = ann.create();
  const std::string benKey = ben.create();
  ASSERT_EQ(annKey.rfind("0x", 0), 0u);
  ASSERT_EQ(benKey.rfind("0x", 0), 0u);

  const fs::path pictures = std::getenv("VELKOR_E2E_SCREENSHOTS") != nullptr
                                ? fs::path(std::getenv("VELKOR_E2E_SCREENSHOTS"))
                                : ann.work();
  Json annScript = ann.script("login");
  annScript["chat"] = {{"role", "first"},
                       {"peer", benKey},
                       {"screenshot", (pictures / "two-window-chat-ann.png").string()}};
  Json benScript = ben.script("login");
  benScript["chat"] = {
      {"role", "second"},
      {"peer", annKey},
      {"screenshot", (pictures / "two-window-chat-ben.png").string()},
      {"listScreenshot", (pictures / "two-window-chat-ben-list.png").string()},
      {"openedListScreenshot", (pictures / "two-window-chat-ben-list-opened.png").string()}};

  auto annProgram = ann.start(annScript, "chat");
  auto benProgram = ben.start(benScript, "chat");
  const Json benResult = ben.finish(*benProgram, std::chrono::seconds(300));
  const Json annResult = ann.finish(*annProgram, std::chrono::seconds(400));
  ASSERT_EQ(outcomeOf(annResult), "MAIN_STATE_REACHED") << annResult.dump(2);
  ASSERT_EQ(outcomeOf(benResult), "MAIN_STATE_REACHED") << benResult.dump(2);

  // Ann's side: Ben's reply quotes her message and holds her reaction; his
  // edit arrived and she pinned it; what he deleted is gone; hers was delivered.
  const Json annMessages = seen(annResult, "chat", "messages");
  const Json hello = messageWithText(annMessages, "Hello from A");
  ASSERT_TRUE(hello.is_object()) << annMessages.dump(2);
  EXPECT_TRUE(hello.value("mine", false));
  EXPECT_EQ(hello.value("outgoing", ""), "delivered");
  const Json reply = messageWithText(annMessages, "Reply from B");
  ASSERT_TRUE(reply.is_object()) << annMessages.dump(2);
  EXPECT_FALSE(reply.value("mine", true));
  EXPECT_EQ(reply.value("responseTo", ""), hello.value("id", ""));
  EXPECT_EQ(reply.value("quoted", ""), "Hello from A");
  EXPECT_EQ(firstReaction(reply), (Json{{"emojiId", 1}, {"count", 1}, {"mine", true}}));
  const Json edited = messageWithText(annMessages, "Edited by B");
  ASSERT_TRUE(edited.is_object()) << annMessages.dump(2);
  EXPECT_TRUE(edited.value("edited", false));
  EXPECT_TRUE(edited.value("pinned", false));
  EXPECT_TRUE(messageWithText(annMessages, "Edit me").is_null());
  EXPECT_TRUE(messageWithText(annMessages, "Delete me").is_null());
  EXPECT_TRUE(messageWithText(annMessages, "Bye from B").is_object());
  EXPECT_EQ(seen(annResult, "chat", "pinnedCount"), 1);
  // The reply came as a notification while she was elsewhere; opening the
  // chat from the list read it, and the bell followed.
  EXPECT_EQ(seen(annResult, "chat", "replyNotice"), (Json{{"read", false}, {"bell", 1}}));
  EXPECT_EQ(seen(annResult, "chat", "replyNoticeOnceOpened"),
            (Json{{"read", true}, {"bell", 0}, {"unread", 0}}));

  // Ben's side: the same conversation, from the other end.
  const Json benMessages = seen(benResult, "chat", "messages");
  const Json sent = messageWithText(benMessages, "Reply from B");
  ASSERT_TRUE(sent.is_object()) << benMessages.dump(2);
  EXPECT_TRUE(sent.value("mine", false));
  EXPECT_EQ(sent.value("outgoing", ""), "delivered");
  EXPECT_EQ(firstReaction(sent), (Json{{"emojiId", 1}, {"count", 1}, {"mine", false}}));
  const Json pinned = messageWithText(benMessages, "Edited by B");
  ASSERT_TRUE(pinned.is_object()) << benMessages.dump(2);
  EXPECT_TRUE(pinned.value("mine", false));
  EXPECT_TRUE(pinned.value("pinned", false));
  EXPECT_EQ(messageWithText(benMessages, "Hello from A").value("mine", true), false);
  EXPECT_TRUE(messageWithText(benMessages, "Delete me").is_null());
  // The delete asked first, while the message was still there.
  EXPECT_EQ(seen(benResult, "chat", "askedBeforeDeleting"), true);
  EXPECT_EQ(seen(benResult, "chat", "pinnedCount"), 1);
  // Each sees the same message ids.
  EXPECT_EQ(messageWithText(benMessages, "Hello from A").value("id", ""), hello.value("id", ""));
  EXPECT_EQ(edited.value("id", ""), pinned.value("id", ""));
  // The link typed between angle brackets links the address alone, as sent
  // and as read.
  const Json links =
      Json::array({{{"href", "https://example.org/a"}, {"text", "https://example.org/a"}},
                   {{"href", "https://example.org/c"}, {"text", "https://example.org/c"}}});
  EXPECT_EQ(seen(benResult, "chat", "links"), links);
  EXPECT_EQ(seen(annResult, "chat", "links"), links);
  // A group Ann made: her list shows her message as her own; Ben's list
  // shows who wrote it, its time and the badge, which goes once he opened it.
  EXPECT_EQ(seen(annResult, "chat", "groupOwnLine"), "You: Group hello from A");
  const Json groupRow = seen(benResult, "chat", "groupRow");
  EXPECT_EQ(groupRow.value("line", ""), "E2E Ann: Group hello from A") << groupRow.dump();
  EXPECT_NE(groupRow.value("time", ""), "") << groupRow.dump();
  EXPECT_TRUE(groupRow.value("badge", false)) << groupRow.dump();
  EXPECT_TRUE(groupRow.value("unread", false)) << groupRow.dump();
  EXPECT_EQ(seen(benResult, "chat", "groupRowOnceOpened"),
            (Json{{"badge", false}, {"unread", false}, {"selected", true}}));
  // Opened before, the group is read again when opened again.
  EXPECT_EQ(seen(benResult, "chat", "groupRowOnceReopened"),
            (Json{{"badge", false}, {"unread", false}, {"selected", true}}));
  EXPECT_TRUE(fs::exists(pictures / "two-window-chat-ben-list.png"));
  EXPECT_TRUE(fs::exists(pictures / "two-window-chat-ann.png"));
  EXPECT_TRUE(fs::exists(pictures / "two-window-chat-ben.png"));
}

// The scroll-back of a seeded chat of 10,000 messages in the running program.
TEST_F(TwoWindowChatTest, OneProfileScrollsBackTenThousandMessages) {
  Profile ann("E2E Ann", relay_.path());
  Profile ben("E2E Ben", relay_.path());
  const std::string annKey = ann.create();
  const std::string benKey = ben.create();
  const Json options = {{"dataDir", ann.backendData().string()},
                        {"chats", 1},
                        {"messages", kSeededMessages},
                        {"unread", 0}};
  char* answer = VelkorTestGenerateChats(options.dump().c_str());
  const Json seeded = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
  Free(answer);
  ASSERT_TRUE(seeded.contains("chats")) << seeded.dump();
  Json annScript = ann.script("login");
  annScript["chat"] = {{"role", "first"},
                       {"peer", benKey},
                       {"seededChat", seeded["chats"][0].value("id", "")},
                       {"seededMessages", kSeededMessages}};
  Json benScript = ben.script("login");
  benScript["chat"] = {{"role", "second"}, {"peer", annKey}};
  auto annProgram = ann.start(annScript, "chat");
  auto benProgram = ben.start(benScript, "chat");
  (void)ben.finish(*benProgram, std::chrono::seconds(300));
  const Json annResult = ann.finish(*annProgram, std::chrono::seconds(400));
  const Json scrolled = seen(annResult, "chat", "scrolledBack");
  ASSERT_TRUE(scrolled.is_object()) << annResult.dump(2).substr(0, 4000);
  EXPECT_EQ(scrolled.value("messages", 0), kSeededMessages) << scrolled.dump();
}

}  // namespace
}  // namespace velkor::test
