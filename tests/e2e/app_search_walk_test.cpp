// Two profiles meet in a community through the stand-in's local relay, as in
// the community walk. The owner first sends the joiner a contact request,
// which the joiner accepts in the activity centre; the owner accepts the
// request to join in the centre's Admin group, sees it read Accepted and marks
// everything read; both write in the lounge; the owner replies to the joiner
// and mentions it with "pelican". The joiner opens the mention from the
// centre and lands on it in the lounge, marks everything read, then opens the
// message search from the header of another channel, finds the mention
// everywhere (one message row, badged with the community and "#lounge"),
// finds nothing in the one-to-one chat with the owner, and opens the message,
// which brings the lounge back at it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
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

// The rest of the first line that starts with `prefix`; nullopt without one.
std::optional<std::string> lineAfter(const std::string& result, const std::string& prefix) {
  const std::size_t at = result.find("\n" + prefix);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t start = at + 1 + prefix.size();
  return result.substr(start, result.find('\n', start) - start);
}

// Makes the profile through onboarding; answers its chat key.
std::string create(RelayProfile& profile) {
  Json script = profile.script("create");
  script["reportKey"] = true;
  auto program = profile.start(script, "onboarding");
  const std::string created = profile.finish(*program, std::chrono::seconds(120));
  EXPECT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
  return lineAfter(created, "chat key: ").value_or("");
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
  const std::string ownerKey = create(owner);
  const std::string joinerKey = create(joiner);
  ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";
  ASSERT_FALSE(ownerKey.empty() || joinerKey.empty()) << "a chat key was not reported";

  const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const fs::path pictures = shots != nullptr ? fs::path(shots) : joiner.work();
  const fs::path linkFile = owner.work() / "community-link.txt";

  Json ownerScript = owner.script("login");
  ownerScript["community"] = {
      {"role", "owner"},          {"name", "M3 Club"},        {"linkFile", linkFile.string()},
      {"deadlineMs", 480000},     {"channelChat", true},      {"acceptInPanel", true},
      {"contactPeer", joinerKey}, {"mentionWord", "pelican"}, {"screenshots", pictures.string()}};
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
                               {"contactPeer", ownerKey},
                               {"mentionWord", "pelican"},
                               {"searchTerm", "pelican"},
                               {"screenshots", pictures.string()}};
  auto joinerProgram = joiner.start(joinerScript, "community");
  const std::string joinerResult = joiner.finish(*joinerProgram, std::chrono::seconds(400));
  const std::string ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));

  for (const std::string line :
       {"community: activity: contact request accepted, row left: true",
        "community: owner's message received",
        "community: activity: mention opened the channel at the message",
        "community: activity: all marked read, badge cleared", "community: search: opened in news",
        "community: search: anywhere: 1 message row, M3 Club #lounge",
        "community: search: one-to-one chat: 0 message rows",
        "community: search: result opened lounge"}) {
    EXPECT_TRUE(has(joinerResult, line)) << line << "\n" << joinerResult;
  }
  EXPECT_EQ(lineAfter(joinerResult, "community: activity: contact request in the panel: "),
            "Contact request from E2E Owner")
      << joinerResult;
  // The mention belongs to the community's section, which holds the lounge.
  EXPECT_EQ(lineAfter(joinerResult, "community: activity: mention in the panel: "),
            "E2E Owner mentioned you, section the community")
      << joinerResult;
  // The owner's reply is still unread when everything is marked read.
  const auto unread = lineAfter(joinerResult, "community: activity: unread before marking: ");
  EXPECT_TRUE(unread.has_value() && unread->rfind("0,", 0) != 0) << joinerResult;
  for (const std::string line :
       {"community: contact request sent: true", "community: request in the Admin group",
        "community: accepted", "community: request reads Accepted", "community: badge cleared",
        "community: joiner's message received", "community: replied and mentioned the joiner"}) {
    EXPECT_TRUE(has(ownerResult, line)) << line << "\n" << ownerResult;
  }
}

}  // namespace
}  // namespace velkor::test
