// Three profiles on one relay, whose receipts come late: the sender writes
// to a peer and in a group while neither runs, and its messages read
// "delivered" once each reads them, also across a restart of the sender.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "e2e/written_file.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using Json = nlohmann::json;

TEST(LateReceiptsWalk, MessagesReadDeliveredOnceTheirReadersComeEvenAfterARestart) {
  TempDir relay("velkor-e2e-relay");
  ::chmod(relay.str().c_str(), 0700);
  RelayProfile ann("Ann Late", relay.path());
  RelayProfile ben("Ben Late", relay.path());
  RelayProfile cat("Cat Late", relay.path());
  const std::string annKey = ann.create();
  const std::string benKey = ben.create();
  const std::string catKey = cat.create();
  ASSERT_FALSE(annKey.empty() || benKey.empty() || catKey.empty());

  const auto walk = [](RelayProfile& profile, const Json& plan) {
    Json script = profile.script("login");
    script["receipts"] = plan;
    return profile.start(script, "receipts");
  };
  // Ann writes while nobody else runs; Cat comes once Ann waits on the group.
  auto annProgram = walk(ann, {{"role", "sender"}, {"peer", benKey}, {"member", catKey}});
  const std::string waiting = awaitFile(
      ann.walkFolder() / "Ann%20Late.json", *annProgram,
      [](const std::string& text) { return text.find("receipts step 7") != std::string::npos; },
      ann.walkFolder(), std::chrono::seconds(300));
  ASSERT_FALSE(waiting.empty()) << ann.finish(*annProgram, std::chrono::seconds(5)).dump(2);
  auto catProgram = walk(cat, {{"role", "reader"}, {"peer", ""}});
  const Json catResult = cat.finish(*catProgram, std::chrono::seconds(300));
  const Json annAway = ann.finish(*annProgram, std::chrono::seconds(300));
  ASSERT_EQ(outcomeOf(catResult), "MAIN_STATE_REACHED") << catResult.dump(2);
  ASSERT_EQ(outcomeOf(annAway), "MAIN_STATE_REACHED") << annAway.dump(2);
  EXPECT_EQ(seen(annAway, "receipts", "whileAway"),
            (Json{{"group", "delivered"}, {"direct", "sent"}}));

  // Ben reads while Ann is gone: his receipt waits in her mailbox.
  const Json benResult = ben.run(
      [&] {
        Json script = ben.script("login");
        script["receipts"] = {{"role", "reader"}, {"peer", annKey}};
        return script;
      }(),
      "receipts");
  ASSERT_EQ(outcomeOf(benResult), "MAIN_STATE_REACHED") << benResult.dump(2);

  // Ann's next start reads it: both of her messages open delivered.
  auto annAgain = walk(ann, {{"role", "checker"}, {"peer", benKey}, {"member", catKey}});
  const Json annBack = ann.finish(*annAgain, std::chrono::seconds(300));
  ASSERT_EQ(outcomeOf(annBack), "MAIN_STATE_REACHED") << annBack.dump(2);
  EXPECT_EQ(seen(annBack, "receipts", "onceRead"),
            (Json{{"direct", "delivered"}, {"group", "delivered"}}));
}

}  // namespace
}  // namespace velkor::test
