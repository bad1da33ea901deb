/*
 * Checks how a network is written to JSON and read back, singly and in lists. A sample record and
 * its exact text serve as the reference for the writer, and the same text then feeds the reader.
 * The two ways of reading differ in strictness: a single read throws on a value of the wrong kind,
 * while a list read drops that element and goes on, failing as a whole when the text is no array
 * or is malformed.
 */
#include "codecs/wallet/network_dto.h"

#include <gtest/gtest.h>

#include "codecs/json_text_writer.h"

namespace velkor::codecs {
namespace {

NetworkDto sampleNetwork() {
  // Filled by position, so the values follow the declaration order of the members. The two flags
  // differ, which makes a swap of isTest and enabled visible.
  return NetworkDto{
      10,     18,      2,     "Optimism", "https://rpc", "https://fallback", "https://explorer",
      "icon", "Ether", "ETH", true,       false,         "#E90101",          "opt"};
}

constexpr const char* kSampleText =
    R"({"chainId":10,"nativeCurrencyDecimals":18,"layer":2,"chainName":"Optimism","rpcURL":"https://rpc",)"
    R"("fallbackURL":"https://fallback","blockExplorerURL":"https://explorer","iconURL":"icon",)"
    R"("nativeCurrencyName":"Ether","nativeCurrencySymbol":"ETH","isTest":true,"enabled":false,)"
    R"("chainColor":"#E90101","shortName":"opt"})";

TEST(NetworkWriter, WritesAllKeysInOrderWithCapitalisedUrlKeys) {
  EXPECT_EQ(writeJsonText(toJson(sampleNetwork())), kSampleText);
  // An empty pointer becomes a JSON null, the counterpart of readNetwork giving a null pointer for
  // "null".
  EXPECT_EQ(writeJsonText(toJsonOrNull(std::shared_ptr<NetworkDto>{})), "null");
}

TEST(NetworkReader, RoundTripKeepsEveryFieldWhicheverUrlSpelling) {
  const auto written = writeJsonText(toJson(sampleNetwork()));
  const auto back = readNetwork(written);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(*back, sampleNetwork());

  // The backend spells these keys "Url" and the writer above "URL"; both have to reach the same
  // members.
  const auto backendSpelling = readNetwork(
      R"({"chainId":1,"rpcUrl":"r","fallbackUrl":"f","blockExplorerUrl":"b","iconUrl":"i"})");
  EXPECT_EQ(backendSpelling->rpcURL, "r");
  EXPECT_EQ(backendSpelling->fallbackURL, "f");
  EXPECT_EQ(backendSpelling->blockExplorerURL, "b");
  EXPECT_EQ(backendSpelling->iconURL, "i");
}

TEST(NetworkReader, SkipsUnknownKeysAndKeepsDefaults) {
  // The unknown value is nested, so the reader must step over the whole object and array before it
  // can find "chainId".
  const auto network =
      readNetwork(R"({"chainID":5,"extra":{"a":[1,2]},"chainId":1,"isTest":true})");
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->chainId, 1);  // "chainID" is another key
  EXPECT_EQ(network->layer, 0);
  EXPECT_EQ(network->chainColor, "");
  EXPECT_TRUE(network->isTest);
  EXPECT_EQ(readNetwork("null"), nullptr);
}

TEST(NetworkReader, ListKeepsNullEntriesAndSkipsBadElements) {
  const auto none = readNetworks("[]");
  EXPECT_TRUE(none.empty());
  // Six elements give three: the null stays as a null pointer, while the string id, the null URL
  // and the numeric flag cost their elements. Positions in the result therefore do not match those
  // in the text, and callers must check entries for null.
  const auto list = readNetworks(
      R"([null, {"chainId": 1}, {"chainId": "2"}, {"fallbackUrl": null}, {"isTest": 1}, {"chainId": 3}])");
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list[1]->chainId, 1);
  EXPECT_EQ(list[2]->chainId, 3);
}

TEST(NetworkReader, ListThatIsNoArrayOrIsMalformedFails) {
  EXPECT_THROW((void)readNetworks("null"), UnexpectedTokenError);
  EXPECT_THROW((void)readNetworks(R"({"chainId":1})"), UnexpectedTokenError);
  // A malformed element cannot be skipped safely: the whole list fails.
  EXPECT_THROW((void)readNetworks(R"([{"chainId":1}, {"chainId" 2}])"), SerializationError);
  EXPECT_THROW((void)readNetworks(R"([{"chainId":1},])"), SerializationError);
}

TEST(NetworkReader, WrongKindsInOneNetworkFailTheSingleRead) {
  EXPECT_THROW((void)readNetwork(R"({"fallbackUrl":null})"), UnexpectedTokenError);
  EXPECT_THROW((void)readNetwork(R"({"enabled":0})"), UnexpectedTokenError);
  // Twenty digits exceed 64 bits; the reader reports an overflow instead of wrapping the number.
  EXPECT_THROW((void)readNetwork(R"({"chainId":99999999999999999999})"), IntOverflowError);
}

}  // namespace
}  // namespace velkor::codecs
