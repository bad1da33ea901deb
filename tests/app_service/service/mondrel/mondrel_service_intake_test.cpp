// The intake of library signals and the service's helpers, without a card.
#include <algorithm>
#include <set>

#include "app_service/service/mondrel/mondrel_fixture.h"
#include "qml_bridge/logic/signal_handler.h"

namespace velkor::mondrel::test {
namespace {

TEST_F(MondrelServiceTest, SignalsThatAreNotWholeAreDropped) {
  struct Case {
    const char* signal;
    bool logged;
  };
  // Only the first text is broken JSON, cut off in the middle of a key, and only that one is
  // logged. The others parse but lack the event, lack the type, or are not an object at the top,
  // and are dropped without this message.
  const Case cases[] = {
      {R"({"type": "mondrel.flow-result", "event": {"whisper-key": {"privateKey": "c0ffee)", true},
      {R"({"type": "mondrel.flow-result"})", false},
      {R"({"event": {}})", false},
      {R"([{"type": "mondrel.flow-result", "event": {}}])", false},
      {R"("text")", false},
  };
  for (const auto& c : cases) {
    logs_.clear();
    // Called directly and not through the queue, so the outcome can be checked at once without
    // running the event loop.
    service_->receiveMondrelSignal(c.signal);
    EXPECT_TRUE(responses_.empty()) << c.signal;
    EXPECT_EQ(service_->getLastReceivedMondrelData().first, "") << c.signal;
    const auto lines = logs_.withMessage("Invalid signal received");
    EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.signal;
    // Not even a broken signal is written out: it may hold private keys.
    EXPECT_FALSE(logs_.contains("c0ffee")) << c.signal;
  }
}

TEST_F(MondrelServiceTest, EachSignalIsCachedBeforeItIsPublished) {
  std::vector<std::string> seenByHandler;
  // A second listener that reads the cache during delivery. If a signal were published before it
  // was cached, the list would be "", then "mondrel.action.insert-card": always one signal behind.
  events_.on(kMondrelResponse,
             [&] { seenByHandler.push_back(service_->getLastReceivedMondrelData().first); });
  service_->receiveMondrelSignal(
      R"({"type": "mondrel.action.insert-card", "event": {"error": ""}})");
  service_->receiveMondrelSignal(
      R"({"type": "mondrel.action.enter-pin", "event": {"key-uid": "ab12", "pin-retries": 3}})");
  ASSERT_EQ(responses_.size(), 2u);
  EXPECT_EQ(seenByHandler,
            (std::vector<std::string>{"mondrel.action.insert-card", "mondrel.action.enter-pin"}));
  const auto [type, event] = service_->getLastReceivedMondrelData();
  EXPECT_EQ(type, "mondrel.action.enter-pin");
  // The card's key UID comes without a prefix; the service adds "0x", so "ab12" is cached as
  // "0xab12".
  EXPECT_EQ(event.keyUid, "0xab12");
  EXPECT_EQ(event.pinRetries, 3);
  // The intake never changes the flow.
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::NoFlow);
}

TEST_F(MondrelServiceTest, ASignalTypeThatIsNotTextGivesAnEmptyFlowType) {
  // A type that is present but not text is let through with an empty flow type, whereas a signal
  // with no type at all is dropped.
  service_->receiveMondrelSignal(R"({"type": 5, "event": {"error": "ok"}})");
  ASSERT_EQ(responses_.size(), 1u);
  EXPECT_EQ(responses_[0].flowType, "");
  EXPECT_EQ(responses_[0].event.error, "ok");
}

TEST_F(MondrelServiceTest, SignalsReachTheServiceAsQueuedSlotCalls) {
  qml::signal_handler(service_->vptr(),
                      R"({"type": "mondrel.flow-result", "event": {"error": "ok"}})",
                      "receiveMondrelSignal");
  EXPECT_TRUE(responses_.empty()) << "delivered before the event loop ran";
  // waitFor runs the event loop, which is what delivers the queued call. The test stops on
  // failure, as the next line reads the first response.
  ASSERT_TRUE(velkor::test::waitFor([&] { return responses_.size() == 1; }));
  EXPECT_EQ(responses_[0].flowType, "mondrel.flow-result");
}

TEST(MondrelServiceHelpers, RandomPukIsTwelveDecimalDigits) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string puk = MondrelService::generateRandomPUK();
    EXPECT_TRUE(puk.size() == 12 &&
                std::all_of(puk.begin(), puk.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << puk;
    seen.insert(puk);
  }
  // Among 200 draws from a million million values a repeat is very unlikely. The margin of ten
  // rules out a fixed or narrow generator without asking for complete uniqueness.
  EXPECT_GT(seen.size(), 190u);
}

TEST(MondrelServiceHelpers, SeedPhraseWordsByIndex) {
  velkor::test::LogCapture logs;
  // The word list has 2048 entries, so 0 and 2047 are its two ends. Words come back in the order
  // of the indexes, not of the list.
  EXPECT_EQ(MondrelService::buildSeedPhrasesFromIndexes({0, 2047, 1}),
            (std::vector<std::string>{"abandon", "zoo", "ability"}));
  EXPECT_TRUE(MondrelService::buildSeedPhrasesFromIndexes({}).empty());
  EXPECT_TRUE(logs.lines().empty());
  // An index outside the list keeps its place with an empty word.
  EXPECT_EQ(MondrelService::buildSeedPhrasesFromIndexes({2048, 3, -1}),
            (std::vector<std::string>{"", "about", ""}));
  // One line for each index outside the list, here 2048 and -1; the valid 3 between them adds
  // none.
  EXPECT_EQ(logs.withMessage("a seed phrase word index lies outside the word list").size(), 2u);
  // The message leaves out the index itself: the indexes stand for the words of the phrase, so
  // they are kept out of the log.
  EXPECT_FALSE(logs.contains("2048"));
}

}  // namespace
}  // namespace velkor::mondrel::test
