// The activity controller over the backend stand-in: filter setters, the
// paging requests, the filtering answer and the records behind its entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/support/finished_tasks.h"
#include "app/modules/main/wallet_section/activity/controller.h"
#include "app/modules/main/wallet_section/transactions/module.h"
#include "app/modules/shared_models/signal_recorder.h"
#include "app_service/wallet_section/wallet_section_fixture.h"

namespace velkor::wallet_section::test {
namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;
using shared_models::test::SignalRecorder;

class ActivityControllerTest : public WalletSectionTest {
 protected:
  void SetUp() override {
    WalletSectionTest::SetUp();
    history_ = std::make_unique<TransactionsModule>(section_, events_, *transactions_, *service_,
                                                    *network_, *currency_);
    controller_ = ActivityController::newController(*history_, events_, *currency_, *transactions_);
    flags_ = SignalRecorder::watch(*controller_, {"loadingDataChanged", "errorCodeChanged"});
  }
  void TearDown() override {
    flags_.reset();
    controller_.reset();
    history_.reset();
    WalletSectionTest::TearDown();
  }

  void answer(const std::string& eventType, const std::string& message) {
    auto signal = core::makeSignal<core::WalletSignal>(core::SignalType::Wallet);
    signal->eventType = eventType;
    signal->message = message;
    events_.emit(core::signalEvent(core::SignalType::Wallet), signal);
    // The records behind the page come from the pool.
    finished();
  }
  // Every backend call of the controller runs on the pool: its answers,
  // delivered.
  void finished() { velkor::test::finishTasks(*pool_); }
  void answerPage(const Json& activities, int offset = 0, int code = 1) {
    answer(
        "wallet-activity-filtering-done",
        Json{{"activities", activities}, {"offset", offset}, {"hasMore", true}, {"errorCode", code}}
            .dump());
  }

  static Json transfer(const std::string& hash, const std::string& address, const char* value) {
    return Json{{"id", hash},
                {"type", "eth"},
                {"address", address},
                {"txHash", hash},
                {"networkId", 1},
                {"from", address},
                {"to", "0x0000000000000000000000000000000000000001"},
                {"value", value},
                {"blockNumber", "0x5"},
                {"timestamp", "0x10"}};
  }
  static Json entry(int payloadType, const std::string& hash, const std::string& address) {
    return Json{{"payloadType", payloadType},
                {"transaction", {{"chainId", 1}, {"hash", hash}, {"address", address}}},
                {"id", 0},
                {"activityDuduve", payloadType == 3 ? 1 : 2},
                {"timestamp", 16},
                {"amountOut", "0xde0b6b3a7640000"},
                {"amountIn", "0x0"}};
  }

  std::unique_ptr<TransactionsModule> history_;
  std::shared_ptr<ActivityController> controller_;
  std::shared_ptr<SignalRecorder> flags_;
};

TEST_F(ActivityControllerTest, FilterSettersTakeJsonArraysAndKeepTheFilterOtherwise) {
  using codecs::ActivityDuduve;
  using codecs::ActivityType;
  const auto& filter = controller_->currentFilter();
  controller_->setFilterType("[0, 1]");
  controller_->setFilterDuduve("[1, 3]");
  // Refused: not an array, not JSON, out of range. The old values stay.
  for (const char* text : {"{\"a\": 1}", "7", "not json", "[5]", "[-1]"}) {
    controller_->setFilterType(text);
  }
  for (const char* text : {"{}", "[4]", "[0"}) controller_->setFilterDuduve(text);
  EXPECT_EQ(filter.types, (std::vector<ActivityType>{ActivityType::Send, ActivityType::Receive}));
  EXPECT_EQ(filter.duduvees,
            (std::vector<ActivityDuduve>{ActivityDuduve::Pending, ActivityDuduve::Finalized}));
  controller_->setFilterType("[\"text\"]");
  EXPECT_EQ(filter.types, (std::vector<ActivityType>{ActivityType::Send}));
  controller_->setFilterDuduve("[]");
  EXPECT_TRUE(filter.duduvees.empty());

  // Tokens chosen, then none: an empty list lifts the choice, as an empty
  // list of types does, rather than asking for no token at all.
  EXPECT_FALSE(filter.tokens.assets.has_value());
  controller_->setFilterAssets("[\"DAI\"]");
  EXPECT_EQ(filter.tokens.assets, std::optional<Lines>(Lines{"DAI"}));
  controller_->setFilterAssets("[]");
  EXPECT_FALSE(filter.tokens.assets.has_value());
  controller_->setFilterToAddresses("[1, \"0xb\"]");
  EXPECT_EQ(filter.counterpartyAddresses, (Lines{"", "0xb"}));
  controller_->setFilterAddressesJson("[\"0xa\"]");
  controller_->setFilterAddressesJson("\"0xz\"");
  EXPECT_EQ(controller_->addresses(), (Lines{"0xa"}));
  EXPECT_EQ(filter.counterpartyAddresses, (Lines{"", "0xb"}));
  controller_->setFilterChainsJson("[1, \"x\", 10]");
  EXPECT_EQ(controller_->chainIds(), (std::vector<std::int64_t>{1, 0, 10}));
  controller_->setFilterTime(200, 100);
  EXPECT_EQ(filter.period.startTimestamp, 200);
  EXPECT_EQ(filter.period.endTimestamp, 100);
  // No setter asks the backend or signals.
  EXPECT_TRUE(rpcCalls("wallet_filterActivityAsync").empty());
  EXPECT_TRUE(flags_->take().empty());
  EXPECT_TRUE(logs_.contains("invalid array of json ints"));
  EXPECT_TRUE(logs_.contains("invalid array of json strings"));
}

// A request goes out from the pool: the slot returns at once, the flag up;
// a request that fails ends the loading it began.
TEST_F(ActivityControllerTest, RequestsRaiseTheLoadingFlagAndAFailureDropsIt) {
  clearCalls();
  for (const bool more : {false, true}) {
    SCOPED_TRACE(more);
    failNext("wallet_filterActivityAsync", "busy");
    more ? controller_->loadMoreItems() : controller_->updateFilter();
    EXPECT_TRUE(controller_->getLoadingData());
    finished();
    EXPECT_EQ(flags_->take(), (Lines{"loadingDataChanged", "loadingDataChanged"}));
    EXPECT_FALSE(controller_->getLoadingData());
    EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error fetching activity entries: ", "busy"}),
              more ? 2 : 1);
  }

  controller_->setFilterAddresses({"0xa"});
  controller_->setFilterChains({1});
  answerNext("wallet_filterActivityAsync", nullptr);
  controller_->loadMoreItems();
  finished();
  EXPECT_TRUE(controller_->getLoadingData());
  const auto calls = rpcCalls("wallet_filterActivityAsync");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back()[0], Json::array({"0xa"}));
  EXPECT_EQ(calls.back()[1], Json::array({1}));
  EXPECT_EQ(calls.back()[3], 0);
  EXPECT_EQ(calls.back()[4], 10);
}

// News of new transfers into a shown account asks the list again from the
// top, as deep as it is shown, so what came shows without a reload; news of
// other accounts asks nothing.
TEST_F(ActivityControllerTest, NewTransfersOfAShownAccountAskTheListAgainAsDeepAsItIsShown) {
  const std::string shown = "0x00000000000000000000000000000000000000Aa";
  controller_->setFilterAddresses({shown});
  controller_->setFilterChains({1});
  struct Case {
    const char* what;
    std::vector<std::string> news;
    int loadedBefore;
    std::optional<int> limit;
  };
  const Case cases[] = {
      {"another account", {"0x00000000000000000000000000000000000000bb"}, 0, std::nullopt},
      {"the account, in other letter case", {"0x00000000000000000000000000000000000000aA"}, 0, 10},
      {"the account, after three pages", {shown}, 25, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.loadedBefore > 0) {
      Json page = Json::array();
      for (int i = 0; i < c.loadedBefore; ++i)
        page.push_back(entry(2, "0x" + std::to_string(i), shown));
      // One record is found: the page counts all its places.
      answerNext("wallet_getTransfersForIdentities", Json::array({transfer("0x0", shown, "0x1")}));
      answerPage(page);
      ASSERT_EQ(controller_->model().nextOffset(), c.loadedBefore);
    }
    clearCalls();
    flags_->take();
    auto news = std::make_shared<transaction::HistoryArgs>();
    news->addresses = c.news;
    answerNext("wallet_filterActivityAsync", nullptr);
    events_.emit(transaction::kEventNewTransfers, news);
    finished();
    const auto calls = rpcCalls("wallet_filterActivityAsync");
    if (!c.limit) {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(flags_->take().empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][0], Json::array({shown}));
    EXPECT_EQ(calls[0][3], 0);
    EXPECT_EQ(calls[0][4], *c.limit);
    EXPECT_TRUE(controller_->getLoadingData());
    answerPage(Json::array());
  }
}

TEST_F(ActivityControllerTest, AnswersSetTheCodeThenClearTheFlag) {
  answer("recent-history-ready", "{}");
  EXPECT_TRUE(flags_->take().empty());
  // An answer that is no page still ends the request, so the page stops
  // showing it loads; the rows and the code stay.
  for (const char* broken : {"[1]", "not json"}) {
    SCOPED_TRACE(broken);
    answerNext("wallet_filterActivityAsync", nullptr);
    controller_->updateFilter();
    finished();
    ASSERT_TRUE(controller_->getLoadingData());
    (void)flags_->take();
    answer("wallet-activity-filtering-done", broken);
    EXPECT_FALSE(controller_->getLoadingData());
    EXPECT_EQ(flags_->take(), (Lines{"loadingDataChanged"}));
    EXPECT_EQ(controller_->getErrorCode(), 0);
  }
  EXPECT_TRUE(logs_.contains("unexpected json typeJArray"));
  EXPECT_TRUE(logs_.contains("unreadable activity answer"));

  answerPage(nullptr, 0, 2);
  EXPECT_EQ(controller_->getErrorCode(), 2);
  EXPECT_EQ(flags_->take(), (Lines{"errorCodeChanged", "loadingDataChanged"}));
  EXPECT_EQ(controller_->model().getCount(), 0);
  // A page without "offset" cannot be read: the flag still drops.
  answer("wallet-activity-filtering-done", R"({"errorCode": 1})");
  EXPECT_EQ(flags_->take(), (Lines{"loadingDataChanged"}));
}

TEST_F(ActivityControllerTest, EntriesFindTheirRecordsIgnoringLetterCase) {
  const std::string me = walletAddress_;
  std::string upper = me;
  std::transform(upper.begin() + 2, upper.end(), upper.begin() + 2, ::toupper);
  controller_->setFilterAddresses({me});
  answerNext("wallet_getTransfersForIdentities",
             Json::array({transfer("0xaa01", me, "0xde0b6b3a7640000")}));
  Json pending = {{"hash", "0xBB02"},
                  {"from", upper},
                  {"to", "0x01"},
                  {"type", "WalletTransfer"},
                  {"value", "1000000000000000000"},
                  {"network_id", 1},
                  {"timestamp", 16}};
  answerNext("wallet_getPendingTransactionsForIdentities", Json::array({pending}));
  answerPage(Json::array({entry(3, "0xbb02", me), entry(2, "0xAA01", upper), entry(2, "0xcc03", me),
                          entry(4, "0xdd", me)}));
  ASSERT_EQ(controller_->model().getCount(), 2);
  const auto& entries = controller_->model().entries();
  EXPECT_TRUE(entries[0]->isPendingTransaction());
  EXPECT_EQ(entries[0]->getSender(), upper);
  EXPECT_FALSE(entries[1]->isPendingTransaction());
  EXPECT_EQ(entries[1]->getTxHash(), "0xaa01");
  EXPECT_EQ(entries[1]->getTxType(), 0);
  EXPECT_TRUE(logs_.contains("failed to find transaction with identity: "));
  EXPECT_EQ(controller_->getErrorCode(), 1);

  // An empty fetch drops only its own entries. The next page starts after
  // the four records of the first, shown or not.
  answerNext("wallet_getTransfersForIdentities", Json::array());
  answerNext("wallet_getPendingTransactionsForIdentities", Json::array({pending}));
  answerPage(Json::array({entry(2, "0xaa01", me), entry(3, "0xbb02", me)}), 4);
  EXPECT_EQ(controller_->model().getCount(), 3);
  EXPECT_TRUE(logs_.contains("failed fetching transaction details"));
}

// One entry that does not read is logged and left out; the others show with
// their exact amounts, and the next page is asked where the backend's
// numbering goes on.
TEST_F(ActivityControllerTest, OneBrokenEntrySpoilsNothingElse) {
  // The token list gives ETH its 18 decimals.
  network_->init();
  tokens_->init();
  const std::string me = walletAddress_;
  controller_->setFilterAddresses({me});
  // 1.234567890123456789 ETH: more digits than a double holds.
  answerNext("wallet_getTransfersForIdentities",
             Json::array({transfer("0xaa01", me, "0x112210f47de98115"),
                          transfer("0xaa03", me, "0x20000000000001")}));
  Json broken = entry(2, "0xaa02", me);
  broken["amountOut"] = 5;
  Json second = entry(2, "0xaa03", me);
  second["amountOut"] = "0x20000000000001";  // 2^53 + 1 wei
  Json first = entry(2, "0xaa01", me);
  first["amountOut"] = "0x112210f47de98115";
  answerPage(Json::array({first, broken, second}));
  EXPECT_EQ(controller_->getErrorCode(), 1);
  ASSERT_EQ(controller_->model().getCount(), 2);
  const auto& entries = controller_->model().entries();
  EXPECT_EQ(entries[0]->getValueText(), "1.234567890123456789");
  EXPECT_EQ(entries[1]->getValueText(), "0.009007199254740993");
  EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"activity entry skipped", "amountOut"}), 1);
  EXPECT_TRUE(controller_->model().getHasMore());

  answerNext("wallet_filterActivityAsync", nullptr);
  controller_->loadMoreItems();
  finished();
  EXPECT_EQ(rpcCalls("wallet_filterActivityAsync").back()[3], 3);
  answerNext("wallet_getTransfersForIdentities",
             Json::array({transfer("0xaa04", me, "0xde0b6b3a7640000")}));
  answerPage(Json::array({entry(2, "0xaa04", me)}), 3);
  EXPECT_EQ(controller_->model().getCount(), 3);
  EXPECT_FALSE(controller_->getLoadingData());
}

// The filtering answer is the backend's own text, read here first: a number
// past the signed 64-bit range is no integer of its field, never wrapped.
TEST_F(ActivityControllerTest, NumbersPastTheSigned64BitRangeAreNoIntegers) {
  const std::string me = walletAddress_;
  controller_->setFilterAddresses({me});
  const Json huge = std::numeric_limits<std::uint64_t>::max();
  for (const char* key : {"payloadType", "id", "activityDuduve", "timestamp"}) {
    SCOPED_TRACE(key);
    answerNext("wallet_getTransfersForIdentities",
               Json::array({transfer("0xbb01", me, "0xde0b6b3a7640000")}));
    Json bad = entry(2, "0xbb02", me);
    bad[key] = huge;
    answerPage(Json::array({bad, entry(2, "0xbb01", me)}));
    EXPECT_EQ(controller_->model().getCount(), 1);
    EXPECT_EQ(logs_.count(logging::LogLevel::Warn,
                          {"activity entry skipped", std::string(key) + " is no integer"}),
              1);
  }

  // An offset past the range reads as 0, as any offset that is no integer:
  // the page replaces the list instead of being refused as out of place.
  answerNext("wallet_getTransfersForIdentities",
             Json::array({transfer("0xbb03", me, "0xde0b6b3a7640000"),
                          transfer("0xbb04", me, "0xde0b6b3a7640000")}));
  answer("wallet-activity-filtering-done",
         Json{{"activities", Json::array({entry(2, "0xbb03", me), entry(2, "0xbb04", me)})},
              {"offset", huge},
              {"hasMore", false},
              {"errorCode", 1}}
             .dump());
  EXPECT_EQ(controller_->model().getCount(), 2);
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"offset != self.entries.len"}), 0);

  // An error code past the range is no code at all: the answer cannot be read.
  answer("wallet-activity-filtering-done",
         Json{{"activities", Json::array()}, {"offset", 0}, {"hasMore", false}, {"errorCode", huge}}
             .dump());
  EXPECT_EQ(controller_->model().getCount(), 2);
  EXPECT_EQ(controller_->getErrorCode(), 1);
  EXPECT_EQ(logs_.count(logging::LogLevel::Error,
                        {"unreadable activity answer", "errorCode is no integer"}),
            1);
}

TEST_F(ActivityControllerTest, NothingReachesADisposedController) {
  controller_->dispose();
  answerPage(Json::array(), 0, 3);
  EXPECT_TRUE(flags_->take().empty());
  EXPECT_EQ(controller_->getErrorCode(), 0);
}

}  // namespace
}  // namespace velkor::wallet_section::test
