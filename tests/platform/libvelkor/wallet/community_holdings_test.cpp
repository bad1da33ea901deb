// The community permission checks read the profile's holdings from the local
// chains: token balances, collectibles and the ENS names of its accounts.
#include <sys/stat.h>

#include <cstdlib>
#include <random>

#include "libvelkor_testing.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// Gives the test a relay directory of its own and wraps the two calls it repeats: adding a token
// permission to a community, and asking which permissions the profile meets.
class CommunityHoldingsTest : public WalletTest {
 protected:
  // The variable is set before the base's SetUp(), so whatever that starts already finds it.
  void SetUp() override {
    ::chmod(relay.path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay.str().c_str(), 1);
    WalletTest::SetUp();
  }
  // Reverse order of SetUp(): the base is torn down while the variable still names the directory,
  // which is a member and so outlives both steps.
  void TearDown() override {
    WalletTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
  }
  Json check(const std::string& id) {
    return rpcResult("zuvoext_checkPermissionsToJoinCommunity",
                     Json::array({{{"communityId", id}}}));
  }
  std::string addPermission(const std::string& id, const Json& criteria) {
    const Json added = rpcResult("zuvoext_createCommunityTokenPermission",
                                 Json::array({{{"communityId", id},
                                               {"type", 2},
                                               {"tokenCriteria", criteria},
                                               {"chat_ids", Json::array()},
                                               {"isPrivate", false}}}));
    // The id is the key of the entry, not a field inside it; check() answers list their
    // permissions under the same key.
    return added["communityChanges"][0]["tokenPermissionsAdded"].begin().key();
  }
  TempDir relay{"community-holdings-relay"};
};

std::string lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST_F(CommunityHoldingsTest, ChecksFollowBalancesCollectiblesAndEnsNamesOnChain) {
  // The answer names the account in lower case and is compared as text below.
  const std::string account = lower(profile.walletAddress);
  std::string vlk;
  for (const auto& t : rpcResult("wallet_getTokens", Json::array({1})))
    if (t["symbol"] == "VLK") vlk = t["address"];
  ASSERT_FALSE(vlk.empty());
  // The sample collection's contract, from a token minted to someone else.
  const Json other = takeJson(VelkorTestMintCollectible(
      1, Json{{"standard", "erc721"}, {"to", freshAddress()}, {"count", 1}}.dump().c_str()));
  const std::string collection = other.at("contractAddress");

  const Json created =
      rpcResult("zuvoext_createCommunity", Json::array({{{"Membership", 1},
                                                         {"name", "On chain"},
                                                         {"tags", Json::array()},
                                                         {"historyArchiveSupportEnabled", false},
                                                         {"pinMessageAllMembersEnabled", false}}}));
  const std::string id = created["communities"][0]["id"];
  const std::string byBalance =
      addPermission(id, Json::array({{{"type", 1},
                                      {"symbol", "VLK"},
                                      {"amount", "5"},
                                      {"decimals", 18},
                                      {"contract_addresses", {{"1", vlk}}}}}));
  // Two criteria in one permission. Their results come back in this order: the collectible at
  // index 0, the name at index 1.
  const std::string byNameAndBadge =
      addPermission(id, Json::array({{{"type", 2},
                                      {"symbol", "LOOM"},
                                      {"amount", "1"},
                                      {"decimals", 0},
                                      {"contract_addresses", {{"1", collection}}}},
                                     {{"type", 3}, {"ens_pattern", "*.velkor.eth"}}}));

  Json answer = check(id);
  EXPECT_EQ(answer["satisfied"], false);
  EXPECT_EQ(answer["permissions"][byBalance]["criteria"], Json::array({false}));
  EXPECT_EQ(answer["permissions"][byNameAndBadge]["criteria"], Json::array({false, false}));

  // One base unit short, then exactly enough.
  fund(1, account, "VLK", "4.999999999999999999");
  // As a double, 4.999999999999999999 rounds to 5 and would pass, so this holds only if amounts
  // are compared as whole base units.
  EXPECT_EQ(check(id)["permissions"][byBalance]["criteria"], Json::array({false}));
  fund(1, account, "VLK", "0.000000000000000001");
  answer = check(id);
  // One met permission is enough: at this point both criteria of byNameAndBadge are still false.
  EXPECT_EQ(answer["satisfied"], true);
  EXPECT_EQ(answer["permissions"][byBalance]["criteria"], Json::array({true}));
  // Stops here on any other size, because the next lines index the first entry.
  ASSERT_EQ(answer["validCombinations"].size(), 1u) << answer.dump();
  EXPECT_EQ(answer["validCombinations"][0]["address"], account);
  EXPECT_EQ(answer["validCombinations"][0]["chainIds"], Json::array({1}));

  // A collectible of the collection, then a name under the parent domain.
  (void)takeJson(VelkorTestMintCollectible(
      1, Json{{"standard", "erc721"}, {"to", account}, {"count", 1}}.dump().c_str()));
  // Criteria are reported one by one, so the badge shows as true while the name is still missing.
  EXPECT_EQ(check(id)["permissions"][byNameAndBadge]["criteria"], Json::array({true, false}));
  static std::mt19937_64 rng(std::random_device{}());
  // A label can be registered only once while it is held, so a random number makes a clash with an
  // earlier registration unlikely.
  const std::string label = "holder" + std::to_string(rng() % 1000000000);
  const Json registered = takeJson(VelkorTestRegisterEnsName(1, label.c_str(), account.c_str()));
  // An empty "error" means success; a reply without the key reads as "?" and fails too.
  ASSERT_EQ(registered.value("error", "?"), "") << registered.dump();
  EXPECT_EQ(check(id)["permissions"][byNameAndBadge]["criteria"], Json::array({true, true}));
}

}  // namespace
}  // namespace velkor::test
