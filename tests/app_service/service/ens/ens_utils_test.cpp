/*
 * Checks the ENS helpers from the inside out: name completion and number formatting as pure
 * functions, the identity and lenient reading of the username record, and then the chain lookups.
 * The lookup tests set the backend's next reply or failure before each call and afterwards inspect
 * which parameters were sent. Together they fix which lookups throw on failure and which return an
 * empty text.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "app_service/service/ens/dto/ens_username_dto.h"
#include "app_service/service/ens/service.h"
#include "app_service/service/ens/utils.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "codecs/conversion.h"

namespace velkor::ens {
namespace {

using Json = nlohmann::ordered_json;

// Only a name that does not already end in .eth gets the domain, so applying it twice changes
// nothing. An empty name is not special and becomes the bare domain.
TEST(EnsUtils, AddDomainLeavesEthNamesAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"alice", "alice.velkor.eth"},
      {"alice.velkor.eth", "alice.velkor.eth"},
      {"vitalik.eth", "vitalik.eth"},
      {"", ".velkor.eth"},
  };
  for (const auto& [name, full] : cases) EXPECT_EQ(EnsUtils::addDomain(name), full) << name;
}

// Unlike addDomain, this obeys the flag alone, so a caller who passes true must hold a bare label
// or the domain is doubled.
TEST(EnsUtils, FormatUsernameAppendsWithoutLooking) {
  EXPECT_EQ(EnsService::formatUsername("alice", true), "alice.velkor.eth");
  EXPECT_EQ(EnsService::formatUsername("alice", false), "alice");
  EXPECT_EQ(EnsService::formatUsername("alice.velkor.eth", true), "alice.velkor.eth.velkor.eth");
}

TEST(EnsUtils, Hex2TokenIsExact) {
  const std::tuple<const char*, std::int64_t, const char*> cases[] = {
      {"0x0", 18, "0"},
      {"", 18, "0"},
      {"0x14d1120d7b160000", 18, "1.500000000000000000"},
      {"0x10", 0, "16"},
      {"0x1", 2, "0.01"},
      {"0x8ac7230489e80000", 18, "10"},
      {"0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 18,
       "115792089237316195423570985008687907853269984665640564039457.584007913129639935"},
  };
  for (const auto& [hex, decimals, text] : cases)
    EXPECT_EQ(EnsUtils::hex2Token(hex, decimals), text) << hex;
  EXPECT_THROW((void)EnsUtils::hex2Token("0x1g", 18), std::invalid_argument);
}

TEST(EnsUsernameDto, ChainAndExactNameMakeTheIdentity) {
  const EnsUsernameDto one{1, "alice.velkor.eth"};
  EXPECT_EQ(one, (EnsUsernameDto{1, "alice.velkor.eth"}));
  EXPECT_NE(one, (EnsUsernameDto{5, "alice.velkor.eth"}));
  EXPECT_NE(one, (EnsUsernameDto{1, "Alice.velkor.eth"}));
  std::unordered_set<EnsUsernameDto> set{one, {1, "alice.velkor.eth"}, {5, "alice.velkor.eth"}};
  EXPECT_EQ(set.size(), 2u);
  // "1" + "1x" and "11" + "x" must not meet.
  EXPECT_NE(std::hash<EnsUsernameDto>{}({1, "1x"}), std::hash<EnsUsernameDto>{}({11, "x"}));
}

// Reading never throws here: unknown fields are ignored, a chainId given as text becomes 0 while
// the username is kept, and an entry that is no object gives the default record.
TEST(EnsUsernameDto, ReadsWhatItCanOfAnEntry) {
  EXPECT_EQ(toEnsUsernameDto(Json{{"chainId", 5}, {"username", "a.eth"}, {"x", 1}}),
            (EnsUsernameDto{5, "a.eth"}));
  EXPECT_EQ(toEnsUsernameDto(Json{{"chainId", "5"}, {"username", "a.eth"}}),
            (EnsUsernameDto{0, "a.eth"}));
  EXPECT_EQ(toEnsUsernameDto(Json::array({1, "a"})), EnsUsernameDto{});
}

// The lookups over the stand-in, with its answers set beforehand.
class EnsLookupTest : public test::LoggedInTest {};

// The zero address means no owner on Ethereum, so callers need to test only for an empty text. A
// failed call must throw instead, or a broken lookup would look like a free name.
TEST_F(EnsLookupTest, OwnerOfMapsTheZeroAddressAndNonTextToEmpty) {
  const std::pair<Json, std::string> cases[] = {
      {"0x0000000000000000000000000000000000000000", ""},
      {42, ""},
      {"0x2222222222222222222222222222222222222222", "0x2222222222222222222222222222222222222222"},
  };
  for (const auto& [reply, owner] : cases) {
    answerNext("ens_ownerOf", reply);
    EXPECT_EQ(EnsUtils::ownerOf(1, "alice.velkor.eth"), owner) << reply.dump();
  }
  EXPECT_EQ(rpcCalls("ens_ownerOf").back(), Json::array({1, "alice.velkor.eth"}));
  failNext("ens_ownerOf");
  EXPECT_ANY_THROW((void)EnsUtils::ownerOf(1, "alice.velkor.eth"));
}

TEST_F(EnsLookupTest, KeyAndAddressGiveEmptyOnFailure) {
  failNext("ens_publicKeyOf");
  EXPECT_EQ(EnsUtils::publicKeyOf(1, "alice"), "");
  // The bare label was completed to the full name before the call, whereas the expiry lookup below
  // sends the label unchanged.
  EXPECT_EQ(rpcCalls("ens_publicKeyOf").back(), Json::array({1, "alice.velkor.eth"}));
  failNext("ens_addressOf");
  EXPECT_EQ(EnsUtils::addressOf(5, "bob.eth"), "");
}

TEST_F(EnsLookupTest, ExpirationTimeReadsHexAndRefusesTheRest) {
  answerNext("ens_expireAt", "0x10");
  EXPECT_EQ(EnsUtils::getExpirationTime(1, "alice"), 16);
  EXPECT_EQ(rpcCalls("ens_expireAt").back(), Json::array({1, "alice"}));
  answerNext("ens_expireAt", "");
  EXPECT_ANY_THROW((void)EnsUtils::getExpirationTime(1, "alice"));
  answerNext("ens_expireAt", "0x1z");
  EXPECT_ANY_THROW((void)EnsUtils::getExpirationTime(1, "alice"));
  // The prefix is optional, and the digits are read as hex either way, so "ff" is 255.
  answerNext("ens_expireAt", "ff");
  EXPECT_EQ(EnsUtils::getExpirationTime(1, "alice"), 255);
  // One prefix at most, and only digits after it.
  for (const char* bad : {"0x", "0x0x10", "0X0x10", "0x 10", " 0x10", "0x10 ", "-0x10", "+10",
                          "0x8000000000000000"}) {
    // The last value is 2^63, one above the largest signed 64-bit number. It must be refused and
    // not wrap to a negative time.
    answerNext("ens_expireAt", bad);
    EXPECT_ANY_THROW((void)EnsUtils::getExpirationTime(1, "alice")) << bad;
  }
}

}  // namespace
}  // namespace velkor::ens
