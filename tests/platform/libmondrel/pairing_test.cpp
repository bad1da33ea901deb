/*
 * Checks how flows pair this computer with a card and what the pairings file holds afterwards. The
 * file maps a card's instance uid to a pairing key and slot index, while the card counts its free
 * slots, so most tests compare both sides. A first successful flow adds an entry, later ones reuse
 * it, and unpairing or a factory reset removes it. Since entries are found by uid, tests read the
 * uid of the inserted card, and save it first where a reset will change it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "libmondrel.h"
#include "libmondrel_testing.h"
#include "libvelkor.h"
#include "mondrel_fixture.h"

namespace velkor::mondrel::test {
namespace {

class PairingTest : public MondrelTest {
 protected:
  std::string instanceUid() { return insertedCard()["instanceUid"].get<std::string>(); }
  // Leaves an empty object and does not touch the card. The temporary stream closes at the end of
  // the statement, so the text is written out before the next flow starts.
  void forgetPairingsOnThisComputer() { std::ofstream(pairingsPath_) << "{}"; }
};

// Accepts lower-case digits only; empty text is not hex.
bool isHex(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(PairingTest, InitFlowCreatesAnEmptyPairingsFileOnlyTheUserCanRead) {
  // SetUp() has already run MondrelInitFlow, so the file is there without a call here.
  EXPECT_EQ(pairingsFile(), nlohmann::json::object());
  struct stat info {};
  ASSERT_EQ(::stat(pairingsPath_.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode. 0600 is read and write for the owner and nothing
  // for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// What a start finds in the pairings file and leaves there: an empty file (a
// crash right after the first start) is no damage; a damaged one is kept aside;
// pairings are read and left as they are.
TEST_F(PairingTest, InitFlowOverWhatThePairingsFileHolds) {
  struct Case {
    const char* name;
    const char* before;
    nlohmann::json after;
    const char* keptAside;  // nullptr: nothing set aside
  };
  const nlohmann::json paired = {{"card-x", {{"key", std::string(64, 'a')}, {"index", 2}}}};
  // Must outlive the table, because the "pairings" case keeps a pointer into this string.
  const std::string pairedText = paired.dump();
  const Case cases[] = {
      {.name = "no bytes", .before = "", .after = nlohmann::json::object(), .keptAside = nullptr},
      {.name = "damaged",
       .before = "{ not json",
       .after = nlohmann::json::object(),
       .keptAside = "{ not json"},
      {.name = "pairings", .before = pairedText.c_str(), .after = paired, .keptAside = nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = pairingsPath_.parent_path();
    // Also clears the file that the previous case set aside, which the search below would find
    // again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(pairingsPath_) << c.before;
    std::string path = pairingsPath_.string();
    char* reply = MondrelInitFlow(path.data());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(nlohmann::json::parse(reply), nlohmann::json({{"error", ""}}));
    Free(reply);
    EXPECT_EQ(pairingsFile(), c.after);
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // The rest of the name is left open, so the search goes by the prefix.
      if (entry.path().filename().string().starts_with("pairings.json.damaged-")) {
        std::ifstream in(entry.path());
        aside.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
    if (c.keptAside == nullptr) {
      EXPECT_TRUE(aside.empty());
    } else {
      // Comparing whole lists demands exactly one file set aside, with its bytes unchanged.
      EXPECT_EQ(aside, std::vector<std::string>{c.keptAside});
    }
  }
}

TEST_F(PairingTest, FirstFlowPairsAndWritesTheKeyUnderTheInstanceUid) {
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  const auto file = pairingsFile();
  ASSERT_EQ(file.size(), 1u) << file.dump();
  const auto& entry = file[instanceUid()];
  ASSERT_TRUE(entry.is_object()) << file.dump();
  EXPECT_EQ(entry["key"].get<std::string>().size(), 64u);
  EXPECT_TRUE(isHex(entry["key"].get<std::string>()));
  // The first pairing takes slot 0 of five, which leaves 4 free.
  EXPECT_EQ(entry["index"], 0);
  EXPECT_EQ(insertedCard()["freePairingSlots"], 4);

  // Later flows use the same pairing.
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  // A second pairing would change the key or the index here, and take another slot on the card.
  EXPECT_EQ(pairingsFile(), file);
  EXPECT_EQ(insertedCard()["freePairingSlots"], 4);
}

TEST_F(PairingTest, CardsLoadedByAFlowArePairedRightAway) {
  // No Login follows, so the entry must come from the load flow itself.
  start(LoadAccount, {{"mnemonic", kPhrase}, {"new-pin", kPin}, {"new-puk", kPuk}});
  const auto result = next();
  ASSERT_EQ(result.event["error"], "");
  const auto file = pairingsFile();
  EXPECT_TRUE(file.contains(result.event["instance-uid"].get<std::string>())) << file.dump();
}

TEST_F(PairingTest, NewestPairingStandsLast) {
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  // From here on the second card is the inserted one, and loadCard() and instanceUid() refer to
  // it.
  ASSERT_EQ(MondrelTestInsertCard("second"), 1);
  loadCard(kOtherPhrase);
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  const auto file = pairingsFile();
  ASSERT_EQ(file.size(), 2u);
  std::ifstream in(pairingsPath_);
  // Plain nlohmann::json sorts its keys, so the result of pairingsFile() cannot show the order in
  // the file. ordered_json keeps it.
  const auto ordered = nlohmann::ordered_json::parse(in);
  EXPECT_EQ(std::prev(ordered.end()).key(), instanceUid());
}

TEST_F(PairingTest, NoFreeSlotAsksForAnotherCardUnlessAlreadyPaired) {
  loadCard();
  ASSERT_EQ(MondrelTestSetFreePairingSlots(0), 1);
  start(Login, {{"pin", kPin}});
  const auto swap = next();
  EXPECT_EQ(swap.type, "mondrel.action.swap-card");
  EXPECT_EQ(swap.event["error"], "free-pairing-slots");
  EXPECT_EQ(swap.event["free-pairing-slots"], 0);

  // A computer that is paired already keeps its slot.
  MondrelTestReset();
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  // Taken away after the first login, so the second one can succeed only with the pairing already
  // made.
  ASSERT_EQ(MondrelTestSetFreePairingSlots(0), 1);
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

TEST_F(PairingTest, UnknownPairingCodeIsAskedForUntilItFits) {
  start(LoadAccount, {{"mnemonic", kPhrase},
                      {"new-pin", kPin},
                      {"new-puk", kPuk},
                      {"new-pairing-pass", "card pairing code"}});
  ASSERT_EQ(next().event["error"], "");
  // The card keeps its own pairing code while this computer loses the key. The flow has to pair
  // anew and must ask for the code.
  forgetPairingsOnThisComputer();

  start(Login);
  auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pairing");
  EXPECT_EQ(ask.event["error"], "pairing");
  resume({{"pairing-pass", "wrong code"}});
  ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pairing");
  resume({{"pairing-pass", "card pairing code"}});
  // The right code lets the same flow go on to the PIN request, and the new pairing is already in
  // the file by then.
  ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pin");
  EXPECT_TRUE(pairingsFile().contains(instanceUid()));
}

TEST_F(PairingTest, FactoryResetDropsThePairingOfTheWipedCard) {
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  // Saved before the reset, because the wiped card reports a new instance uid.
  const std::string oldUid = instanceUid();
  start(GetAppInfo, {{"factory reset", true}});
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
  // A finished reset reports "ok", where other flows in these tests report an empty error.
  EXPECT_EQ(result.event["error"], "ok");
  EXPECT_FALSE(result.event["application-info"]["initialized"]);
  EXPECT_NE(result.event["instance-uid"], oldUid);
  EXPECT_FALSE(pairingsFile().contains(oldUid));
  EXPECT_FALSE(insertedCard()["hasKeys"]);
}

TEST_F(PairingTest, UnpairThisAndUnpairOthersFreeTheRightSlots) {
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  ASSERT_EQ(MondrelTestSetFreePairingSlots(1), 1);  // three other computers
  start(UnpairOthers, {{"pin", kPin}});
  EXPECT_EQ(next().event["error"], "");
  // One free slot of five means four taken: this computer and three others. Dropping the three
  // gives 1 + 3 = 4, and UnpairThis below frees the fifth.
  EXPECT_EQ(insertedCard()["freePairingSlots"], 4);
  EXPECT_TRUE(pairingsFile().contains(instanceUid()));

  // Runs second, because it removes the pairing that the check after UnpairOthers expects to find.
  start(UnpairThis, {{"pin", kPin}});
  EXPECT_EQ(next().event["error"], "");
  EXPECT_EQ(insertedCard()["freePairingSlots"], 5);
  EXPECT_FALSE(pairingsFile().contains(instanceUid()));
  EXPECT_TRUE(insertedCard()["hasKeys"]);
}

}  // namespace
}  // namespace velkor::mondrel::test
