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
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kSeededMessages = 10000;

std::string lineAfter(const std::string& result, const std::string& prefix) {
  const std::size_t at = result.find("\n" + prefix);
  if (at == std::string::npos) return {};
  const std::size_t start = at + 1 + prefix.size();
  return result.substr(start, result.find('\n', start) - start);
}

bool has(const std::string& result, const std::string& line) {
  return result.find("\n" + line + "\n") != std::string::npos;
}

using Profile = RelayProfile;

class TwoWindowChatTest : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(relay_.str().c_str(), 0700); }

  // Creates the profile and answers its chat key.
  static std::string create(Profile& profile) {
    Json script = profile.script("create");
    script["reportKey"] = true;
    const std::string created = profile.run(script, "onboarding");
    EXPECT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
    return lineAfter(created, "chat key: ");
  }

  TempDir relay_{"velkor-e2e-relay"};
};

TEST_F(TwoWindowChatTest, TwoProfilesChatThroughTheRelay) {
  Profile ann("E2E Ann", relay_.path());
  Profile ben("E2E Ben", relay_.path());
  const std::string annKey = create(ann);
  const std::string benKey = create(ben);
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
  benScript["chat"] = {{"role", "second"},
                       {"peer", annKey},
                       {"screenshot", (pictures / "two-window-chat-ben.png").string()}};

  auto annProgram = ann.start(annScript, "chat");
  auto benProgram = ben.start(benScript, "chat");
  const std::string benResult = ben.finish(*benProgram, std::chrono::seconds(300));
  const std::string annResult = ann.finish(*annProgram, std::chrono::seconds(400));

  // Either may open the chat before the other's display name arrived.
  EXPECT_FALSE(lineAfter(annResult, "chat: open ").empty()) << annResult;
  for (const char* line :
       {"chat: sent Hello from A state sending", "chat: reply received, quoting Hello from A",
        "chat: reacted to the reply", "chat: edit received",
        "chat: pinned the edited message: 1 pinned",
        "chat: goodbye received; deleted message shown: false", "chat: Hello from A delivered",
        "chat: screenshot saved"}) {
    EXPECT_TRUE(has(annResult, line)) << line << "\n" << annResult;
  }
  EXPECT_FALSE(lineAfter(benResult, "chat: open ").empty()) << benResult;
  for (const char* line : {"chat: hello received", "chat: replied", "chat: reaction received",
                           "chat: edited: true", "chat: pin received", "chat: deleted: true",
                           "chat: Reply from B delivered", "chat: screenshot saved"}) {
    EXPECT_TRUE(has(benResult, line)) << line << "\n" << benResult;
  }
  EXPECT_TRUE(fs::exists(pictures / "two-window-chat-ann.png"));
  EXPECT_TRUE(fs::exists(pictures / "two-window-chat-ben.png"));
}

// The scroll-back of a seeded chat of 10,000 messages in the running program.
TEST_F(TwoWindowChatTest, OneProfileScrollsBackTenThousandMessages) {
  Profile ann("E2E Ann", relay_.path());
  Profile ben("E2E Ben", relay_.path());
  const std::string annKey = create(ann);
  const std::string benKey = create(ben);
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
  const std::string annResult = ann.finish(*annProgram, std::chrono::seconds(400));
  EXPECT_NE(lineAfter(annResult, "chat: scrolled back through ")
                .find(std::to_string(kSeededMessages) + " rows"),
            std::string::npos)
      << annResult;
}

}  // namespace
}  // namespace velkor::test
