// Two profiles, each in its own running program, meet in a community through
// the stand-in's local relay: the owner creates it on the portal with a
// category and two channels; the joiner opens its link in the shell's link
// field, previews it and asks to join; the owner accepts on the requests page;
// both then write in the category's channel and read each other. Or the
// joiner copies its chat key from its profile menu, the owner pastes it into
// the community's invite field, and the joiner asks to join from the
// invitation's card in its chat with the owner.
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
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "e2e/written_file.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Makes the profile through onboarding in its own run; answers its chat key.
std::string create(RelayProfile& profile) {
  auto program = profile.start(profile.script("create"), "onboarding");
  const Json created = profile.finish(*program, std::chrono::seconds(120));
  EXPECT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  const Json key = seen(created, "profile", "pubKey");
  return key.is_string() ? key.get<std::string>() : std::string();
}

// The link the owner writes once its community stands; empty on time-out
// or when the owner's program ended first.
std::string awaitLink(const fs::path& file, RunningProgram& owner, const RelayProfile& profile) {
  return awaitFile(file, owner, isCommunityLink, profile.walkFolder(), std::chrono::seconds(300));
}

class CommunityWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(relay_.str().c_str(), 0700); }
  // Runs the walk; with `channelChat` both then write in the category's
  // channel; `byInvitation` the joiner joins from an invitation's card.
  void walk(bool channelChat, bool byInvitation = false) {
    RelayProfile owner("E2E Owner", relay_.path());
    RelayProfile joiner("E2E Joiner", relay_.path());
    const std::string ownerKey = create(owner);
    const std::string joinerKey = create(joiner);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "a profile could not be created";

    const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS");
    const fs::path pictures = shots != nullptr ? fs::path(shots) : owner.work();
    const fs::path linkFile = owner.work() / "community-link.txt";
    const fs::path keyFile = joiner.work() / "joiner-key.txt";

    Json ownerScript = owner.script("login");
    ownerScript["community"] = {
        {"role", "owner"},      {"name", "M3 Club"},          {"linkFile", linkFile.string()},
        {"deadlineMs", 480000}, {"channelChat", channelChat}, {"screenshots", pictures.string()}};
    if (byInvitation) ownerScript["community"]["keyFile"] = keyFile.string();
    auto ownerProgram = owner.start(ownerScript, "community");
    const std::string link = awaitLink(linkFile, *ownerProgram, owner);
    if (link.empty()) {
      const Json ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));
      FAIL() << "the owner shared no link\n" << ownerResult.dump(2);
    }

    Json joinerScript = joiner.script("login");
    joinerScript["community"] = {{"role", "joiner"},
                                 {"link", link},
                                 {"channelChat", channelChat},
                                 {"screenshots", pictures.string()}};
    if (byInvitation) {
      joinerScript["community"]["keyFile"] = keyFile.string();
      joinerScript["community"]["inviter"] = ownerKey;
    }
    auto joinerProgram = joiner.start(joinerScript, "community");
    const Json joinerResult = joiner.finish(*joinerProgram, std::chrono::seconds(400));
    const Json ownerResult = owner.finish(*ownerProgram, std::chrono::seconds(480));
    ASSERT_EQ(outcomeOf(ownerResult), "MAIN_STATE_REACHED") << ownerResult.dump(2);
    ASSERT_EQ(outcomeOf(joinerResult), "MAIN_STATE_REACHED") << joinerResult.dump(2);

    // The owner's side: the form refused to create without a name, the
    // portal lists the community as the owner's, with its channels, and the
    // joiner among its members once accepted.
    EXPECT_EQ(seen(ownerResult, "community", "emptyFormError"), "Give the community a name.");
    const Json created = seen(ownerResult, "community", "created");
    EXPECT_EQ(created.value("name", ""), "M3 Club") << ownerResult.dump(2);
    EXPECT_TRUE(created.value("joined", false)) << ownerResult.dump(2);
    // The third of the form's colours, picked on it.
    EXPECT_EQ(created.value("color", ""), "#d37ef4") << ownerResult.dump(2);
    std::map<std::string, bool> channels;
    for (const Json& channel : seen(ownerResult, "community", "channels"))
      channels[channel.value("name", "")] = channel.value("inTalk", false);
    ASSERT_EQ(channels.count("lounge"), 1u) << ownerResult.dump(2);
    ASSERT_EQ(channels.count("news"), 1u) << ownerResult.dump(2);
    EXPECT_TRUE(channels["lounge"]);
    EXPECT_FALSE(channels["news"]);
    EXPECT_EQ(seen(ownerResult, "community", "requestFrom"), joinerKey);
    // Accepted, the joiner was greeted once with the intro the owner wrote.
    EXPECT_EQ(
        seen(joinerResult, "community", "intro"),
        (Json{{"title", "Welcome to M3 Club"}, {"text", "Say hello in #lounge"}, {"times", 1}}))
        << joinerResult.dump(2);
    const Json members = seen(ownerResult, "community", "members");
    EXPECT_EQ(std::set<std::string>(members.begin(), members.end()),
              (std::set<std::string>{ownerKey, joinerKey}));
    if (byInvitation) {
      // The key went by the clipboard both ways, whole.
      EXPECT_EQ(seen(joinerResult, "community", "copiedKey"), joinerKey);
      EXPECT_EQ(seen(ownerResult, "community", "invitePasted"), joinerKey);
      // The page says who was invited by the name it knows them by (the
      // joiner never wrote to the owner: the name made from the key).
      const std::string invited = seen(ownerResult, "community", "invitedNote");
      EXPECT_EQ(invited.rfind("Invited ", 0), 0u) << invited;
      EXPECT_EQ(invited.find("0x"), std::string::npos) << invited;
      // The card named the community before joining and told each step.
      const Json card = seen(joinerResult, "community", "card");
      EXPECT_EQ(card, (Json{{"name", "M3 Club"},
                            {"members", "1 member"},
                            {"description", "A place for the walk"},
                            {"button", "Request to join"}}))
          << joinerResult.dump(2);
      EXPECT_EQ(seen(joinerResult, "community", "cardAfterRequest"),
                "Request sent: an admin has to accept it.");
      EXPECT_EQ(seen(joinerResult, "community", "cardAfterAccept"), "You are a member.");
      EXPECT_EQ(seen(joinerResult, "community", "cardMembersAfterAccept"), "2 members");
      // Asking to join from the card answered the invitation's notification:
      // it reads as read, and the bell counts one less.
      const Json notice = seen(joinerResult, "community", "invitationNotice");
      EXPECT_EQ(notice.value("read", true), false) << notice.dump();
      const Json answered = seen(joinerResult, "community", "invitationNoticeAfterJoin");
      EXPECT_EQ(answered.value("read", false), true) << answered.dump();
      EXPECT_EQ(answered.value("bell", -1), notice.value("bell", 0) - 1) << answered.dump();
      EXPECT_EQ(answered.value("bell", -1), answered.value("unread", -2)) << answered.dump();
    } else {
      // The joiner's side: the preview before joining, the pending request.
      const Json previewed = seen(joinerResult, "community", "previewed");
      EXPECT_EQ(previewed.value("name", ""), "M3 Club") << joinerResult.dump(2);
      EXPECT_FALSE(previewed.value("member", true));
      EXPECT_EQ(seen(joinerResult, "community", "requestPendingShown"), true);
    }
    EXPECT_EQ(seen(joinerResult, "community", "memberAfterAccept"), true);
    if (channelChat) {
      // Each reads the other's message in the lounge.
      const Json ownerLounge = seen(ownerResult, "community", "lounge");
      const Json joinerLounge = seen(joinerResult, "community", "lounge");
      EXPECT_EQ(messageWithText(ownerLounge, "Hello from the joiner").value("mine", true), false)
          << ownerLounge.dump(2);
      EXPECT_EQ(messageWithText(joinerLounge, "Hello from the owner").value("mine", true), false)
          << joinerLounge.dump(2);
      EXPECT_EQ(messageWithText(joinerLounge, "Hello from the joiner").value("id", ""),
                messageWithText(ownerLounge, "Hello from the joiner").value("id", "x"));
    }
  }

  TempDir relay_{"velkor-e2e-community-relay"};
};

TEST_F(CommunityWalkTest, OwnerCreatesTheCommunityAndAcceptsTheJoinersRequest) { walk(false); }

TEST_F(CommunityWalkTest, OwnerAcceptsAJoinerAndBothWriteInTheCategorysChannel) { walk(true); }

TEST_F(CommunityWalkTest, TheOwnerInvitesAPastedKeyAndTheJoinerAsksFromTheCard) {
  walk(false, true);
}

}  // namespace
}  // namespace velkor::test
