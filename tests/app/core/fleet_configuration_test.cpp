/*
 * Feeds JSON texts to the fleet configuration and checks what its lookups return, from valid lists
 * to texts that must be refused. The constructor parses the whole text, so a bad file shows up as
 * an exception there. The lookups then read the parsed result, where a missing kind is empty but a
 * missing fleet throws. The closing tests read the shipped fleet file and turn each fleet's text
 * back into its value.
 */
#include "app/core/fleets/fleet_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace velkor::core {
namespace {

constexpr const char* kFleets = R"({
  "fleets": {
    "velkor.prod": {
      "boot": {"b1": "enode://b1", "b2": "enode://b2"},
      "mail": {"m1": "enode://m1"},
      "tcp/p2p/zuvo": {"s1": "/ip4/127.0.0.1/tcp/1", "s2": "/ip4/127.0.0.1/tcp/2"},
      "whisper": {"w1": 5, "w2": null},
      "unknown-kind": {"x": "y"}
    },
    "eth.prod": {"mail": {}},
    "no.such.fleet.value": {"boot": {"z": "z"}}
  },
  "meta": {"hostname": "host", "timestamp": 1690000000}
})";

// Takes its argument by value and returns the sorted copy, so a comparison does not depend on the
// order in which getNodes lists the nodes.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(FleetConfigurationTest, NodesOfAKindAreOneAddressPerNode) {
  const FleetConfiguration config(kFleets);
  EXPECT_EQ(sorted(config.getNodes(Fleet::VelkorProd, FleetNodes::Bootnodes)),
            (std::vector<std::string>{"enode://b1", "enode://b2"}));
  EXPECT_EQ(config.meta().hostname, "host");
  EXPECT_EQ(config.meta().timestamp, 1690000000U);
}

TEST(FleetConfigurationTest, MissingKindGivesEmptyResultsWithoutError) {
  const FleetConfiguration config(kFleets);
  EXPECT_TRUE(config.getNodes(Fleet::VelkorProd, FleetNodes::Rendezvous).empty());
  // The fleet eth.prod has no "tcp/p2p/zuvo" entry and an empty "mail" entry. An absent kind and
  // an empty one must look the same to the caller.
  EXPECT_TRUE(config.getMailservers(Fleet::EthProd, true).empty());
  EXPECT_TRUE(config.getNodes(Fleet::EthProd, FleetNodes::Mailservers).empty());
}

TEST(FleetConfigurationTest, NonTextAddressesReadAsEmptyText) {
  const FleetConfiguration config(kFleets);
  // The 5 and the null each still give one entry, so the result has two empty texts rather than
  // none.
  EXPECT_EQ(config.getNodes(Fleet::VelkorProd, FleetNodes::Whisper),
            (std::vector<std::string>{"", ""}));
}

TEST(FleetConfigurationTest, FleetAbsentFromTheFileRaisesKeyNotFound) {
  const FleetConfiguration config(kFleets);
  // Unlike a missing kind, a missing fleet is an error for both lookups. The casts to void drop
  // results that are of no interest here.
  EXPECT_THROW((void)config.getNodes(Fleet::Undefined, FleetNodes::Bootnodes), FleetNotFoundError);
  EXPECT_THROW((void)config.getMailservers(Fleet::VelkorTest, false), FleetNotFoundError);
}

TEST(FleetConfigurationTest, MailserversFollowTheMessagingVersionAndNeverMerge) {
  const FleetConfiguration config(kFleets);
  // With false the "mail" nodes come back, here m1 alone; with true the "tcp/p2p/zuvo" nodes s1
  // and s2. A merge would give three.
  const auto v1 = config.getMailservers(Fleet::VelkorProd, false);
  EXPECT_EQ(v1, (std::map<std::string, std::string>{{"m1", "enode://m1"}}));
  auto v2 = config.getMailservers(Fleet::VelkorProd, true);
  EXPECT_EQ(v2.size(), 2U);
  EXPECT_EQ(v2.at("s1"), "/ip4/127.0.0.1/tcp/1");
  // Each caller gets its own copy.
  v2.clear();
  EXPECT_EQ(config.getMailservers(Fleet::VelkorProd, true).size(), 2U);
}

struct BadFile {
  const char* name;
  const char* text;
};

// Names the case in test listings.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class FleetConfigurationErrorTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(FleetConfigurationErrorTest, FileFailsAsAWhole) {
  EXPECT_THROW(FleetConfiguration config(GetParam().text), FleetConfigurationError);
}

// The last case is well-formed JSON, but 1e999 is beyond the range of a double. The case name
// becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, FleetConfigurationErrorTest,
    ::testing::Values(
        BadFile{"NotJson", "{"}, BadFile{"Empty", ""}, BadFile{"TopLevelArray", "[]"},
        BadFile{"NoMeta", R"({"fleets":{}})"},
        BadFile{"NoHostname", R"({"fleets":{},"meta":{"timestamp":1}})"},
        BadFile{"NoTimestamp", R"({"fleets":{},"meta":{"hostname":"h"}})"},
        BadFile{"NoFleets", R"({"meta":{"hostname":"h","timestamp":1}})"},
        BadFile{"MetaNotObject", R"({"fleets":{},"meta":[]})"},
        BadFile{"FleetsNotObject", R"({"fleets":[],"meta":{"hostname":"h","timestamp":1}})"},
        BadFile{"FleetNotObject",
                R"({"fleets":{"eth.prod":1},"meta":{"hostname":"h","timestamp":1}})"},
        BadFile{"KindNotObject",
                R"({"fleets":{"eth.prod":{"boot":[]}},"meta":{"hostname":"h","timestamp":1}})"},
        BadFile{"NumberOutOfRange", R"({"fleets":{},"meta":{"hostname":"h","timestamp":1e999}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FleetConfigurationTest, MistypedMetaValuesReadAsEmpty) {
  // Both keys are present with the wrong kind of value, which is tolerated, while a missing key
  // fails the file. The text "1" is not converted: the timestamp reads 0, not 1.
  const FleetConfiguration config(R"({"fleets":{},"meta":{"hostname":3,"timestamp":"1"}})");
  EXPECT_EQ(config.meta().hostname, "");
  EXPECT_EQ(config.meta().timestamp, 0U);
}

TEST(FleetConfigurationTest, ShippedFileListsTheNodesTheServicesAskFor) {
  std::ifstream in(test::sourceDir() / "platform" / "fleets.json");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  const FleetConfiguration config(text.str());
  for (const FleetNodes kind : {FleetNodes::Bootnodes, FleetNodes::Mailservers, FleetNodes::Whisper,
                                FleetNodes::Rendezvous}) {
    const auto nodes = config.getNodes(Fleet::VelkorProd, kind);
    EXPECT_FALSE(nodes.empty()) << fleetNodesText(kind);
    for (const auto& address : nodes) {
      // The shipped addresses of these kinds must all point at the local host.
      EXPECT_NE(address.find("127.0.0.1"), std::string::npos) << address;
    }
  }
  EXPECT_FALSE(config.getMailservers(Fleet::VelkorProd, true).empty());
  EXPECT_FALSE(config.getMailservers(Fleet::VelkorProd, false).empty());
}

TEST(FleetTest, TextsRoundTrip) {
  // Walks the numeric values from 0 up to VelkorProd, so a fleet placed after it in the enum would
  // not be covered.
  for (int i = 0; i <= static_cast<int>(Fleet::VelkorProd); ++i) {
    const auto fleet = static_cast<Fleet>(i);
    EXPECT_EQ(parseFleet(fleetText(fleet)), fleet);
  }
  EXPECT_EQ(fleetText(Fleet::VelkorProd), "velkor.prod");
  EXPECT_EQ(fleetNodesText(FleetNodes::ZuvoStore), "tcp/p2p/zuvo");
  EXPECT_EQ(parseFleet("velkor.dev"), std::nullopt);
}

}  // namespace
}  // namespace velkor::core
