// Three profiles, each in its own running program, on one relay: the
// creator of a group adds a member from its chats and makes another an
// admin from the group's member list, and mentions that one by name from
// the composer's suggestions; each change reads as a line in everyone's
// chat, the newcomer finds the group in its list, both join it from the
// invitation, and the mentioned one gets the badge and reads the mention
// by name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

TEST(GroupMembersWalk, TheCreatorAddsAMemberMakesAnAdminAndMentionsThemByName) {
  TempDir relay("velkor-e2e-relay");
  ::chmod(relay.str().c_str(), 0700);
  RelayProfile alice("Alice Lee", relay.path());
  RelayProfile bob("Bob Stone", relay.path());
  RelayProfile carol("Carol Fox", relay.path());
  const std::string aliceKey = alice.create();
  const std::string bobKey = bob.create();
  const std::string carolKey = carol.create();
  ASSERT_EQ(aliceKey.rfind("0x", 0), 0u);
  ASSERT_EQ(bobKey.rfind("0x", 0), 0u);
  ASSERT_EQ(carolKey.rfind("0x", 0), 0u);

  const char* pictures = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const auto walk = [&](RelayProfile& profile, const char* role) {
    // The names the others publish reach each one as they would by hand.
    profile.extraEnvironment["VELKOR_PRESENCE"] = "1";
    Json script = profile.script("login");
    script["group"] = {{"role", role},
                       {"creator", aliceKey},
                       {"member", bobKey},
                       {"memberName", "Bob Stone"},
                       {"newcomerName", "Carol Fox"},
                       {"newcomer", carolKey},
                       {"pictures", pictures != nullptr}};
    if (pictures != nullptr) script["screenshots"] = pictures;
    return profile.start(script, "group");
  };
  auto aliceProgram = walk(alice, "creator");
  auto bobProgram = walk(bob, "member");
  auto carolProgram = walk(carol, "newcomer");
  const Json carolResult = carol.finish(*carolProgram, std::chrono::seconds(400));
  const Json bobResult = bob.finish(*bobProgram, std::chrono::seconds(400));
  const Json aliceResult = alice.finish(*aliceProgram, std::chrono::seconds(400));
  ASSERT_EQ(outcomeOf(aliceResult), "MAIN_STATE_REACHED") << aliceResult.dump(2);
  ASSERT_EQ(outcomeOf(bobResult), "MAIN_STATE_REACHED") << bobResult.dump(2);
  ASSERT_EQ(outcomeOf(carolResult), "MAIN_STATE_REACHED") << carolResult.dump(2);

  // The creator's member list: everyone by name, the admins marked.
  Json members = seen(aliceResult, "group", "members");
  std::sort(members.begin(), members.end(),
            [](const Json& a, const Json& b) { return a.value("name", "") < b.value("name", ""); });
  EXPECT_EQ(members, (Json::array({{{"key", aliceKey}, {"name", "Alice Lee"}, {"admin", true}},
                                   {{"key", bobKey}, {"name", "Bob Stone"}, {"admin", true}},
                                   {{"key", carolKey}, {"name", "Carol Fox"}, {"admin", false}}})))
      << members.dump(2);
  EXPECT_EQ(seen(aliceResult, "group", "count"), "3 members of at most 256.");

  // Each change is a line, with names, in each member's chat.
  const Json aliceLines = seen(aliceResult, "group", "lines");
  EXPECT_TRUE(holds(aliceLines, "You created the group Book club")) << aliceLines.dump(2);
  EXPECT_TRUE(holds(aliceLines, "You added Carol Fox")) << aliceLines.dump(2);
  EXPECT_TRUE(holds(aliceLines, "You made Bob Stone an admin")) << aliceLines.dump(2);
  // Added, the member and the newcomer each joined from the invitation.
  EXPECT_TRUE(holds(aliceLines, "Bob Stone joined the group")) << aliceLines.dump(2);
  EXPECT_TRUE(holds(aliceLines, "Carol Fox joined the group")) << aliceLines.dump(2);
  const Json bobLines = seen(bobResult, "group", "lines");
  EXPECT_TRUE(holds(bobLines, "Alice Lee added Carol Fox")) << bobLines.dump(2);
  EXPECT_TRUE(holds(bobLines, "Alice Lee made you an admin")) << bobLines.dump(2);
  const Json carolLines = seen(carolResult, "group", "lines");
  EXPECT_TRUE(holds(carolLines, "Alice Lee made Bob Stone an admin")) << carolLines.dump(2);
  EXPECT_EQ(seen(carolResult, "group", "memberCount"), 3);
  for (const Json* lines : {&aliceLines, &bobLines, &carolLines})
    for (const Json& line : *lines)
      EXPECT_EQ(line.get<std::string>().find('@'), std::string::npos) << line;

  // The mention: offered by name, shown as "@Name" while written, sent by
  // key, and read by name with its badge on the other side.
  EXPECT_EQ(seen(aliceResult, "group", "offered"), "Bob Stone");
  EXPECT_EQ(seen(aliceResult, "group", "composed"), "@Bob Stone ");
  EXPECT_EQ(seen(aliceResult, "group", "sentText"), "@" + bobKey + " please bring the book");
  EXPECT_EQ(seen(bobResult, "group", "admin"), true);
  EXPECT_GE(seen(bobResult, "group", "sectionBadge").get<int>(), 1);
  EXPECT_EQ(seen(bobResult, "group", "mentioned"), true);
  // The mention is a link by key whose words are the name.
  const std::string shown = seen(bobResult, "group", "mentionShown").get<std::string>();
  EXPECT_NE(shown.find(">@Bob Stone</a>"), std::string::npos) << shown;
  // Read with the window in front, the band on the first unread message
  // goes while the group stays open.
  EXPECT_EQ(seen(bobResult, "group", "bandWhileOpen"), false);
}

}  // namespace
}  // namespace velkor::test
