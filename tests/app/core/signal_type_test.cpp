/*
 * Ties the numbers of SignalType to their wire texts and event names, and checks which texts parse
 * back to a type. Two tests walk the numbers below kSignalTypeCount by casting, so the values have
 * to run from 0 without a gap. A table of texts pins how loose the match may be, and the last test
 * fixes the types counted as backed-up data.
 */
#include "app/core/signals/remote_signals/signal_type.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace velkor::core {
namespace {

TEST(SignalTypeTest, EveryWireTextParsesToItsOwnValueAndNamesItsEvent) {
  std::set<std::string> normalised;
  for (std::size_t i = 0; i < kSignalTypeCount; ++i) {
    const auto type = static_cast<SignalType>(i);
    const std::string_view wire = wireText(type);
    ASSERT_FALSE(wire.empty()) << i;
    EXPECT_EQ(parseSignalType(wire), type) << wire;
    EXPECT_EQ(event(type), "signal:" + std::string(wire));
    EXPECT_EQ(signalEvent(type).name(), event(type));
    // Two wire texts that normalise to the same name would shrink this set below kSignalTypeCount,
    // and parsing could no longer tell them apart.
    normalised.insert(codecs::normaliseEnumName(wire));
  }
  EXPECT_EQ(normalised.size(), kSignalTypeCount);
}

// A value put in the middle of the enum shifts the ones after it, so one of these samples stops
// matching even if the texts themselves are unchanged.
TEST(SignalTypeTest, NumbersTheConsoleReliesOnAreStable) {
  EXPECT_EQ(wireText(static_cast<SignalType>(0)), "messages.new");
  EXPECT_EQ(wireText(static_cast<SignalType>(2)), "wallet");
  EXPECT_EQ(wireText(static_cast<SignalType>(14)), "discovery.summary");
  EXPECT_EQ(wireText(static_cast<SignalType>(19)), "zuvov2.peerstats");
  EXPECT_EQ(wireText(static_cast<SignalType>(20)), "stats");
  EXPECT_EQ(wireText(static_cast<SignalType>(21)), kLogLineSignalType);
  EXPECT_EQ(wireText(static_cast<SignalType>(50)), "zuvo.backedup.watch-only-account");
  EXPECT_EQ(wireText(static_cast<SignalType>(54)), "Unknown");
}

struct ParseCase {
  const char* text;
  // nullopt means no match. Unknown is a type of its own with the text "Unknown", not the answer
  // for texts that match nothing.
  std::optional<SignalType> expected;
};

// Names the case in test listings.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class SignalTypeParseTest : public ::testing::TestWithParam<ParseCase> {};

// "messages.NEW" matches but "Messages.new" does not, as its first character differs. Hyphens do
// count: "watch_only_account" fails against "watch-only-account". Neither a trailing space nor a
// mere prefix matches.
TEST_P(SignalTypeParseTest, MatchIgnoresCaseAndUnderscoresAfterTheFirstCharacter) {
  EXPECT_EQ(parseSignalType(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalTypeParseTest,
    ::testing::Values(ParseCase{"messages.NEW", SignalType::MessagesNew},
                      ParseCase{"Messages.new", std::nullopt},
                      ParseCase{"local_Pairing", SignalType::LocalPairing},
                      ParseCase{"UNKNOWN", SignalType::Unknown}, ParseCase{"unknown", std::nullopt},
                      ParseCase{"node.LOGIN", SignalType::NodeLogin},
                      ParseCase{"Node.login", std::nullopt}, ParseCase{"node.login ", std::nullopt},
                      ParseCase{"zuvo.backedup.watch-only-account",
                                SignalType::ZuvoBackedUpWatchOnlyAccount},
                      ParseCase{"zuvo.backedup.watch_only_account", std::nullopt},
                      ParseCase{"", std::nullopt}, ParseCase{"messages", std::nullopt}));

// Collects numbers rather than a count, so a failure prints exactly which type was added or lost.
TEST(SignalTypeTest, OnlyTheSixBackedUpDataTypesAreHeldBack) {
  std::set<int> held;
  for (std::size_t i = 0; i < kSignalTypeCount; ++i) {
    if (isBackedUpDataSignal(static_cast<SignalType>(i))) held.insert(static_cast<int>(i));
  }
  EXPECT_EQ(held, (std::set<int>{45, 46, 47, 48, 49, 50}));
}

}  // namespace
}  // namespace velkor::core
