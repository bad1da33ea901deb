// The collectible service over a logged-in profile of the backend stand-in,
// with the provider's pages canned.
#include <chrono>
#include <thread>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/collectible/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"
#include "qml_bridge/logic/q_object.h"
#include "support/wait_until.h"

namespace velkor::collectible {
namespace {

// The backend method whose calls are counted and whose answers are canned. Its parameters are
// chain, owner, cursor and page size, in that order.
constexpr const char* kMethod = "wallet_getOpenseaAssetsByOwnerWithCursor";
// The mixed case matters: a lower-case copy of this text has to count as a different contract.
constexpr const char* kContract = "0xC0ffee0000000000000000000000000000000001";
constexpr std::int64_t kChain = 1;

// Every asset shares one contract and one collection, so the token id alone tells them apart. It
// is written as text because a JSON number in token_id would be read as the default 0.
Json asset(int tokenId) {
  return Json{{"id", tokenId},
              {"token_id", std::to_string(tokenId)},
              {"asset_contract", {{"address", kContract}}},
              {"name", "Item " + std::to_string(tokenId)},
              {"collection", {{"name", "Items"}, {"slug", "items"}}}};
}

// The range is half open: page("", "c1", 0, 100) holds tokens 0 to 99. An empty next cursor marks
// the last page.
Json page(const std::string& previous, const std::string& next, int from, int to) {
  Json assets = Json::array();
  for (int i = from; i < to; ++i) assets.push_back(asset(i));
  return Json{{"previous", previous}, {"next", next}, {"assets", assets}};
}

// Runs the real service against canned backend answers and writes each ownership event into trail_
// as the event name, a space and the address. The tests read order and counts from that trail.
// Starting a load logs its entry before the call returns, while the result is logged only once the
// test waits for it.
class CollectibleServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    // Each service is built from the ones before it: network needs settings, and the collectible
    // service needs network.
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    service_ = qml::makeBridged<CollectibleService>(events_, *pool_, *network_);
    service_->init();
    for (const auto event :
         {kEventOwnedCollectiblesUpdateStarted, kEventOwnedCollectiblesUpdateFinished,
          kEventOwnedCollectiblesUpdateError, kEventOwnedCollectiblesRefetch}) {
      // The event is captured by value because the loop variable is gone by the time a callback
      // runs.
      events_.on(event, [this, event](std::shared_ptr<const OwnedCollectiblesUpdateArgs> payload) {
        trail_.push_back(std::string(event.name()) + " " + payload->address);
      });
    }
    // Comes last, so that requests made while setting up do not count towards the expected calls.
    clearCalls();
  }
  void TearDown() override {
    // The pool stops first, so that its tasks do not outlive the service they report to. The
    // services then go in the reverse of the order they were built in.
    pool_->teardown();
    service_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  // Asks for a single address and takes the only result. The tests call it afresh for each check
  // and do not hold on to the reference.
  CollectiblesData& data(const std::string& address) {
    return *service_->getOwnedCollectibles(kChain, {address})[0];
  }
  // Waits until the backend had that many page requests, delivering nothing
  // meanwhile: their answers stay queued for the GUI thread.
  static bool requested(std::size_t count) {
    return velkor::test::waitUntil([&] { return rpcCalls(kMethod).size() >= count; },
                                   std::chrono::seconds(5), std::chrono::milliseconds(5));
  }
  // Waits until the trail has grown by `count` more entries.
  bool settle(std::size_t count) {
    // The target is fixed on entry, so entries already written do not count. After a fetch, the
    // "started" entry is in the trail by now, and settle(1) therefore waits for the finish or the
    // error.
    const std::size_t target = trail_.size() + count;
    return test::waitFor([&] { return trail_.size() >= target; });
  }
  std::size_t finished() const {
    // Compares only the start of each entry, since the address follows the event name.
    return static_cast<std::size_t>(std::count_if(trail_.begin(), trail_.end(), [](const auto& t) {
      return t.rfind(kEventOwnedCollectiblesUpdateFinished.name(), 0) == 0;
    }));
  }
  std::size_t errors() const {
    return static_cast<std::size_t>(std::count_if(trail_.begin(), trail_.end(), [](const auto& t) {
      return t.rfind(kEventOwnedCollectiblesUpdateError.name(), 0) == 0;
    }));
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<CollectibleService> service_;
  std::vector<std::string> trail_;
};

TEST_F(CollectibleServiceTest, PagesOfAHundredUntilAllAreLoaded) {
  const std::string owner = walletAddress_;
  // Canned answers are used up in request order, and their cursors form the chain "", "c1", "c2"
  // and back to "", which ends the list.
  answerNext(kMethod, page("", "c1", 0, 100));
  answerNext(kMethod, page("c1", "c2", 100, 200));
  answerNext(kMethod, page("c2", "", 200, 250));
  auto& updated = record(kEventCollectiblesUpdated);

  service_->fetchOwnedCollectibles(kChain, {owner});
  EXPECT_EQ(data(owner).state, CollectiblesOwnershipState::ChunkLoading);
  EXPECT_TRUE(isFetching(data(owner)));
  EXPECT_FALSE(service_->areCollectionsLoaded(owner));
  service_->fetchOwnedCollectibles(kChain, {owner});  // already loading: nothing
  ASSERT_TRUE(settle(1));
  // The next cursor is "c1", not empty, so one chunk is in but more remain.
  EXPECT_EQ(data(owner).state, CollectiblesOwnershipState::ChunkLoaded);
  EXPECT_EQ(data(owner).nextCursor, "c1");
  EXPECT_EQ(data(owner).previousCursor, "");
  EXPECT_EQ(data(owner).lastLoadCount, 100);
  EXPECT_TRUE(anyLoaded(data(owner)));
  EXPECT_TRUE(service_->areCollectionsLoaded(owner));

  for (int i = 0; i < 2; ++i) {
    service_->fetchOwnedCollectibles(kChain, {owner});
    ASSERT_TRUE(settle(1));
  }
  // The third page has an empty next cursor, which completes the address: 100 + 100 + 50 = 250
  // entries, with 50 from the last load.
  EXPECT_EQ(data(owner).state, CollectiblesOwnershipState::AllLoaded);
  EXPECT_EQ(data(owner).collectibles.size(), 250u);
  EXPECT_EQ(data(owner).lastLoadCount, 50);
  // Each request carries the cursor the previous page gave. The repeated fetch during the first
  // load would show up here as a fourth call.
  EXPECT_EQ(rpcCalls(kMethod), (std::vector<Json>{Json::array({kChain, owner, "", 100}),
                                                  Json::array({kChain, owner, "c1", 100}),
                                                  Json::array({kChain, owner, "c2", 100})}));
  EXPECT_EQ(updated.size(), 3u);
  EXPECT_EQ(service_->getCollectible(kChain, {kContract, 249})->name, "Item 249");
  EXPECT_EQ(service_->getCollection(kChain, "items")->name, "Items");
  // Tokens run from 0 to 249, so 250 is unknown. The lookup then gives a placeholder with id -1,
  // not a null pointer.
  EXPECT_EQ(service_->getCollectible(kChain, {kContract, 250})->id, -1);
  EXPECT_EQ(service_->getCollectible(kChain, {"0xc0ffee0000000000000000000000000000000001", 1})->id,
            -1);  // the address text exactly
  EXPECT_EQ(errors(), 0u);

  service_->fetchOwnedCollectibles(kChain, {owner});  // complete: nothing
  EXPECT_EQ(rpcCalls(kMethod).size(), 3u);
}

TEST_F(CollectibleServiceTest, KnownCollectiblesAreNotAddedTwice) {
  answerNext(kMethod, page("", "c1", 0, 3));
  // Tokens 1 and 2 arrive a second time.
  answerNext(kMethod, page("c1", "", 1, 3));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  ASSERT_TRUE(settle(1));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  ASSERT_TRUE(settle(1));
  EXPECT_EQ(finished(), 2u);
  // Counts the entries added, not those received: both tokens of the second page were known, so it
  // is 0 and the list stays at 3.
  EXPECT_EQ(data("0xA").lastLoadCount, 0);
  EXPECT_EQ(data("0xA").collectibles.size(), 3u);
}

TEST_F(CollectibleServiceTest, ABusyOrFinishedAddressIsSkippedAndTheOthersStillLoad) {
  answerNext(kMethod, page("", "", 0, 1));
  service_->fetchOwnedCollectibles(kChain, {"0xB"});
  ASSERT_TRUE(settle(1));
  ASSERT_TRUE(allLoaded(data("0xB")));
  trail_.clear();
  service_->fetchOwnedCollectibles(kChain, {"0xA", "0xB", "0xC"});
  // The completed 0xB gets no event, and skipping it does not end the loop before 0xC. No wait is
  // needed, because "started" is sent during the call itself.
  EXPECT_EQ(trail_, (std::vector<std::string>{"ownedCollectiblesUpdateStarted 0xA",
                                              "ownedCollectiblesUpdateStarted 0xC"}));
  EXPECT_EQ(data("0xC").state, CollectiblesOwnershipState::ChunkLoading);
}

TEST_F(CollectibleServiceTest, ARefetchDropsThePageOfTheLoadItReplaced) {
  answerNext(kMethod, page("", "c1", 0, 2));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  ASSERT_TRUE(settle(1));
  ASSERT_EQ(data("0xA").collectibles.size(), 2u);

  // The second page is asked for; a restart comes before its answer.
  answerNext(kMethod, page("c1", "", 2, 4));
  answerNext(kMethod, page("", "", 10, 11));
  trail_.clear();
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  // The old request must reach the backend before the restart, as answers go out in request order.
  // Otherwise the restart could take the page meant for the old load.
  ASSERT_TRUE(requested(2));
  service_->refetchOwnedCollectibles(kChain, "0xA");
  EXPECT_EQ(trail_, (std::vector<std::string>{"ownedCollectiblesUpdateStarted 0xA",
                                              "ownedCollectiblesRefetch 0xA",
                                              "ownedCollectiblesUpdateStarted 0xA"}));
  EXPECT_EQ(data("0xA").collectibles.size(), 2u);  // kept until the new first page
  ASSERT_TRUE(settle(1));
  // Lets the remaining tasks run out, so that a late answer of the replaced load would show in the
  // checks below.
  finishTasks();
  EXPECT_EQ(data("0xA").state, CollectiblesOwnershipState::AllLoaded);
  ASSERT_EQ(data("0xA").collectibles.size(), 1u);
  // Tokens 0 and 1 gave way to the new first page, and tokens 2 and 3 of the dropped page were
  // never added.
  EXPECT_EQ(data("0xA").collectibles[0]->id.tokenId, 10);
  EXPECT_EQ(errors(), 0u);
  EXPECT_EQ(finished(), 1u);
}

TEST_F(CollectibleServiceTest, ARefetchWhileTheOnlyPageIsInFlightEndsLoadedNotFailed) {
  // Both pages are the same, so it makes no difference which request takes which, and the test
  // need not wait between the two calls.
  answerNext(kMethod, page("", "", 0, 2));
  answerNext(kMethod, page("", "", 0, 2));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  service_->refetchOwnedCollectibles(kChain, "0xA");
  ASSERT_TRUE(test::waitFor([&] { return rpcCalls(kMethod).size() == 2 && finished() == 1; }));
  finishTasks();
  EXPECT_EQ(data("0xA").state, CollectiblesOwnershipState::AllLoaded);
  EXPECT_EQ(finished(), 1u);
  EXPECT_EQ(errors(), 0u);
  // The outdated answer has to be dropped before the state is judged; handling it after the new
  // one had finished would log this message.
  EXPECT_TRUE(logs_.withMessage("Invalid state").empty());
}

TEST_F(CollectibleServiceTest, AnErrorOfAReplacedLoadIsDropped) {
  failNext(kMethod, "provider down");
  answerNext(kMethod, page("", "", 0, 1));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  // Makes sure the failure goes to the first load and the good page to its replacement.
  ASSERT_TRUE(requested(1));
  service_->refetchOwnedCollectibles(kChain, "0xA");
  ASSERT_TRUE(test::waitFor([&] { return finished() == 1; }));
  finishTasks();
  EXPECT_EQ(errors(), 0u);
  EXPECT_EQ(data("0xA").state, CollectiblesOwnershipState::AllLoaded);
}

TEST_F(CollectibleServiceTest, FailuresAreRecordedAndKeepTheEntries) {
  answerNext(kMethod, page("", "c1", 0, 2));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  ASSERT_TRUE(settle(1));
  failNext(kMethod, "provider down");
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  ASSERT_TRUE(settle(1));
  EXPECT_TRUE(isError(data("0xA")));
  EXPECT_FALSE(isFetching(data("0xA")));
  // The failed load resets the count to 0, although the two entries from the first page stay.
  EXPECT_EQ(data("0xA").lastLoadCount, 0);
  EXPECT_EQ(data("0xA").collectibles.size(), 2u);
  EXPECT_EQ(trail_.back(), "ownedCollectiblesUpdateError 0xA");
  const auto lines = logs_.withMessage("error onRxOwnedCollectibles:");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(
      lines[0].property("errorStr").value_or("").find("Error getOpenseaAssetsByOwnerWithCursor"),
      std::string::npos);

  // Unreadable pages are failures too.
  for (const Json& bad :
       {Json{{"previous", 5}, {"next", ""}, {"assets", Json::array()}},
        Json{{"previous", ""}, {"next", ""}, {"assets", {{{"token_id", "1"}}}}},
        Json{{"previous", ""}, {"next", ""}, {"assets", {asset(1), 5}}}, Json("not a page")}) {
    // The four pages have a cursor that is no text, an asset with nothing but a token_id, a good
    // asset next to the number 5, and no object at all. One bad asset is enough to fail the whole
    // page.
    answerNext(kMethod, bad);
    // A refetch starts over from the first page each time, and it also works for an address that
    // was not loaded before.
    service_->refetchOwnedCollectibles(kChain, "0xB");
    ASSERT_TRUE(settle(1)) << bad.dump();
    EXPECT_TRUE(isError(data("0xB"))) << bad.dump();
  }
  // One failure from the backend plus four unreadable pages.
  EXPECT_EQ(logs_.withMessage("error onRxOwnedCollectibles:").size(), 5u);

  // Answers that do not say whose they are change nothing.
  service_->onRxOwnedCollectibles("not json");
  service_->onRxOwnedCollectibles(R"({"chainId":1})");
  // Both are still logged, taking the count from 5 to 7. The second one is valid JSON with a chain
  // but no address, so there is no entry to mark as failed.
  EXPECT_EQ(logs_.withMessage("error onRxOwnedCollectibles:").size(), 7u);
}

// The cache-only answer fills the caches only when its "error" is empty text.
TEST_F(CollectibleServiceTest, ACacheAnswerWithoutAnEmptyErrorTextFillsNothing) {
  int updates = 0;
  events_.on(kEventCollectiblesUpdated, [&](const auto&) { ++updates; });
  Json answer{{"chainId", kChain}, {"collectibles", page("", "", 7, 8)}};
  // Json() is null. The three values stand for a real error text, a null and a number; the missing
  // key follows after the loop.
  for (const Json& error : {Json("provider down"), Json(), Json(4)}) {
    answer["error"] = error;
    service_->onRxCollectibles(answer.dump());
  }
  answer.erase("error");
  service_->onRxCollectibles(answer.dump());
  EXPECT_EQ(updates, 0);
  const auto lines = logs_.withMessage("error onRxCollectibles:");
  ASSERT_EQ(lines.size(), 4u);
  // A real error text is logged as it came, while the malformed answers get a message that quotes
  // the response.
  EXPECT_EQ(lines[0].property("errorStr"), "provider down");
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_TRUE(lines[i]
                    .property("errorStr")
                    .value_or("")
                    .starts_with(R"(response "error" is not a text: {"chainId":)"))
        << lines[i].line;
  }
  EXPECT_TRUE(lines[3]
                  .property("errorStr")
                  .value_or("")
                  .starts_with(R"(response doesn't contain "error": {"chainId":)"))
      << lines[3].line;

  // The page inside is unchanged, so the empty error text alone is what lets it through.
  answer["error"] = "";
  service_->onRxCollectibles(answer.dump());
  EXPECT_EQ(updates, 1);
}

TEST_F(CollectibleServiceTest, ADeletedAccountIgnoresItsLateAnswer) {
  answerNext(kMethod, page("", "", 0, 1));
  service_->fetchOwnedCollectibles(kChain, {"0xA"});
  auto deleted = std::make_shared<wallet_account::AccountDeletedArgs>();
  deleted->address = "0xA";
  // The account goes while its page is still on the way. The answer cannot be handled earlier, as
  // the test first waits after this line.
  events_.emit(wallet_account::kEventAccountDeleted, deleted);
  ASSERT_TRUE(test::waitFor([&] { return rpcCalls(kMethod).size() == 1; }));
  finishTasks();
  // The late answer leaves neither a finish nor an error behind, and it does not bring the address
  // back as loaded.
  EXPECT_EQ(trail_, std::vector<std::string>{"ownedCollectiblesUpdateStarted 0xA"});
  EXPECT_FALSE(service_->areCollectionsLoaded("0xA"));
}

TEST_F(CollectibleServiceTest, TheWalletTickRestartsEveryAddress) {
  answerNext(kMethod, page("", "", 0, 1));
  answerNext(kMethod, page("", "", 0, 1));
  service_->fetchOwnedCollectibles(kChain, {"0xA", "0xB"});
  ASSERT_TRUE(settle(2));
  trail_.clear();
  auto tick = std::make_shared<core::WalletSignal>();
  tick->eventType = "wallet-tick-reload";
  // Queued before the signal, because emitting it starts both requests at once.
  answerNext(kMethod, page("", "", 0, 1));
  answerNext(kMethod, page("", "", 0, 1));
  events_.emit(core::signalEvent(core::SignalType::Wallet), tick);
  // Both addresses were complete, and a plain fetch would skip them, so the tick has to go through
  // a refetch. Each address is restarted in full before the next one.
  EXPECT_EQ(trail_, (std::vector<std::string>{
                        "ownedCollectiblesRefetch 0xA", "ownedCollectiblesUpdateStarted 0xA",
                        "ownedCollectiblesRefetch 0xB", "ownedCollectiblesUpdateStarted 0xB"}));
  ASSERT_TRUE(settle(2));
  EXPECT_TRUE(allLoaded(data("0xA")));
  EXPECT_TRUE(allLoaded(data("0xB")));
}

}  // namespace
}  // namespace velkor::collectible
