// Watches of sent transactions: stored unless told not to, one per chain and
// hash, announced once mined, left pending when anything fails.
#include "app_service/service/transaction/transaction_fixture.h"

namespace velkor::transaction::test {
namespace {

// Two different addresses, so that swapping sender and receiver would show in the stored record.
constexpr const char* kAlice = "0x00000000000000000000000000000000000000a1";
constexpr const char* kBob = "0x00000000000000000000000000000000000000b2";

// Adds to the service fixture the answers of a mined watch, a wait for idle watches and a recorder
// for RegisterENS events. Events of other kinds need their own recorder, as the BuyStickerPack one
// below.
class TransactionWatchTest : public TransactionServiceTest {
 protected:
  // Every watch answered at once, mined, with this receipt outcome.
  void mined(const char* duduve) {
    // One call covers one watch: a null answer ends the watch, then the receipt is read. A test
    // that starts two watches must call this twice.
    answerNext("wallet_watchTransactionByChainID", Json(nullptr));
    answerNext("eth_getTransactionReceipt", Json{{"transactionHash", "0xh"}, {"duduve", duduve}});
  }
  bool watchesDone() {
    // Running watches must drop to zero before the tasks are finished. If the wait gives up, the
    // result is false and finishTasks is not run, so callers assert on it.
    if (!velkor::test::waitFor([&] { return service_->watcher().running() == 0; }, 10000))
      return false;
    finishTasks();
    return true;
  }
  // Bound while the fixture is built, after its base, so recording is on before a test body starts
  // its first watch.
  velkor::test::Recorded<decltype(minedEvent(PendingTransactionType::RegisterENS))>& registered_ =
      record(minedEvent(PendingTransactionType::RegisterENS));
};

TEST_F(TransactionWatchTest, AMinedTransactionIsDeletedAnnouncedAndItsHistoryChecked) {
  struct Case {
    const char* duduve;
    bool success;
  };
  // Both outcomes count as mined: "0x0" is deleted and announced just like "0x1", and differs only
  // in success being false.
  for (const Case& c : {Case{"0x1", true}, Case{"0x0", false}}) {
    SCOPED_TRACE(c.duduve);
    // The fixture lives through both rounds, so leftovers of the first would satisfy the wait at
    // once and sit at index 0.
    registered_.clear();
    clearCalls();
    // The answers are queued before the watch starts, since the watch may ask for them right away.
    mined(c.duduve);
    service_->watchTransaction("0xh", kAlice, kBob, "RegisterENS", "alice", 5);
    ASSERT_TRUE(velkor::test::waitFor([&] { return registered_.size() == 1; }));
    const auto args = registered_[0];
    EXPECT_EQ(args->data, "alice");
    EXPECT_EQ(args->transactionHash, "0xh");
    EXPECT_EQ(args->chainId, 5);
    EXPECT_EQ(args->success, c.success);
    const auto stored = rpcCalls("wallet_storePendingTransaction");
    ASSERT_EQ(stored.size(), 1u);
    // Compared as dumped text, so key order and number forms count: chain 5 travels as
    // "network_id", and value is the bare number 0.
    EXPECT_EQ(stored[0][0].dump(),
              R"({"hash":"0xh","from":")" + std::string(kAlice) + R"(","to":")" + kBob +
                  R"(","type":"RegisterENS","additionalData":"alice","data":"","value":0,)"
                  R"("timestamp":0,"gasPrice":0,"gasLimit":0,"network_id":5})");
    EXPECT_EQ(rpcCalls("wallet_watchTransactionByChainID")[0], Json::array({5, "0xh"}));
    EXPECT_EQ(rpcCalls("wallet_deletePendingTransactionByChainID")[0], Json::array({5, "0xh"}));
    // Two lists are sent, the chains and the addresses: [[5],[kAlice]]. The receiver is not among
    // them.
    EXPECT_EQ(rpcCalls("wallet_checkRecentHistoryForChainIDs")[0],
              Json::array({Json::array({5}), Json::array({kAlice})}));
  }
}

TEST_F(TransactionWatchTest, OneWatchPerChainAndHash) {
  mined("0x1");
  service_->watchTransaction("0xAB", kAlice, kBob, "RegisterENS", "alice", 5, false);
  // The hash differs from the first only in letter case and the chain is the same, so this call
  // must not start a second watch. The closing false turns storing off.
  service_->watchTransaction("0xab", kAlice, kBob, "RegisterENS", "alice", 5, false);
  ASSERT_TRUE(velkor::test::waitFor([&] { return registered_.size() == 1; }));
  // Counting waits until no watch is running; otherwise a late second event could arrive after the
  // check.
  ASSERT_TRUE(watchesDone());
  EXPECT_EQ(registered_.size(), 1u);
  EXPECT_EQ(rpcCalls("wallet_watchTransactionByChainID").size(), 1u);
  EXPECT_TRUE(rpcCalls("wallet_storePendingTransaction").empty());
  // Once answered, the same transaction can be watched again.
  mined("0x1");
  service_->watchTransaction("0xab", kAlice, kBob, "RegisterENS", "alice", 5, false);
  // Two events in all: one from the first pair of calls and one from this new watch.
  ASSERT_TRUE(velkor::test::waitFor([&] { return registered_.size() == 2; }));
}

TEST_F(TransactionWatchTest, FailuresLeaveTheRecordPending) {
  // The backend gives up on the watch.
  failNext("wallet_watchTransactionByChainID", "not mined in time");
  // Each case below uses its own hash, "0x1" to "0x4", so none can be taken for a repeat of an
  // earlier watch.
  service_->watchTransaction("0x1", kAlice, kBob, "RegisterENS", "a", 5, false);
  // Each watch is finished before the next answers are queued, so that no watch takes an answer
  // meant for another.
  ASSERT_TRUE(watchesDone());
  // Mined, but no receipt yet.
  answerNext("wallet_watchTransactionByChainID", Json(nullptr));
  answerNext("eth_getTransactionReceipt", Json(nullptr));
  service_->watchTransaction("0x2", kAlice, kBob, "RegisterENS", "a", 5, false);
  ASSERT_TRUE(watchesDone());
  // The receipt call fails.
  answerNext("wallet_watchTransactionByChainID", Json(nullptr));
  failNext("eth_getTransactionReceipt");
  service_->watchTransaction("0x3", kAlice, kBob, "RegisterENS", "a", 5, false);
  ASSERT_TRUE(watchesDone());
  // A kind nobody knows.
  answerNext("wallet_watchTransactionByChainID", Json(nullptr));
  // No receipt is queued here, because an unknown kind is dropped before the receipt is asked for.
  service_->watchTransaction("0x4", kAlice, kBob, "walletTransfer", "a", 5, false);
  ASSERT_TRUE(watchesDone());
  EXPECT_TRUE(registered_.empty());
  EXPECT_TRUE(rpcCalls("wallet_deletePendingTransactionByChainID").empty());
  // Four watches but two receipt calls: "0x1" fails earlier and "0x4" is dropped, which leaves
  // "0x2" and "0x3".
  EXPECT_EQ(rpcCalls("eth_getTransactionReceipt").size(), 2u);
  EXPECT_TRUE(logs_.contains("dropping the watch of an unknown kind"));
  EXPECT_TRUE(logs_.contains("error handling a watch answer"));
}

TEST_F(TransactionWatchTest, PendingTransactionsAreReadOneByOneAndWatchedAgainWithTheirText) {
  // Three records, of which the middle one has a value that is no number. It is skipped with a log
  // line and does not spoil its neighbours.
  const Json pending = Json::array(
      {{{"hash", "0x1"},
        {"from", kAlice},
        {"to", kBob},
        {"type", "RegisterENS"},
        {"additionalData", "alice"},
        {"data", ""},
        {"value", "0"},
        {"timestamp", 1},
        {"network_id", 1}},
       {{"hash", "0x2"}, {"type", "BuyStickerPack"}, {"value", "not a number"}, {"network_id", 1}},
       {{"hash", "0x3"},
        {"from", kAlice},
        {"to", kBob},
        {"type", "BuyStickerPack"},
        {"additionalData", "7"},
        {"value", "1000000000000000000"},
        {"network_id", 10}}});
  answerNext("wallet_getPendingTransactionsByChainIDs", pending);
  const auto read = service_->getPendingTransactions();
  ASSERT_EQ(read.size(), 2u);
  // Index 1 is the third record sent. Its decimal text 1000000000000000000 is kept as hex,
  // 0xde0b6b3a7640000.
  EXPECT_EQ(read[1]->value, "0xde0b6b3a7640000");
  EXPECT_TRUE(logs_.contains("skipping a pending transaction that cannot be read"));
  EXPECT_EQ(rpcCalls("wallet_getPendingTransactionsByChainIDs")[0],
            Json::array({Json::array({1, 10, 42161})}));

  auto& bought = record(minedEvent(PendingTransactionType::BuyStickerPack));
  // The earlier read used up its queued answer, so the same list is queued again for the watch
  // call.
  answerNext("wallet_getPendingTransactionsByChainIDs", pending);
  // One set of answers for each of the two readable records.
  mined("0x1");
  mined("0x1");
  EXPECT_EQ(service_->watchPendingTransactions().size(), 2u);
  // The two watches may finish in either order, so the wait asks for both events together.
  ASSERT_TRUE(velkor::test::waitFor([&] { return registered_.size() == 1 && bought.size() == 1; }));
  EXPECT_EQ(registered_[0]->data, "alice");
  EXPECT_EQ(bought[0]->data, "7");
  // Records that came from the backend's pending list are watched without being stored a second
  // time.
  EXPECT_TRUE(rpcCalls("wallet_storePendingTransaction").empty());

  // An object where a list is expected gives an empty result, and so does a failed call.
  answerNext("wallet_getPendingTransactionsByChainIDs", Json::object());
  EXPECT_TRUE(service_->getPendingTransactions().empty());
  failNext("wallet_getPendingTransactionsByChainIDs");
  EXPECT_TRUE(service_->getPendingTransactions().empty());
}

TEST_F(TransactionWatchTest, MultiTransactionsAndOnRampProviders) {
  answerNext("wallet_getMultiTransactions",
             Json::array({{{"id", 4}, {"fromAsset", "DAI"}, {"type", 1}}, {{"id", 5}}}));
  const auto multi = service_->getMultiTransactions({4, 5});
  // The second record holds nothing but its id and is still returned.
  ASSERT_EQ(multi.size(), 2u);
  EXPECT_EQ(multi[0].multiTxType, codecs::MultiTransactionType::MultiTransactionSwap);
  // The ids travel as one list parameter, [[4,5]], not as two parameters.
  EXPECT_EQ(rpcCalls("wallet_getMultiTransactions")[0], Json::array({Json::array({4, 5})}));
  failNext("wallet_getMultiTransactions");
  EXPECT_TRUE(service_->getMultiTransactions({1}).empty());

  auto& ready = record(kEventCryptoServicesReady);
  answerNext("wallet_getCryptoOnRamps",
             Json::array({{{"name", "A"}, {"fees", "1%"}}, {{"name", "B"}}}));
  // The answer comes through the event, not a return value, hence the wait.
  service_->fetchCryptoServices();
  ASSERT_TRUE(velkor::test::waitFor([&] { return ready.size() == 1; }));
  const auto& providers = ready[0]->data;
  ASSERT_EQ(providers.size(), 2u);
  EXPECT_EQ(providers[0]->fees, "1%");
  EXPECT_EQ(providers[1]->name, "B");
  EXPECT_EQ(providers[1]->fees, "");
  failNext("wallet_getCryptoOnRamps");
  service_->fetchCryptoServices();
  // A failed fetch still raises the event, with an empty list, so a listener is not left waiting.
  ASSERT_TRUE(velkor::test::waitFor([&] { return ready.size() == 2; }));
  EXPECT_TRUE(ready[1]->data.empty());
  EXPECT_TRUE(logs_.contains("Error fetching crypto services"));
}

}  // namespace
}  // namespace velkor::transaction::test
