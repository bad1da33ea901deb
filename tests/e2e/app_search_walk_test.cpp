// Two profiles meet in a community through the stand-in's local relay, as in
// the community walk: the owner accepts the request to join in the activity
// centre's Admin group, sees it read Accepted and marks everything read; both
// write in the lounge; the joiner then opens the
// message search from the header of another channel, finds the owner's
// message everywhere (one message row, badged with the community and
// "#lounge"), finds nothing in the personal chats, and opens the message,
// which brings the lounge back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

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

void create(RelayProfile& profile) {
  auto program = profile.start(profile.script("create"), "onboarding");
  const std::string created = profile.finish(*program, std::chrono::seconds(120));
  EXPECT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
}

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

class AppSearchWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(relay_.str().c_str(), 0700); }
  TempDir relay_{"velkor-e2e-search-relay"};
};

TEST_F(AppSearchWalkTest, TheJoinerFindsTheOwnersMessageAndOpensIt) {
  RelayProfile owner("E2E Owner", relay_.path());
  RelayProfile joiner("E2E Joiner", relay_.path());
  create(owner);
  create(joiner);
  ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";

  const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const fs::path pictures = shots != nullptr ? fs::path(shots) : joiner.work();
  const fs::path linkFile = owner.work() / "community-link.txt";

  Json ownerScript = owner.script("login");
  ownerScript["community"] = {{"role", "owner"},
                              {"name", "M3 Club"},
                              {"linkFile", linkFile.string()},
                              {"deadlineMs", 480000},
                              {"channelChat", true},
                              {"acceptInPanel", true},
                              {"screenshots", pictures.string()}};
  auto ownerProgram = owner.start(ownerScript, "community");
  const std::string link = awaitLink(linkFile, *ownerProgram);
  if (link.empty()) {
    const std::string ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));
    FAIL() << "the owner shared no link\n" << ownerResult;
  }

  Json joinerScript = joiner.script("login");
  joinerScript["community"] = {{"role", "joiner"},
                               {"link", link},
                               {"channelChat", true},
                               {"searchTerm", "owner"},
                               {"screenshots", pictures.string()}};
  auto joinerProgram = joiner.start(joinerScript, "community");
  const std::string joinerResult = joiner.finish(*joinerProgram, std::chrono::seconds(400));
  const std::string ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));

  for (const std::string line : {"community: owner's message received",
                                 "community: search: opened in news",
                                 "community: search: anywhere: 1 message row, M3 Club #lounge",
                                 "community: search: personal chats: 0 message rows",
                                 "community: search: result opened lounge"}) {
    EXPECT_TRUE(has(joinerResult, line)) << line << "\n" << joinerResult;
  }
  for (const std::string line :
       {"community: request in the Admin group", "community: accepted",
        "community: request reads Accepted", "community: badge cleared",
        "community: joiner's message received"}) {
    EXPECT_TRUE(has(ownerResult, line)) << line << "\n" << ownerResult;
  }
}

}  // namespace
}  // namespace velkor::test
