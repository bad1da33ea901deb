// Reading and writing the node configuration record.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app_service/service/node_configuration/dto/node_config.h"

namespace velkor::node_configuration {
namespace {

// Checks both directions between JSON and NodeConfigDto, without a service or a backend. Reading
// is lenient: a missing value or one of the wrong kind becomes the default and nothing is thrown.
// Writing puts out the modelled keys in a fixed order and also the members the record does not
// model. Most checks chain the two functions, so what one drops shows up in the other.
TEST(NodeConfigRecord, EmptyObjectWritesEveryKeyWithItsDefault) {
  const Json written = toJsonNode(toNodeConfigDto(Json::object()));
  // The sizes pin the number of keys at the top and in the nested records; a newly modelled member
  // changes them.
  EXPECT_EQ(written.size(), 51u);
  // Json keeps insertion order, so the position of a key is part of what is tested.
  EXPECT_EQ(written.begin().key(), "NetworkId");
  EXPECT_EQ(written["NetworkId"], 0);
  EXPECT_EQ(written["DataDir"], "");
  EXPECT_EQ(written["Networks"], Json::array());
  EXPECT_EQ(written["ZuvoConfig"].size(), 23u);
  EXPECT_EQ(written["ZuvoV2Config"].size(), 19u);
  EXPECT_EQ(written["ShhextConfig"].size(), 23u);
  // The key is spelled "PGConfig" although the member is PgConfig; a key made straight from the
  // member's name would differ.
  EXPECT_EQ(written["ZuvoConfig"]["DatabaseConfig"],
            (Json{{"PGConfig", {{"Enabled", false}, {"URI", ""}}}}));
  // Zero must also be written as a float, not as the integer 0.
  EXPECT_TRUE(written["ZuvoConfig"]["MinimumPoW"].is_number_float());
  // "MailServerRegistryAddress" comes after "RequireTopics", near the end.
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys[keys.size() - 3], "RequireTopics");
  EXPECT_EQ(keys[keys.size() - 2], "MailServerRegistryAddress");
}

TEST(NodeConfigRecord, ValuesOfAnotherKindReadAsDefaults) {
  struct Case {
    const char* name;
    Json input;
    // A function per case, since each one looks at a different member.
    std::function<void(const NodeConfigDto&)> check;
  };
  // 9223372036854775808 is one more than a signed 64-bit integer can hold, and
  // 18446744073709551615 would wrap to -1 if merely cast; both read as 0. An integer is accepted
  // for a float, but a text is not. In lists a bad element keeps its place: {"a", 5, "b"} gives
  // "a", "", "b", and the 7 among the networks becomes a default network.
  const std::vector<Case> cases = {
      {"integer from a text", {{"NetworkId", "1"}}, [](auto& c) { EXPECT_EQ(c.NetworkId, 0); }},
      {"integer past the signed 64-bit range",
       {{"NetworkId", 9223372036854775808ULL}, {"MaxPeers", 18446744073709551615ULL}},
       [](auto& c) {
         EXPECT_EQ(c.NetworkId, 0);
         EXPECT_EQ(c.MaxPeers, 0);
       }},
      {"bool from a number", {{"NoDiscovery", 1}}, [](auto& c) { EXPECT_FALSE(c.NoDiscovery); }},
      {"text from a number", {{"HTTPHost", 5}}, [](auto& c) { EXPECT_EQ(c.HTTPHost, ""); }},
      {"float from an integer",
       {{"ZuvoConfig", {{"MinimumPoW", 2}}}},
       [](auto& c) { EXPECT_DOUBLE_EQ(c.ZuvoConfig.MinimumPoW, 2.0); }},
      {"float from a text",
       {{"ZuvoConfig", {{"MinimumPoW", "0.1"}}}},
       [](auto& c) { EXPECT_DOUBLE_EQ(c.ZuvoConfig.MinimumPoW, 0.0); }},
      {"text list element by element",
       {{"ClusterConfig", {{"StaticNodes", {"a", 5, "b"}}}}},
       [](auto& c) {
         EXPECT_EQ(c.ClusterConfig.StaticNodes, (std::vector<std::string>{"a", "", "b"}));
       }},
      {"text list from a text",
       {{"ClusterConfig", {{"StaticNodes", "a"}}}},
       [](auto& c) { EXPECT_TRUE(c.ClusterConfig.StaticNodes.empty()); }},
      {"nested record from null",
       {{"ZuvoConfig", nullptr}},
       [](auto& c) { EXPECT_FALSE(c.ZuvoConfig.Enabled); }},
      {"nested record from an array",
       {{"ZuvoConfig", Json::array()}},
       [](auto& c) { EXPECT_EQ(c.ZuvoConfig.TTL, 0); }},
      {"keys are case-sensitive", {{"networkId", 5}}, [](auto& c) { EXPECT_EQ(c.NetworkId, 0); }},
      {"networks element by element",
       {{"Networks", {{{"chainId", 1}}, 7}}},
       [](auto& c) {
         // Stops this check on a wrong size, before the elements are indexed.
         ASSERT_EQ(c.Networks.size(), 2u);
         EXPECT_EQ(c.Networks[0].chainId, 1);
         EXPECT_EQ(c.Networks[1].chainId, 0);
       }},
      {"database configuration from PGConfig",
       {{"ZuvoConfig", {{"DatabaseConfig", {{"PGConfig", {{"Enabled", true}, {"URI", "x"}}}}}}}},
       [](auto& c) {
         EXPECT_TRUE(c.ZuvoConfig.DatabaseConfig.PgConfig.Enabled);
         EXPECT_EQ(c.ZuvoConfig.DatabaseConfig.PgConfig.URI, "x");
       }},
      {"not an object", Json(42), [](auto& c) { EXPECT_EQ(c.LogLevel, ""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(toNodeConfigDto(c.input));
  }
}

TEST(NodeConfigRecord, RoundTripKeepsUnmodelledMembersAndTheDatabaseKey) {
  // IPFSDir at the top and FutureOption inside ZuvoConfig stand for members without a field of
  // their own, one at each level.
  const Json backend = {
      {"IPFSDir", "./ipfs"},
      {"NetworkId", 1},
      {"ZuvoConfig",
       {{"DatabaseConfig", {{"PGConfig", {{"Enabled", true}, {"URI", "postgres://x"}}}}},
        {"FutureOption", {1, 2}}}},
      {"ClusterConfig", {{"Fleet", "velkor.prod"}, {"WakuNodes", {"n"}}}},
      {"Networks", {{{"chainId", 10}, {"shortName", "oeth"}}}},
  };
  const Json written = toJsonNode(toNodeConfigDto(backend));
  EXPECT_EQ(written["IPFSDir"], "./ipfs");
  // The extra parentheses keep the macro from taking the comma in {1, 2} as the start of another
  // argument.
  EXPECT_EQ(written["ZuvoConfig"]["FutureOption"], (Json{1, 2}));
  EXPECT_EQ(written["ZuvoConfig"]["DatabaseConfig"]["PGConfig"]["URI"], "postgres://x");
  // The member's own spelling must not appear beside the real key.
  EXPECT_FALSE(written["ZuvoConfig"]["DatabaseConfig"].contains("PgConfig"));
  EXPECT_EQ(written["ClusterConfig"]["WakuNodes"], (Json{"n"}));
  EXPECT_EQ(written["Networks"][0]["shortName"], "oeth");
  // Written again, the text is the same: nothing is lost or gained.
  EXPECT_EQ(toJsonNode(toNodeConfigDto(written)), written);
}

TEST(NodeConfigRecord, TextsThatAreNotUtf8AreWrittenAsBytes) {
  NodeConfigDto config;
  // The byte 0xff never occurs in valid UTF-8, so this text cannot be written as a JSON string.
  config.Name = std::string("a\xff", 2);
  const Json written = toJsonNode(config);
  EXPECT_EQ(written["Name"], (Json{97, 255}));
  // The way back is lossy: a list of numbers is not a text, so it reads as the default.
  EXPECT_EQ(toNodeConfigDto(written).Name, "");
}

TEST(NodeConfigRecord, FloatsKeepAtMostSixteenDigitsAndStayFloats) {
  NodeConfigDto config;
  // As a double this sum is 0.30000000000000004, which needs 17 digits; cut to 16 it is written as
  // 0.3.
  config.ZuvoConfig.MinimumPoW = 0.1 + 0.2;
  config.ZuvoConfig.TTL = 5;
  const Json written = toJsonNode(config);
  EXPECT_EQ(written["ZuvoConfig"]["MinimumPoW"].dump(), "0.3");
  config.ZuvoConfig.MinimumPoW = 2.0;
  // The ".0" has to stay, or the value would read back from the text as an integer.
  EXPECT_EQ(toJsonNode(config)["ZuvoConfig"]["MinimumPoW"].dump(), "2.0");
}

TEST(NodeConfigRecord, CopiesAreIndependent) {
  // The copy has to own its nested lists: adding "y" to b must leave one node in a.
  NodeConfigDto a = toNodeConfigDto({{"ClusterConfig", {{"ZuvoNodes", {"x"}}}}});
  NodeConfigDto b = a;
  b.ClusterConfig.ZuvoNodes.push_back("y");
  EXPECT_EQ(a.ClusterConfig.ZuvoNodes.size(), 1u);
}

}  // namespace
}  // namespace velkor::node_configuration
