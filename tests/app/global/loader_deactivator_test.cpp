#include "app/global/loader_deactivator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::global {
namespace {

struct Activation {
  std::string sectionId;
  std::string chatId;
  ChatInMemory expectedEviction;  // empty: none
};

struct EvictionCase {
  const char* name;
  std::vector<Activation> activations;
};

class LoaderDeactivatorEviction : public ::testing::TestWithParam<EvictionCase> {};

TEST_P(LoaderDeactivatorEviction, EvictsTheFirstAddedChatOnceSixAreHeld) {
  auto deactivator = qml::makeBridged<LoaderDeactivator>();
  int step = 0;
  for (const Activation& activation : GetParam().activations) {
    const ChatInMemory evicted =
        deactivator->addChatInMemory(activation.sectionId, activation.chatId);
    EXPECT_EQ(evicted, activation.expectedEviction) << "activation " << step;
    EXPECT_LE(deactivator->keepInMemory().size(), LoaderDeactivator::kMaxChatsInMemory);
    ++step;
  }
}

const ChatInMemory kNone{};

INSTANTIATE_TEST_SUITE_P(
    Sequences, LoaderDeactivatorEviction,
    ::testing::Values(EvictionCase{"FiveFitTheSixthEvictsTheFirst",
                                   {{"s", "A", kNone},
                                    {"s", "B", kNone},
                                    {"s", "C", kNone},
                                    {"s", "D", kNone},
                                    {"s", "E", kNone},
                                    {"s", "F", {"s", "A"}},
                                    // A comes back at the front and pushes out B.
                                    {"s", "A", {"s", "B"}}}},
                      EvictionCase{"RepeatedChatChangesNothing",
                                   {{"s", "A", kNone}, {"s", "A", kNone}, {"s", "A", kNone}}},
                      // B shown again keeps its place: A, then B go first.
                      EvictionCase{"ShowingAHeldChatAgainDoesNotMoveIt",
                                   {{"s", "A", kNone},
                                    {"s", "B", kNone},
                                    {"s", "C", kNone},
                                    {"s", "D", kNone},
                                    {"s", "E", kNone},
                                    {"s", "B", kNone},
                                    {"s", "F", {"s", "A"}},
                                    {"s", "G", {"s", "B"}},
                                    {"s", "H", {"s", "C"}}}},
                      EvictionCase{"SameChatIdInAnotherSectionIsAnotherEntry",
                                   {{"one", "X", kNone},
                                    {"two", "X", kNone},
                                    {"three", "X", kNone},
                                    {"four", "X", kNone},
                                    {"five", "X", kNone},
                                    {"six", "X", {"one", "X"}}}}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return info.param.name; });

TEST(LoaderDeactivator, KeepsNewestFirst) {
  auto deactivator = qml::makeBridged<LoaderDeactivator>();
  (void)deactivator->addChatInMemory("s", "A");
  (void)deactivator->addChatInMemory("s", "B");
  ASSERT_EQ(deactivator->keepInMemory().size(), 2u);
  EXPECT_EQ(deactivator->keepInMemory().front(), (ChatInMemory{"s", "B"}));
  EXPECT_EQ(deactivator->keepInMemory().back(), (ChatInMemory{"s", "A"}));
}

}  // namespace
}  // namespace velkor::global
