/*
 * Checks which keypairs buildKeyPairsList turns into items, in what order, and where the fields of
 * those items come from. The fixture writes the logged-in user into the global profile and holds a
 * mixed list of keypairs, whose records go through toKeypairDto from JSON. The tests join the key
 * uids of the result into one string to compare order and skips in one step, then look at the
 * fields item by item. Captured log lines show why a keypair was left out or why the list came
 * back empty.
 */
#include "app/modules/shared/keypairs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"

namespace velkor::shared::test {
namespace {

using shared_models::KeyPairItemPtr;
using wallet_account::KeypairDtoPtr;
using wallet_account::MondrelDto;

// Log lines are looked up by this text, so it has to change together with the message the builder
// logs.
constexpr char kNoAccountsError[] = "there must not be any keypair without accounts";
// The checks that expect no such line would still pass if this text drifted from the logged one;
// NothingLeftIsLoggedAtDebug, which counts two lines, is what would notice.
constexpr char kNothingLeft[] =
    "sm_there is no any key pair for the logged in user that is not already migrated to a mondrel";

// An account is either a chat or a wallet account here, since wallet is the negation of chat. The
// emoji matters for the icon: with one the account's icon is empty, without one it is "wallet".
nlohmann::ordered_json accountJson(const std::string& address, bool chat = false,
                                   const std::string& emoji = "") {
  return {{"name", "acc " + address},
          {"address", address},
          {"path", "m/44'/60'/0'/0/0"},
          {"colorId", "blue"},
          {"public-key", "0xpk" + address},
          {"emoji", emoji},
          {"chat", chat},
          {"wallet", !chat}};
}

// An empty accounts list still gives an "accounts" key holding an empty array, which is how the
// test for a keypair without accounts makes its record.
KeypairDtoPtr keypair(const std::string& keyUid, const std::string& type,
                      std::vector<nlohmann::ordered_json> accounts) {
  nlohmann::ordered_json json = {
      {"key-uid", keyUid},        {"name", "kp " + keyUid},          {"type", type},
      {"derived-from", "0xroot"}, {"last-used-derivation-index", 3}, {"accounts", accounts}};
  return wallet_account::toKeypairDto(json);
}

// The key uid is enough for the builder to match a card with a keypair, so the other fields keep
// their defaults.
MondrelDto card(const std::string& keyUid) {
  MondrelDto dto;
  dto.keyUid = keyUid;
  return dto;
}

// A space follows each uid, the last one too, so expected strings end in a space and an empty list
// gives "".
std::string uids(const std::vector<KeyPairItemPtr>& items) {
  std::string out;
  for (const auto& item : items) out += item->getKeyUid() + " ";
  return out;
}

class BuildKeyPairsListTest : public ::testing::Test {
 protected:
  // The profile item takes its name, image and public key from this global object and not from its
  // keypair. The object is shared by the tests, so it is filled again before each one.
  void SetUp() override {
    auto& profile = global::GlobalSingleton::userProfile();
    profile.setFixedData("me", "profile", "0xprofile", false);
    profile.setDisplayName("Me");
    profile.setThumbnailImage("data:me");
  }

  velkor::test::LogCapture logs;
  // The profile stands third, so finding it first in a result proves that it is moved. "Seed" with
  // a capital is not a known type: seed2 appears in none of the expected orders.
  const std::vector<KeypairDtoPtr> mixed{
      keypair("seed1", "seed", {accountJson("0x1", false, "🙂")}),
      keypair("key1", "key", {accountJson("0x2")}),
      keypair("profile", "profile", {accountJson("0xchat", true), accountJson("0x3")}),
      keypair("seed2", "Seed", {accountJson("0x4")}),
      keypair("seed3", "seed", {accountJson("0x5"), accountJson("0x6", true)}),
  };
};

TEST_F(BuildKeyPairsListTest, OrderFlagsAndSkips) {
  struct Case {
    std::vector<MondrelDto> cards;
    bool skipMigrated;
    bool skipPrivateKeys;
    const char* order;
  };
  // In the third case the card "PROFILE" does not match the keypair "profile", as uids are
  // compared with case, so just seed1 is skipped. In the fourth, the cards remove seed1 and
  // profile and the private key flag removes key1, which leaves seed3. The last shows that cards
  // alone remove nothing while skipMigrated is false.
  const Case cases[] = {
      {.cards = {},
       .skipMigrated = false,
       .skipPrivateKeys = false,
       .order = "profile seed1 key1 seed3 "},
      {.cards = {},
       .skipMigrated = false,
       .skipPrivateKeys = true,
       .order = "profile seed1 seed3 "},
      {.cards = {card("seed1"), card("PROFILE")},
       .skipMigrated = true,
       .skipPrivateKeys = false,
       .order = "profile key1 seed3 "},
      {.cards = {card("seed1"), card("profile")},
       .skipMigrated = true,
       .skipPrivateKeys = true,
       .order = "seed3 "},
      {.cards = {card("seed1"), card("profile")},
       .skipMigrated = false,
       .skipPrivateKeys = false,
       .order = "profile seed1 key1 seed3 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uids(buildKeyPairsList(mixed, c.cards, c.skipMigrated, c.skipPrivateKeys)), c.order);
  }
  // Each case leaves at least one item, so the message about an empty result must not appear.
  EXPECT_TRUE(logs.withMessage(kNothingLeft).empty());
}

TEST_F(BuildKeyPairsListTest, ItemsAndAccounts) {
  const auto items = buildKeyPairsList(mixed, {card("profile"), card("seed1")}, false, false);
  ASSERT_EQ(items.size(), 4u);
  const auto& profile = *items[0];
  EXPECT_EQ(profile.getPubKey(), "0xprofile");
  EXPECT_EQ(profile.getName(), "Me");
  EXPECT_EQ(profile.getImage(), "data:me");
  EXPECT_EQ(profile.getIcon(), "");  // even on a card
  EXPECT_TRUE(profile.getMigratedToMondrel());
  EXPECT_EQ(profile.pairType(), shared_models::KeyPairType::Profile);
  EXPECT_EQ(profile.getAccountsModel()->getCount(), 1);  // no chat account
  // Of the accounts 0xchat and 0x3 the first is dropped as a chat account, so the observed one is
  // 0x3 although it came second.
  EXPECT_EQ(profile.getObservedAccount()->getAddress(), "0x3");

  const auto& seed = *items[1];
  EXPECT_EQ(seed.getIcon(), "mondrel");
  // Unlike the profile, a seed keypair gets its public key from its account: address 0x1 gives
  // "0xpk0x1".
  EXPECT_EQ(seed.getPubKey(), "0xpk0x1");
  EXPECT_EQ(seed.getName(), "kp seed1");
  EXPECT_EQ(seed.getDerivedFrom(), "0xroot");
  EXPECT_EQ(seed.getLastUsedDerivationIndex(), 3);
  const auto account = seed.getAccountsModel()->getItemAtIndex(0);
  EXPECT_EQ(account->getIcon(), "");  // has an emoji
  EXPECT_EQ(account->getColorId(), "BLUE");
  EXPECT_EQ(account->getBalance(), 0.0);
  EXPECT_TRUE(account->getBalanceFetched());

  // key1 is on no card, so its icon follows from its type; a card would have replaced it with
  // "mondrel", as for seed1.
  EXPECT_EQ(items[2]->getIcon(), "key_pair_private_key");
  EXPECT_EQ(items[2]->pairType(), shared_models::KeyPairType::PrivateKeyImport);
  EXPECT_EQ(items[2]->getAccountsModel()->getItemAtIndex(0)->getIcon(), "wallet");
  EXPECT_EQ(items[3]->getIcon(), "key_pair_seed_phrase");
  EXPECT_EQ(items[3]->getAccountsModel()->getCount(), 2);  // seeds keep chat-flagged accounts
  for (const auto& item : items) EXPECT_FALSE(item->getLocked());
}

TEST_F(BuildKeyPairsListTest, ChatOnlyProfileHasNoAccountsAndNoObservedOne) {
  // The record does have an account, so the item stays even though dropping the chat account
  // empties its model. A record with no accounts at all is left out instead.
  const auto items = buildKeyPairsList(
      {keypair("profile", "profile", {accountJson("0xchat", true)})}, {}, false, false);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->getAccountsModel()->getCount(), 0);
  EXPECT_EQ(items[0]->getObservedAccount(), nullptr);
}

TEST_F(BuildKeyPairsListTest, AKeypairWithoutAccountsIsLeftOutAlone) {
  // Private keys are skipped in this call and "broken" is one, yet its error is expected: the
  // check for accounts must come before the skip by type.
  const auto items = buildKeyPairsList(
      {keypair("seed1", "seed", {accountJson("0x1")}), keypair("broken", "key", {}),
       keypair("seed2", "seed", {accountJson("0x2")})},
      {}, false, true);
  EXPECT_EQ(uids(items), "seed1 seed2 ");
  const auto errors = logs.withMessage(kNoAccountsError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].level, logging::LogLevel::Error);
  EXPECT_EQ(errors[0].topic(), "shared-keypairs");
  EXPECT_EQ(errors[0].property("keyUid"), "broken");
  EXPECT_TRUE(logs.withMessage(kNothingLeft).empty());
}

TEST_F(BuildKeyPairsListTest, NothingLeftIsLoggedAtDebug) {
  // Two ways to end with nothing: no input at all, and a single keypair skipped because its card
  // exists. Each logs one line, which makes the two counted below.
  EXPECT_TRUE(buildKeyPairsList({}, {}, false, false).empty());
  EXPECT_TRUE(buildKeyPairsList({keypair("seed1", "seed", {accountJson("0x1")})}, {card("seed1")},
                                true, false)
                  .empty());
  const auto lines = logs.withMessage(kNothingLeft);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, logging::LogLevel::Debug);
  EXPECT_EQ(lines[0].topic(), "shared-keypairs");
}

}  // namespace
}  // namespace velkor::shared::test
