// Two profiles, each in its own running program, meet in a community through
// the stand-in's local relay: the owner creates it on the portal with a
// category and two channels; the joiner opens its link in the shell's link
// field, previews it and asks to join; the owner accepts on the requests page;
// both then write in the category's channel and read each other.
#include <gtest/gtest.h>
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
#include <thread>
#include <vector>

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

// Makes the profile through onboarding in its own run.
void create(RelayProfile& profile) {
  auto program = profile.start(profile.script("create"), "onboarding");
  const std::string created = profile.finish(*program, std::chrono::seconds(120));
  EXPECT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
}

// The link the owner writes once its community stands; empty on time-out
// or when the owner's program ended first.
std::string awaitLink(const fs::path& file, RunningProgram& owner) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  while (std::chrono::steady_clock::now() < end) {
    const std::string link = RunningProgram::readAll(file);
    if (link.rfind("velkor-app://c/", 0) == 0) return link;
    if (owner.waitForExit(std::chrono::seconds(0)).has_value()) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return {};
}

class CommunityWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(relay_.str().c_str(), 0700); }
  // Runs the walk; with `channelChat` both then write in the category's channel.
  void walk(bool channelChat) {
    RelayProfile owner("E2E Owner", relay_.path());
    RelayProfile joiner("E2E Joiner", relay_.path());
    create(owner);
    create(joiner);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";

    const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
    const fs::path pictures = shots != nullptr ? fs::path(shots) : owner.work();
    const fs::path linkFile = owner.work() / "community-link.txt";

    Json ownerScript = owner.script("login");
    ownerScript["community"] = {
        {"role", "owner"},      {"name", "M3 Club"},          {"linkFile", linkFile.string()},
        {"deadlineMs", 480000}, {"channelChat", channelChat}, {"screenshots", pictures.string()}};
    auto ownerProgram = owner.start(ownerScript, "community");
    const std::string link = awaitLink(linkFile, *ownerProgram);
    if (link.empty()) {
      const std::string ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));
      FAIL() << "the owner shared no link\n" << ownerResult;
    }

    Json joinerScript = joiner.script("login");
    joinerScript["community"] = {{"role", "joiner"},
                                 {"link", link},
                                 {"channelChat", channelChat},
                                 {"screenshots", pictures.string()}};
    auto joinerProgram = joiner.start(joinerScript, "community");
    const std::string joinerResult = joiner.finish(*joinerProgram, std::chrono::seconds(400));
    const std::string ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));

    std::vector<std::string> ownerLines{
        "community: portal shown",     "community: empty form: Give the community a name.",
        "community: created M3 Club",  "community: channels: lounge in Talk, news",
        "community: request received", "community: accepted",
        "community: members: 2"};
    std::vector<std::string> joinerLines{"community: link opened", "community: asked to preview",
                                         "community: previewing M3 Club",
                                         "community: request pending", "community: accepted"};
    if (channelChat) {
      ownerLines.insert(ownerLines.end(),
                        {"community: opened lounge", "community: joiner's message received"});
      joinerLines.insert(joinerLines.end(),
                         {"community: opened lounge", "community: owner's message received"});
    }
    for (const auto& line : ownerLines) {
      EXPECT_TRUE(has(ownerResult, line)) << line << "\n" << ownerResult;
    }
    for (const auto& line : joinerLines) {
      EXPECT_TRUE(has(joinerResult, line)) << line << "\n" << joinerResult;
    }
  }

  TempDir relay_{"velkor-e2e-community-relay"};
};

TEST_F(CommunityWalkTest, OwnerCreatesTheCommunityAndAcceptsTheJoinersRequest) { walk(false); }

TEST_F(CommunityWalkTest, OwnerAcceptsAJoinerAndBothWriteInTheCategorysChannel) { walk(true); }

}  // namespace
}  // namespace velkor::test
