// Two profiles meet in a community through the stand-in's local relay, as in
// the community walk. The owner first sends the joiner a contact request,
// which the joiner accepts in the activity centre; the owner accepts the
// request to join in the centre's Admin group, sees it say who joined and marks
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
#include "e2e/walk_result.h"
#include "e2e/written_file.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Makes the profile through onboarding; answers its chat key.
std::string create(RelayProfile& profile) {
  auto program = profile.start(profile.script("create"), "onboarding");
  const Json created = profile.finish(*program, std::chrono::seconds(120));
  EXPECT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  const Json key = seen(created, "profile", "pubKey");
  return key.is_string() ? key.get<std::string>() : std::string();
}

std::string awaitLink(const fs::path& file, RunningProgram& owner, const RelayProfile& profile) {
  return awaitFile(file, owner, isCommunityLink, profile.walkFolder(), std::chrono::seconds(300));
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
  const std::string link = awaitLink(linkFile, *ownerProgram, owner);
  if (link.empty()) {
    const Json ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));
    FAIL() << "the owner shared no link\n" << ownerResult.dump(2);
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
  const Json joinerResult = joiner.finish(*joinerProgram, std::chrono::seconds(400));
  const Json ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));
  ASSERT_EQ(outcomeOf(ownerResult), "MAIN_STATE_REACHED") << ownerResult.dump(2);
  ASSERT_EQ(outcomeOf(joinerResult), "MAIN_STATE_REACHED") << joinerResult.dump(2);
  const auto joinerSaw = [&](const std::string& key) {
    return seen(joinerResult, "community", key);
  };
  const auto ownerSaw = [&](const std::string& key) { return seen(ownerResult, "community", key); };

  // The contact request: sent from the owner's contacts page, accepted in
  // the joiner's activity centre, which then drops its buttons' row.
  EXPECT_EQ(ownerSaw("contactRequestPending"), true) << ownerResult.dump(2);
  EXPECT_EQ(joinerSaw("activity.contactRequestTitle"), "E2E Owner sent you a contact request");
  EXPECT_EQ(joinerSaw("activity.contactRequestRowLeft"), false);
  // The join request, accepted in the owner's Admin group, which clears the badge.
  EXPECT_EQ(ownerSaw("activity.joinRequestTitle"), "E2E Joiner joined M3 Club");
  EXPECT_EQ(ownerSaw("activity.joinRequestReadByAccepting"), true);
  EXPECT_EQ(ownerSaw("activity.unreadAfterMarking"), 0);
  // The owner's reply and mention went out; the mention belongs to the
  // community's section and opens the lounge at the message.
  const Json ownerLounge = ownerSaw("lounge");
  EXPECT_TRUE(messageWithText(ownerLounge, "Welcome to the lounge").is_object())
      << ownerLounge.dump(2);
  const Json mention = joinerSaw("activity.mention");
  EXPECT_EQ(mention.value("title", ""), "E2E Owner mentioned you in #lounge");
  EXPECT_TRUE(mention.value("inCommunity", false)) << mention.dump();
  const Json opened = joinerSaw("activity.mentionOpened");
  EXPECT_TRUE(opened.value("landedOn", false)) << opened.dump();
  // The owner's reply in the lounge was read with it, and the bell followed.
  const Json before = joinerSaw("activity.readByOpening");
  EXPECT_EQ(before.value("reply", false), true) << before.dump();
  EXPECT_EQ(before.value("badge", -1), before.value("count", -2)) << before.dump();
  EXPECT_EQ(joinerSaw("activity.unreadAfterMarking"), 0);
  // The search: one message anywhere, in the community's lounge; none in
  // the one-to-one chat; the found message opens the lounge at it.
  const Json anywhere = joinerSaw("search.anywhere");
  ASSERT_EQ(anywhere.size(), 1u) << joinerResult.dump(2);
  EXPECT_EQ(anywhere[0].value("badge", ""), "M3 Club");
  EXPECT_EQ(anywhere[0].value("channel", ""), "#lounge");
  EXPECT_NE(anywhere[0].value("content", "").find("pelican"), std::string::npos) << anywhere.dump();
  EXPECT_EQ(joinerSaw("search.oneToOneChat"), 0);
  EXPECT_TRUE(joinerSaw("search.opened").value("landedOn", false)) << joinerResult.dump(2);
}

}  // namespace
}  // namespace velkor::test
