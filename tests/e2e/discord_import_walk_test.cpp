// The Discord import wizard in the running program: the portal's wizard
// lists an export folder's files, shows the faulty one with the backend's
// reason, takes the channels but one, names the community and imports it;
// in a second run a slowed import is cancelled and says so.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "e2e/driver_environment.h"
#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The recorded files as "name: problem", "name: ok" when it has none.
std::vector<std::string> fileLines(const Json& files) {
  std::vector<std::string> lines;
  for (const Json& file : files) {
    const std::string error = file.value("error", "");
    lines.push_back(file.value("name", "") + ": " + (error.empty() ? "ok" : error));
  }
  return lines;
}

// The profile's program with the wizard's script. VELKOR_E2E_PLATFORM=xcb
// shows it on $DISPLAY (under Xvfb) so its popups can be pictured with xwd;
// `chunkPauseMs` slows the stand-in's import down between chunks.
Json runWizard(RelayProfile& profile, const fs::path& relay, const Json& discord,
               int chunkPauseMs) {
  Json script = profile.script("login");
  script["discord"] = discord;
  fs::remove(profile.data() / "velkor-e2e-result.json");
  std::ofstream(profile.data() / "velkor-e2e-script.json") << script.dump();
  const char* platform = std::getenv("VELKOR_E2E_PLATFORM");
  Environment environment = driverEnvironment(profile.work());
  if (platform != nullptr) environment["QT_QPA_PLATFORM"] = platform;
  environment["VELKOR_RELAY_DIR"] = relay.string();
  environment["VELKOR_PRESENCE"] = "0";
  environment["VELKOR_DISCORD_CHUNK_PAUSE_MS"] = std::to_string(chunkPauseMs);
  RunningProgram program(drivenProgram(), {"--dataDir=" + profile.data().string()}, environment,
                         profile.work(), "discord-walk");
  return profile.finish(program, std::chrono::seconds(240));
}

class DiscordImportWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& file :
         fs::directory_iterator(sourceDir() / "platform/libvelkor/samples/discord-export")) {
      fs::copy_file(file.path(), export_.path() / file.path().filename());
    }
    std::ofstream(export_.path() / "broken.json") << "this is no export";
    std::ofstream(export_.path() / "notes.txt") << "not listed: not a .json file";
    auto program = profile_.start(profile_.script("create"), "onboarding");
    const Json created = profile_.finish(*program, std::chrono::seconds(120));
    ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  }
  Json plan(const std::string& name, bool cancel) const {
    const char* pause = std::getenv("VELKOR_E2E_DISCORD_PAUSE_MS");
    return {{"folder", export_.str()},
            {"name", name},
            {"uncheck", "102"},
            {"cancel", cancel},
            {"pauseMs", pause != nullptr ? std::atoi(pause) : 0},
            {"deadlineMs", 200000}};
  }

  TempDir relay_{"velkor-e2e-discord-relay"};
  TempDir export_{"velkor-e2e-discord-export"};
  RelayProfile profile_{"E2E Discord", relay_.path()};
};

TEST_F(DiscordImportWalkTest, AnExportBecomesACommunityAndACancelSaysSo) {
  const Json imported = runWizard(profile_, relay_.path(), plan("Discord Club", false), 0);
  ASSERT_EQ(outcomeOf(imported), "MAIN_STATE_REACHED") << imported.dump(2);
  EXPECT_EQ(fileLines(seen(imported, "discord", "listed")),
            (std::vector<std::string>{"announcements.json: ok", "broken.json: ok",
                                      "general.json: ok", "off-topic.json: ok"}));
  EXPECT_EQ(
      fileLines(seen(imported, "discord", "checked")),
      (std::vector<std::string>{"announcements.json: ok", "broken.json: not a JSON export file",
                                "general.json: ok", "off-topic.json: ok"}));
  EXPECT_EQ(seen(imported, "discord", "summary"),
            "Found 3 channels. 1 file has a problem, shown above.");
  // The channel left out stays out; the others are taken.
  const Json channels = seen(imported, "discord", "channels");
  ASSERT_EQ(channels.size(), 3u) << imported.dump(2);
  for (const Json& channel : channels)
    EXPECT_EQ(channel.value("selected", false), channel.value("id", "") != "102") << channel.dump();
  EXPECT_EQ(seen(imported, "discord", "outcome"), "\u201cDiscord Club\u201d was imported.");
  EXPECT_EQ(seen(imported, "discord", "cancelled"), false);
  for (const Json& task : seen(imported, "discord", "tasks")) {
    EXPECT_DOUBLE_EQ(task.value("progress", 0.0), 1.0) << task.dump();
    EXPECT_FALSE(task.value("stopped", true)) << task.dump();
  }
  EXPECT_EQ(seen(imported, "discord", "communityListed"), true) << imported.dump(2);

  // Slowed down, the import is still running when the cancel is pressed.
  const Json cancelled = runWizard(profile_, relay_.path(), plan("Cancelled Club", true), 4000);
  ASSERT_EQ(outcomeOf(cancelled), "MAIN_STATE_REACHED") << cancelled.dump(2);
  EXPECT_EQ(seen(cancelled, "discord", "cancelPressed"), true) << cancelled.dump(2);
  EXPECT_EQ(seen(cancelled, "discord", "cancelled"), true) << cancelled.dump(2);
  EXPECT_EQ(seen(cancelled, "discord", "outcome"), "The import was cancelled.");
}

}  // namespace
}  // namespace velkor::test
