// A new profile backs its seed phrase up on the privacy page as a person
// does: the words show only after the password, three of them are typed
// back, and the removal asks once more; the next start finds it gone.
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

class SeedPhraseBackupWalkTest : public ::testing::Test {
 protected:
  void SetUp() override { ::chmod(relay_.str().c_str(), 0700); }

  Json script(const std::string& mode, bool remove) {
    Json s = profile_.script(mode);
    s["seedPhrase"] = {{"password", RelayProfile::kPassword}, {"remove", remove}};
    if (const char* shots = std::getenv("VELKOR_E2E_SCREENSHOTS")) s["screenshots"] = shots;
    return s;
  }
  // What one step of the walk saw, for its own failure messages.
  static Json at(const Json& result, const char* key) { return seen(result, "seedPhrase", key); }

  TempDir relay_{"velkor-e2e-relay"};
  RelayProfile profile_{"E2E Seed", relay_.path()};
};

TEST_F(SeedPhraseBackupWalkTest, ThePhraseShowsAfterThePasswordAndGoesAfterThreeWordsAndAQuestion) {
  const Json walk = profile_.run(script("create", true), "backup");
  ASSERT_EQ(outcomeOf(walk), "MAIN_STATE_REACHED") << walk.dump(2);

  const Json first = at(walk, "atFirst");
  EXPECT_EQ(first.value("step", ""), "hidden") << first.dump();
  EXPECT_FALSE(first.value("wordHandedOut", true)) << first.dump();
  EXPECT_TRUE(first.value("dot", false)) << "Settings tells the phrase is not backed up";
  // Neither a cancelled popup nor a wrong password shows a word.
  for (const char* key : {"afterCancel", "afterWrongPassword"}) {
    const Json s = at(walk, key);
    EXPECT_FALSE(s.value("shown", true)) << key << " " << s.dump();
    EXPECT_FALSE(s.value("wordHandedOut", true)) << key << " " << s.dump();
  }
  EXPECT_NE(at(walk, "afterWrongPassword").value("popupTold", ""), "");

  const Json shown = at(walk, "shown");
  EXPECT_EQ(shown.value("step", ""), "words") << shown.dump();
  EXPECT_EQ(shown.value("wordsShown", 0), 12) << shown.dump();
  EXPECT_TRUE(shown.value("asTheViewHasThem", false)) << shown.dump();

  const Json check = at(walk, "check");
  EXPECT_EQ(check.value("asked", 0), 3) << check.dump();
  EXPECT_FALSE(check.value("wordsOnScreen", true)) << check.dump();
  EXPECT_TRUE(check.value("toldWrong", false)) << check.dump();
  EXPECT_FALSE(check.value("removable", true)) << check.dump();

  const Json question = at(walk, "question");
  EXPECT_NE(question.value("text", "").find("cannot be undone"), std::string::npos)
      << question.dump();
  const Json kept = at(walk, "afterQuestionCancelled");
  EXPECT_FALSE(kept.value("backedUp", true)) << kept.dump();
  EXPECT_EQ(kept.value("step", ""), "check") << kept.dump();

  const Json removed = at(walk, "removed");
  EXPECT_EQ(removed.value("step", ""), "backedUp") << removed.dump();
  EXPECT_FALSE(removed.value("shown", true)) << removed.dump();
  EXPECT_FALSE(removed.value("dot", true)) << removed.dump();

  const Json next = profile_.run(script("login", false), "next-start");
  ASSERT_EQ(outcomeOf(next), "MAIN_STATE_REACHED") << next.dump(2);
  const Json later = at(next, "atFirst");
  EXPECT_TRUE(later.value("backedUp", false)) << later.dump();
  EXPECT_EQ(later.value("step", ""), "backedUp") << later.dump();
  EXPECT_FALSE(later.value("dot", true)) << later.dump();
}

}  // namespace
}  // namespace velkor::test
