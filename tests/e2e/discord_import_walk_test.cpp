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

#include "e2e/driver_environment.h"
#include "e2e/relay_profile.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool has(const std::string& result, const std::string& line) {
  return result.find("\n" + line + "\n") != std::string::npos;
}

// The profile's program with the wizard's script. VELKOR_E2E_PLATFORM=xcb
// shows it on $DISPLAY (under Xvfb) so its popups can be pictured with xwd;
// `chunkPauseMs` slows the stand-in's import down between chunks.
std::string runWizard(RelayProfile& profile, const fs::path& relay, const Json& discord,
                      int chunkPauseMs) {
  Json script = profile.script("login");
  script["discord"] = discord;
  fs::remove(profile.data() / "velkor-e2e-result.txt");
  std::ofstream(profile.data() / "velkor-e2e-script.json") << script.dump();
  const char* platform = std::getenv("VELKOR_E2E_PLATFORM");
  Environment environment = driverEnvironment(profile.work());
  if (platform != nullptr) environment["QT_QPA_PLATFORM"] = platform;
  environment["VELKOR_RELAY_DIR"] = relay.string();
  environment["VELKOR_PRESENCE"] = "0";
  environment["VELKOR_DISCORD_CHUNK_PAUSE_MS"] = std::to_string(chunkPauseMs);
  RunningProgram program(buildDir() / "bin" / "velkor-desktop",
                         {"--dataDir=" + profile.data().string()}, environment, profile.work(),
                         "discord-walk");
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
    const std::string created = profile_.finish(*program, std::chrono::seconds(120));
    ASSERT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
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
  const std::string imported = runWizard(profile_, relay_.path(), plan("Discord Club", false), 0);
  EXPECT_TRUE(has(imported,
                  "discord: files: announcements.json: ok, broken.json: ok, "
                  "general.json: ok, off-topic.json: ok"))
      << imported;
  EXPECT_TRUE(has(imported,
                  "discord: checked: announcements.json: ok, broken.json: "
                  "not a JSON export file, general.json: ok, off-topic.json: ok"))
      << imported;
  EXPECT_TRUE(
      has(imported, "discord: summary: Found 3 channels. 1 file has a problem, shown above."))
      << imported;
  EXPECT_TRUE(has(imported, "discord: channels: 3, some selected: true")) << imported;
  EXPECT_TRUE(has(imported, "discord: started: true")) << imported;
  EXPECT_TRUE(has(imported,
                  "discord: outcome: \u201c"
                  "Discord Club\u201d was imported."))
      << imported;
  EXPECT_TRUE(has(imported, "discord: listed: true")) << imported;

  // Slowed down, the import is still running when the cancel is pressed.
  const std::string cancelled =
      runWizard(profile_, relay_.path(), plan("Cancelled Club", true), 4000);
  EXPECT_TRUE(has(cancelled, "discord: cancel pressed: true")) << cancelled;
  EXPECT_TRUE(has(cancelled, "discord: outcome: The import was cancelled.")) << cancelled;
}

}  // namespace
}  // namespace velkor::test
