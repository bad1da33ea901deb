// A smart card's PIN is changed on Settings › Smart card as a person does it,
// over the simulated card: a new key pair is set up on a blank card, a wrong
// PIN is refused in words, the right one leads on, and the card takes the
// new PIN afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using Json = nlohmann::json;

TEST(CardPinWalk, AWrongPinIsRefusedInWordsAndTheNewPinIsTheCardsAfterwards) {
  TempDir relay("velkor-e2e-relay");
  ::chmod(relay.str().c_str(), 0700);
  RelayProfile ann("E2E Card", relay.path());
  ASSERT_FALSE(ann.create().empty());

  Json script = ann.script("login");
  script["card"] = {
      {"pin", "246813"}, {"newPin", "907531"}, {"wrongPin", "111444"}, {"name", "Daily"}};
  script["screenshots"] = ann.work().string();
  const Json result = ann.run(script, "card-pin");
  ASSERT_EQ(outcomeOf(result), "MAIN_STATE_REACHED") << result.dump(2);

  EXPECT_EQ(seen(result, "card", "setUp"), (Json{{"keyPairs", 1}})) << result.dump(2);
  const Json refused = seen(result, "card", "refused");
  EXPECT_EQ(refused.value("text", ""), "The card refused the PIN.") << refused.dump();
  EXPECT_EQ(refused.value("attempts", ""), "Attempts left: 2") << refused.dump();
  // After a refused PIN the other way out is a factory reset, and says so.
  EXPECT_TRUE(refused.value("reset", false)) << refused.dump();
  EXPECT_EQ(seen(result, "card", "changed").value("text", ""), "The card's PIN was changed.");
  EXPECT_EQ(seen(result, "card", "newPinTaken"), "PinVerified") << result.dump(2);
}

}  // namespace
}  // namespace velkor::test
