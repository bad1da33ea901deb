// Three profiles, each in its own running program, on one relay: the
// creator makes a group with the two others and renames it and gives it
// another colour from the chat's menu; the two others, added, join from the
// invitation and see the new name in the header, the colour and the line,
// and are not offered the edit, which is an admin's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using Json = nlohmann::json;

TEST(GroupDetailsWalk, TheCreatorRenamesTheGroupAndEveryMemberSeesTheNameAndItsLine) {
  TempDir relay("velkor-e2e-details-relay");
  ::chmod(relay.str().c_str(), 0700);
  RelayProfile alice("Alice Lee", relay.path());
  RelayProfile bob("Bob Stone", relay.path());
  RelayProfile carol("Carol Fox", relay.path());
  const std::string aliceKey = alice.create();
  const std::string bobKey = bob.create();
  const std::string carolKey = carol.create();
  ASSERT_FALSE(aliceKey.empty() || bobKey.empty() || carolKey.empty());

  const char* pictures = std::getenv("VELKOR_E2E_SCREENSHOTS");
  const auto walk = [&](RelayProfile& profile, const char* role) {
    profile.extraEnvironment["VELKOR_PRESENCE"] = "1";
    Json script = profile.script("login");
    script["groupDetails"] = {{"role", role},        {"members", Json::array({bobKey, carolKey})},
                              {"creator", aliceKey}, {"name", "Reading circle"},
                              {"colour", "#fa6565"}, {"pictures", pictures != nullptr}};
    if (pictures != nullptr) script["screenshots"] = pictures;
    return profile.start(script, "groupDetails");
  };
  auto aliceProgram = walk(alice, "creator");
  auto bobProgram = walk(bob, "member");
  auto carolProgram = walk(carol, "member");
  const Json bobResult = bob.finish(*bobProgram, std::chrono::seconds(400));
  const Json carolResult = carol.finish(*carolProgram, std::chrono::seconds(400));
  const Json aliceResult = alice.finish(*aliceProgram, std::chrono::seconds(400));
  ASSERT_EQ(outcomeOf(aliceResult), "MAIN_STATE_REACHED") << aliceResult.dump(2);
  ASSERT_EQ(outcomeOf(bobResult), "MAIN_STATE_REACHED") << bobResult.dump(2);
  ASSERT_EQ(outcomeOf(carolResult), "MAIN_STATE_REACHED") << carolResult.dump(2);

  for (const Json* result : {&aliceResult, &bobResult, &carolResult}) {
    EXPECT_EQ(seen(*result, "groupDetails", "header"), "Reading circle");
    EXPECT_EQ(seen(*result, "groupDetails", "colour"), "#fa6565");
  }
  EXPECT_TRUE(holds(seen(aliceResult, "groupDetails", "lines"),
                    "You changed the group's name to Reading circle"));
  EXPECT_TRUE(holds(seen(aliceResult, "groupDetails", "lines"), "You changed the group's details"));
  for (const Json* result : {&bobResult, &carolResult}) {
    const Json lines = seen(*result, "groupDetails", "lines");
    EXPECT_TRUE(holds(lines, "Alice Lee changed the group's name to Reading circle"))
        << lines.dump(2);
    EXPECT_EQ(seen(*result, "groupDetails", "invited"), true);
    EXPECT_EQ(seen(*result, "groupDetails", "editOffered"), false);
  }
}

}  // namespace
}  // namespace velkor::test
