// The Discord import wizard in the running program: the portal's wizard
// lists an export folder's files, shows the faulty one with the backend's
// reason, takes the channels but one, names the community and imports it,
// and the channel with a message of each kind shows them as Discord did;
// in a second run the wizard says the server was imported before, and a
// slowed import of a second community is cancelled and says so.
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
    fs::copy_file(sourceDir() / "tests/platform/libvelkor/discord-export/every-kind.json",
                  export_.path() / "every-kind.json");
    std::ofstream(export_.path() / "broken.json") << "this is no export";
    std::ofstream(export_.path() / "notes.txt") << "not listed: not a .json file";
    auto program = profile_.start(profile_.script("create"), "onboarding");
    const Json created = profile_.finish(*program, std::chrono::seconds(120));
    ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  }
  Json plan(const std::string& name, bool cancel, bool again) const {
    const char* pause = std::getenv("VELKOR_E2E_DISCORD_PAUSE_MS");
    const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
    return {{"folder", export_.str()},
            {"name", name},
            {"uncheck", "102"},
            {"cancel", cancel},
            {"again", again},
            {"open", "kinds"},
            {"openMessages", 11},
            {"screenshots", shots != nullptr ? shots : ""},
            {"pauseMs", pause != nullptr ? std::atoi(pause) : 0},
            {"deadlineMs", 200000}};
  }

  TempDir relay_{"velkor-e2e-discord-relay"};
  TempDir export_{"velkor-e2e-discord-export"};
  RelayProfile profile_{"E2E Discord", relay_.path()};
};

TEST_F(DiscordImportWalkTest, AnExportBecomesACommunityAndACancelSaysSo) {
  const Json imported = runWizard(profile_, relay_.path(), plan("Discord Club", false, false), 0);
  ASSERT_EQ(outcomeOf(imported), "MAIN_STATE_REACHED") << imported.dump(2);
  EXPECT_EQ(
      fileLines(seen(imported, "discord", "listed")),
      (std::vector<std::string>{"announcements.json: ok", "broken.json: ok", "every-kind.json: ok",
                                "general.json: ok", "off-topic.json: ok"}));
  EXPECT_EQ(
      fileLines(seen(imported, "discord", "checked")),
      (std::vector<std::string>{"announcements.json: ok", "broken.json: not a JSON export file",
                                "every-kind.json: ok", "general.json: ok", "off-topic.json: ok"}));
  EXPECT_EQ(seen(imported, "discord", "summary"),
            "Found 4 channels. 1 file has a problem, shown above.");
  // The channel left out stays out; the others are taken.
  const Json channels = seen(imported, "discord", "channels");
  ASSERT_EQ(channels.size(), 4u) << imported.dump(2);
  for (const Json& channel : channels)
    EXPECT_EQ(channel.value("selected", false), channel.value("id", "") != "102") << channel.dump();
  EXPECT_EQ(seen(imported, "discord", "outcome"),
            "\u201cDiscord Club\u201d was imported, with 3 warnings.");
  EXPECT_EQ(seen(imported, "discord", "cancelled"), false);
  EXPECT_EQ(seen(imported, "discord", "importedBefore"), "");
  for (const Json& task : seen(imported, "discord", "tasks")) {
    EXPECT_DOUBLE_EQ(task.value("progress", 0.0), 1.0) << task.dump();
    EXPECT_FALSE(task.value("stopped", true)) << task.dump();
  }
  EXPECT_EQ(seen(imported, "discord", "communityListed"), true) << imported.dump(2);
  // What the import left out is told once, each line shown.
  std::map<std::string, Json> shownOf;
  for (const Json& task : seen(imported, "discord", "tasks")) shownOf[task["type"]] = task["shown"];
  EXPECT_EQ(
      shownOf["import.messages"],
      (Json::array({"Left out: 1 pin notice (the pinned messages keep their pins), 1 message with "
                    "nothing in it, 1 notice of a type not known here (\"8\").",
                    "1 reply answers a message that was not imported: it shows without it.",
                    "7 reactions were left out: the people who gave them have no profile here."})))
      << imported.dump(2);
  EXPECT_EQ(shownOf["channels.create"], Json::array()) << imported.dump(2);

  // The channel as it shows: authors by the nickname the server showed,
  // notices as lines in words, replies naming whom they answer, the
  // sticker by its name, no imported message as sent from here. Rows the
  // list has not drawn yet are read from the view's model alone.
  Json shown = seen(imported, "discord", "opened");
  const Json top = seen(imported, "discord", "openedTop");
  ASSERT_EQ(shown.size(), 11u) << imported.dump(2);
  ASSERT_EQ(top.size(), 11u) << imported.dump(2);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i]["replyTo"] == "(not drawn)") shown[i]["replyTo"] = top[i]["replyTo"];
    if (shown[i]["line"] == "" && top[i]["line"] != "") shown[i]["line"] = top[i]["line"];
    EXPECT_FALSE(shown[i]["sendState"].get<bool>() || top[i]["sendState"].get<bool>()) << i;
  }
  std::vector<std::string> lines;
  for (const Json& m : shown) {
    std::string line = std::to_string(m["contentType"].get<int>()) + " ";
    if (m["contentType"] == 6) {
      line += m["line"].get<std::string>();
    } else {
      line += m["sender"].get<std::string>() + ": " + m["text"].get<std::string>();
      if (m["replyTo"] != "") line += " (to " + m["replyTo"].get<std::string>() + ")";
    }
    lines.push_back(line);
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "12 Ada: Welcome! Read the notes below.",
                "6 Brook joined the server.",
                "12 Brook: Thanks, glad to be here! (to Ada)",
                "12 Ada: https://example.org/notes\n\n**Release notes**\nVersion 2 is out.\nIt "
                "brings replies.\n\n📎 notes.pdf",
                "12 Cy: 📎 Wave",
                "12 Cy: Old news, that one.",
                "6 Ada started a call that lasted 5 minutes.",
                "6 Ada changed the channel name: kinds",
                "6 Brook started a thread.",
                "12 Digest Bot: **Daily digest**\n3 new members today.",
                "12 Ada: Nice wave! (to Cy)",
            }))
      << imported.dump(2);

  // Slowed down, the import is still running when the cancel is pressed.
  // The server was imported before: the wizard says so and makes a second
  // community once that is ticked.
  const Json cancelled =
      runWizard(profile_, relay_.path(), plan("Cancelled Club", true, true), 4000);
  ASSERT_EQ(outcomeOf(cancelled), "MAIN_STATE_REACHED") << cancelled.dump(2);
  EXPECT_EQ(seen(cancelled, "discord", "importedBefore"),
            "A community was made from this server before: \u201cDiscord Club\u201d. An import "
            "cannot add to it: importing this export makes a second community, with every message "
            "again.");
  EXPECT_EQ(seen(cancelled, "discord", "cancelPressed"), true) << cancelled.dump(2);
  EXPECT_EQ(seen(cancelled, "discord", "cancelled"), true) << cancelled.dump(2);
  EXPECT_EQ(seen(cancelled, "discord", "outcome"), "The import was cancelled.");
}

}  // namespace
}  // namespace velkor::test
