#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "libmondrel_testing.h"
#include "mondrel_fixture.h"

namespace velkor::mondrel::test {
namespace {

class PairingTest : public MondrelTest {
 protected:
  std::string instanceUid() { return insertedCard()["instanceUid"].get<std::string>(); }
  void forgetPairingsOnThisComputer() { std::ofstream(pairingsPath_) << "{}"; }
};

bool isHex(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(PairingTest, InitFlowCreatesAnEmptyPairingsFileOnlyTheUserCanRead) {
  EXPECT_EQ(pairingsFile(), nlohmann::json::object());
  struct stat info {};
  ASSERT_EQ(::stat(pairingsPath_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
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
  EXPECT_EQ(entry["index"], 0);
  EXPECT_EQ(insertedCard()["freePairingSlots"], 4);

  // Later flows use the same pairing.
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  EXPECT_EQ(pairingsFile(), file);
  EXPECT_EQ(insertedCard()["freePairingSlots"], 4);
}

TEST_F(PairingTest, CardsLoadedByAFlowArePairedRightAway) {
  start(LoadAccount, {{"mnemonic", kPhrase}, {"new-pin", kPin}, {"new-puk", kPuk}});
  const auto result = next();
  ASSERT_EQ(result.event["error"], "");
  const auto file = pairingsFile();
  EXPECT_TRUE(file.contains(result.event["instance-uid"].get<std::string>())) << file.dump();
}

TEST_F(PairingTest, NewestPairingStandsLast) {
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  ASSERT_EQ(MondrelTestInsertCard("second"), 1);
  loadCard(kOtherPhrase);
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  const auto file = pairingsFile();
  ASSERT_EQ(file.size(), 2u);
  std::ifstream in(pairingsPath_);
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
  ASSERT_EQ(MondrelTestSetFreePairingSlots(0), 1);
  EXPECT_EQ(loginWith(kPin).event["error"], "");
}

TEST_F(PairingTest, UnknownPairingCodeIsAskedForUntilItFits) {
  start(LoadAccount, {{"mnemonic", kPhrase},
                      {"new-pin", kPin},
                      {"new-puk", kPuk},
                      {"new-pairing-pass", "card pairing code"}});
  ASSERT_EQ(next().event["error"], "");
  forgetPairingsOnThisComputer();

  start(Login);
  auto ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pairing");
  EXPECT_EQ(ask.event["error"], "pairing");
  resume({{"pairing-pass", "wrong code"}});
  ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pairing");
  resume({{"pairing-pass", "card pairing code"}});
  ask = next();
  EXPECT_EQ(ask.type, "mondrel.action.enter-pin");
  EXPECT_TRUE(pairingsFile().contains(instanceUid()));
}

TEST_F(PairingTest, FactoryResetDropsThePairingOfTheWipedCard) {
  loadCard();
  ASSERT_EQ(loginWith(kPin).event["error"], "");
  const std::string oldUid = instanceUid();
  start(GetAppInfo, {{"factory reset", true}});
  const auto result = next();
  ASSERT_EQ(result.type, "mondrel.flow-result");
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
  EXPECT_EQ(insertedCard()["freePairingSlots"], 4);
  EXPECT_TRUE(pairingsFile().contains(instanceUid()));

  start(UnpairThis, {{"pin", kPin}});
  EXPECT_EQ(next().event["error"], "");
  EXPECT_EQ(insertedCard()["freePairingSlots"], 5);
  EXPECT_FALSE(pairingsFile().contains(instanceUid()));
  EXPECT_TRUE(insertedCard()["hasKeys"]);
}

}  // namespace
}  // namespace velkor::mondrel::test
