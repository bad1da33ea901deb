// Fee suggestions, routes and transfers with the stand-in's answers canned:
// what goes to the backend, exactly, and what the screens are told.
#include <cstdlib>
#include <set>

#include "app_service/service/transaction/transaction_fixture.h"
#include "backend/call_forms.h"

namespace velkor::transaction::test {
namespace {

constexpr const char* kPassword = "settings test password";
constexpr const char* kBob = "0x00000000000000000000000000000000000000b2";
constexpr const char* kSpender = "0x00000000000000000000000000000000000000c3";
constexpr const char* kDai1 = "0x6b175474e89094c44da98b954eedeac495271d0f";
constexpr const char* kDai10 = "0xda10009cbd5d07dd0cecc66161fc93d7c9000da1";
constexpr const char* kUsdl = "0x1111111111111111111111111111111111111111";

// Builds one token entry as the backend would list it; the symbol doubles as the name. Decimals
// matter to the tests, since they set how an amount typed by the user scales to base units.
Json tokenJson(const std::string& symbol, const std::string& address, std::int64_t chainId,
               std::int64_t decimals) {
  return Json{{"address", address}, {"name", symbol},       {"symbol", symbol},
              {"color", ""},        {"decimals", decimals}, {"chainId", chainId}};
}

// Pads an address to the 32-byte word that contract call data uses: the 0x is dropped, and 24
// zeros plus 40 address digits make 64 hex digits.
std::string word(const std::string& address) { return std::string(24, '0') + address.substr(2); }

class TransactionSendTest : public TransactionServiceTest {
 protected:
  void SetUp() override {
    // Watches of canned hashes give up at once instead of waiting for a chain.
    setenv("VELKOR_WATCH_TIMEOUT_MS", "100", 1);
    // The timeout is set before the base SetUp, so whatever that starts already sees it.
    TransactionServiceTest::SetUp();
    // Canned answers are used up in the order they are queued. The first two list tokens of chains
    // 1 and 10, and the third is empty, so DAI exists on two chains with different contracts while
    // USDL exists on chain 1 only.
    answerNext("wallet_getTokens",
               Json::array({tokenJson("DAI", kDai1, 1, 18), tokenJson("USDL", kUsdl, 1, 6)}));
    answerNext("wallet_getTokens", Json::array({tokenJson("DAI", kDai10, 10, 18)}));
    answerNext("wallet_getTokens", Json::array());
    tokens_->loadData();
    // Drops the token requests made while loading, so each test counts only the calls it causes
    // itself.
    clearCalls();
  }
  void TearDown() override {
    // Teardown runs in the reverse order of SetUp: the variable goes away only after the base has
    // finished.
    TransactionServiceTest::TearDown();
    unsetenv("VELKOR_WATCH_TIMEOUT_MS");
  }

  // A leg in the form the send dialog hands back.
  Json leg(std::int64_t from, std::int64_t to, const char* amountIn, const char* bridge = "Simple",
           bool eip1559 = true) {
    codecs::TransactionPathDto path;
    path.bridgeName = bridge;
    path.fromNetwork = network_->getNetwork(from);
    path.toNetwork = network_->getNetwork(to);
    path.amountIn = codecs::UInt256(amountIn);
    path.amountOut = path.amountIn;
    path.gasAmount = 21000;
    path.gasFees = std::make_shared<codecs::SuggestedFeesDto>();
    // An amount is held as digits and a count of decimal places: {20, 0} is 20 gwei, {15, 1} is
    // 1.5 and {315, 1} is 31.5. No double is involved, which lets the tests expect exact wei.
    path.gasFees->gasPrice = wallet_account::TokenAmount{20, 0};
    path.gasFees->maxPriorityFeePerGas = wallet_account::TokenAmount{15, 1};
    path.gasFees->maxFeePerGasM = wallet_account::TokenAmount{315, 1};
    path.gasFees->eip1559Enabled = eip1559;
    path.bonderFees = "0.01";
    // The leg goes through the same JSON form the service reads, so a test can alter single
    // fields, such as the approval ones, before sending.
    return codecs::toJson(path);
  }

  // Sends from the fixture's wallet to kBob and returns the parsed result event. The legs are
  // passed on as text, and each call uses the same uuid so that the result can be matched to its
  // request.
  Json send(const std::string& symbol, const std::string& amount, const Json& legs,
            const Json& hashes = Json(), const char* password = kPassword) {
    // With null hashes no answer is canned. Tests that fail before the backend call rely on this,
    // since an unused answer would stay queued for a later send.
    if (!hashes.is_null()) answerNext("wallet_createMultiTransaction", Json{{"hashes", hashes}});
    service_->transfer({.fromAddr = walletAddress_,
                        .toAddr = kBob,
                        .tokenSymbol = symbol,
                        .value = amount,
                        .uuid = "uuid-1",
                        .selectedRoutes = legs.dump()},
                       password);
    return sentResult(sent_);
  }
  Json request() {
    const auto calls = rpcCalls("wallet_createMultiTransaction");
    // This has to be EXPECT, because ASSERT cannot be used in a function that returns a value.
    // Hence the explicit empty result when there was no call.
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? Json() : calls.back();
  }
  void expectFailure(const Json& result, const std::string& reason) {
    EXPECT_EQ(result["success"], false);
    EXPECT_EQ(result["uuid"], "uuid-1");
    EXPECT_EQ(result["error"], "Error sending token transfer transaction: " + reason);
    // A size of three rules out a result member beside the error, so a failed send cannot look as
    // if it carried hashes.
    EXPECT_EQ(result.size(), 3u);
  }

  velkor::test::Recorded<decltype(kEventTransactionSent)>& sent_ = record(kEventTransactionSent);
};

TEST_F(TransactionSendTest, HalfAnEtherOnOneLeg) {
  const Json result = send("ETH", "0.5", Json::array({leg(1, 1, "500000000000000000")}),
                           Json{{"1", Json::array({"0xe1"})}});
  EXPECT_EQ(result.dump(), R"({"result":{"1":["0xe1"]},"success":true,"uuid":"uuid-1"})");
  const Json params = request();
  // Comparing the dumped text also fixes the order of the members and shows that no extra ones are
  // sent. Half an ether is 5 * 10^17 wei, hex 6f05b59d3b20000.
  EXPECT_EQ(params[0].dump(), R"({"fromAddress":")" + walletAddress_ + R"(","toAddress":")" + kBob +
                                  R"(","fromAsset":"ETH","toAsset":"ETH",)"
                                  R"("fromAmount":"0x6f05b59d3b20000",)"
                                  R"("multiTxType":"MultiTransactionSend"})");
  ASSERT_EQ(params[1].size(), 1u);
  const Json& record = params[1][0];
  EXPECT_EQ(record["bridgeName"], "Simple");
  EXPECT_EQ(record["chainID"], 1);
  EXPECT_EQ(record["simpleTx"]["type"], "0x02");
  EXPECT_EQ(record["simpleTx"]["to"], kBob);
  EXPECT_EQ(record["simpleTx"]["value"], "0x6f05b59d3b20000");
  EXPECT_EQ(record["simpleTx"]["gas"], "0x5208");
  EXPECT_EQ(record["simpleTx"]["maxFeePerGas"], "0x7558bdb00");  // 31.5 gwei, exactly
  // 1.5 gwei is 1500000000 wei, hex 59682f00. A fee-market transaction names these two limits and
  // must leave out gasPrice, which the next check confirms.
  EXPECT_EQ(record["simpleTx"]["maxPriorityFeePerGas"], "0x59682f00");
  EXPECT_FALSE(record["simpleTx"].contains("gasPrice"));
  // The bridge part a simple leg does not use is still present, filled with a zero sender and
  // empty texts.
  EXPECT_EQ(
      record["hopTx"].dump(),
      R"({"from":"0x0000000000000000000000000000000000000000","type":"","data":"","input":""})");
  // Only the hashed password goes out.
  EXPECT_EQ(params[2], backend::hashPassword(kPassword));
  EXPECT_EQ(rpcCalls("wallet_storePendingTransaction").size(), 0u);
}

TEST_F(TransactionSendTest, ALegacyLegAndTheNativeRoadsApproval) {
  Json legacy = leg(10, 10, "1", "Simple", false);
  // The leg asks for an approval with all its fields filled in, so a missing approval record can
  // only come from the coin being native.
  legacy["approvalRequired"] = true;
  legacy["approvalContractAddress"] = kSpender;
  legacy["approvalAmountRequired"] = "1";
  send("ETH", "0.000000000000000001", Json::array({legacy}), Json{{"10", Json::array({"0xe2"})}});
  const Json params = request();
  // A coin needs no allowance: only the leg goes out.
  ASSERT_EQ(params[1].size(), 1u);
  const Json& tx = params[1][0]["simpleTx"];
  EXPECT_EQ(tx["type"], "0x00");
  // 20 gwei is 20000000000 wei. The letters in this hex text are upper case, and the comparison is
  // case-sensitive.
  EXPECT_EQ(tx["gasPrice"], "0x4A817C800");
  EXPECT_FALSE(tx.contains("maxFeePerGas"));
  EXPECT_FALSE(tx.contains("maxPriorityFeePerGas"));
}

TEST_F(TransactionSendTest, ATokenOverTwoChainsSendsEachLegsOwnAmountOnItsOwnContract) {
  const Json legs =
      Json::array({leg(1, 1, "400000000000000000"), leg(10, 10, "700000000000000000")});
  const Json result =
      send("DAI", "1.1", legs, Json{{"1", Json::array({"0xd1"})}, {"10", Json::array({"0xd2"})}});
  EXPECT_EQ(result["success"], true);
  const Json params = request();
  // The header carries the whole amount, 1.1 DAI or 11 * 10^17 base units, while the legs carry 4
  // * 10^17 and 7 * 10^17. Putting the total into each leg would send twice the money asked for.
  EXPECT_EQ(params[0]["fromAmount"], "0xf43fc2c04ee0000");
  ASSERT_EQ(params[1].size(), 2u);
  struct Expected {
    std::int64_t chain;
    const char* contract;
    const char* amountWord;
  };
  const Expected expected[] = {
      {1, kDai1, "000000000000000000000000000000000000000000000000058d15e176280000"},
      {10, kDai10, "00000000000000000000000000000000000000000000000009b6e64a8ec60000"}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Json& tx = params[1][i]["simpleTx"];
    EXPECT_EQ(params[1][i]["chainID"], expected[i].chain);
    // A token transfer is addressed to the contract, with no coin attached. The receiver and the
    // amount are in the call data: a four-byte selector followed by two 32-byte words.
    EXPECT_EQ(tx["to"], expected[i].contract);
    EXPECT_EQ(tx["value"], "0x0");
    EXPECT_EQ(tx["data"], "0xa9059cbb" + word(kBob) + expected[i].amountWord);
  }
}

TEST_F(TransactionSendTest, AnApprovalGoesRightBeforeItsLeg) {
  Json approved = leg(1, 1, "5000000");
  approved["approvalRequired"] = true;
  approved["approvalContractAddress"] = kSpender;
  approved["approvalAmountRequired"] = "5000000";
  send("USDL", "5", Json::array({approved}), Json{{"1", Json::array({"0xa1", "0xa2"})}});
  const Json params = request();
  // One leg yields two records on the same chain. The approval comes first, because a spender can
  // draw on tokens only once the allowance exists.
  ASSERT_EQ(params[1].size(), 2u);
  const Json& approval = params[1][0]["simpleTx"];
  EXPECT_EQ(params[1][0]["bridgeName"], "Simple");
  EXPECT_EQ(approval["to"], kUsdl);
  EXPECT_EQ(approval["value"], "0x0");
  // The approval names the spender, the transfer below names the receiver. Both carry 5 USDL,
  // which at 6 decimals is 5000000 base units, hex 4c4b40.
  EXPECT_EQ(approval["data"],
            "0x095ea7b3" + word(kSpender) +
                "00000000000000000000000000000000000000000000000000000000004c4b40");
  EXPECT_EQ(params[1][1]["simpleTx"]["data"],
            "0xa9059cbb" + word(kBob) +
                "00000000000000000000000000000000000000000000000000000000004c4b40");
}

TEST_F(TransactionSendTest, BridgeLegsCarryTheirDestination) {
  // The two legs run in opposite directions, so mixing up source and destination chains would
  // show. Their amounts, 3 and 4, add up to the 7 base units sent.
  const Json legs = Json::array({leg(1, 10, "3", "Hop"), leg(10, 1, "4", "Celer")});
  send("DAI", "0.000000000000000007", legs,
       Json{{"1", Json::array({"0xb1"})}, {"10", Json::array({"0xb2"})}});
  const Json params = request();
  ASSERT_EQ(params[1].size(), 2u);
  const Json& hop = params[1][0]["hopTx"];
  EXPECT_EQ(hop["chainId"], 10);
  EXPECT_EQ(hop["symbol"], "DAI");
  EXPECT_EQ(hop["recipient"], kBob);
  EXPECT_EQ(hop["amount"], "0x3");
  EXPECT_EQ(hop["bonderFee"], "0.01");
  // An empty type marks the simple part as unused when a bridge part carries the transfer.
  EXPECT_EQ(params[1][0]["simpleTx"]["type"], "");
  const Json& other = params[1][1]["cbridgeTx"];
  EXPECT_EQ(other["chainId"], 1);
  EXPECT_EQ(other["amount"], "0x4");
  // The leg does hold a bonder fee, but only the Hop form passes it on.
  EXPECT_FALSE(other.contains("bonderFee"));
}

// Each case must be refused before anything reaches the backend for signing, and the sender must
// hear of it exactly once.
TEST_F(TransactionSendTest, FailuresEndInOneFailedEventAndSignNothing) {
  struct Case {
    const char* name;
    const char* symbol;
    const char* amount;
    Json legs;
    const char* reason;
  };
  // The first case has seven fraction digits for a token with six decimals: it is refused rather
  // than rounded. In the last case the first leg alone would be fine, yet one chain without the
  // token stops the whole send.
  const std::vector<Case> cases{
      {.name = "TooManyDecimals",
       .symbol = "USDL",
       .amount = "1.0000001",
       .legs = Json::array({leg(1, 1, "1")}),
       .reason = "the amount 1.0000001 has more fraction digits than the 6 decimals of USDL"},
      {.name = "NotANumber",
       .symbol = "ETH",
       .amount = "1,5",
       .legs = Json::array({leg(1, 1, "1")}),
       .reason = "invalid amount: 1,5"},
      {.name = "NoLegs",
       .symbol = "ETH",
       .amount = "1",
       .legs = Json::array(),
       .reason = "there is no route to send along"},
      {.name = "NoTokenOnALegsChain",
       .symbol = "DAI",
       .amount = "1",
       .legs = Json::array({leg(1, 1, "1"), leg(42161, 42161, "1")}),
       .reason = "chain 42161 lists no token DAI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier results are dropped so that the count below covers this case alone.
    sent_.clear();
    expectFailure(send(c.symbol, c.amount, c.legs), c.reason);
    EXPECT_EQ(sent_.size(), 1u);
    EXPECT_TRUE(rpcCalls("wallet_createMultiTransaction").empty());
  }
  sent_.clear();
  // The service is called directly because the helper would dump valid JSON. Text that does not
  // parse must also end in one failed event, not in an exception to the caller; its exact wording
  // is left open.
  service_->transfer({.fromAddr = walletAddress_,
                      .toAddr = kBob,
                      .tokenSymbol = "ETH",
                      .value = "1",
                      .uuid = "uuid-1",
                      .selectedRoutes = "not json"},
                     kPassword);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(Json::parse(sent_[0]->result)["success"], false);
}

TEST_F(TransactionSendTest, AWrongPasswordFailsTheSend) {
  const Json result =
      send("ETH", "0.5", Json::array({leg(1, 1, "500000000000000000")}), Json(), "wrong password");
  EXPECT_EQ(result["success"], false);
  EXPECT_EQ(result["uuid"], "uuid-1");
  EXPECT_NE(result["error"].get<std::string>().find("could not decrypt key with given password"),
            std::string::npos);
  // The password must not leak into the log, even when it is wrong.
  EXPECT_FALSE(logs_.contains("wrong password"));
}

TEST_F(TransactionSendTest, SentTransactionsAreWatchedEvenWhenAChainsHashesAreMissing) {
  const Json legs = Json::array({leg(1, 1, "1"), leg(10, 10, "1")});
  const Json result =
      send("ETH", "0.000000000000000002", legs, Json{{"1", Json::array({"0xf1", "0xf2"})}});
  // The money moved: success, with the hashes the backend gave.
  EXPECT_EQ(result["success"], true);
  EXPECT_EQ(result["result"], (Json{{"1", Json::array({"0xf1", "0xf2"})}}));
  EXPECT_TRUE(logs_.contains("the sent multi-transaction reports no hashes for a chain"));
  // The watches start on other threads, so the test waits for both calls before reading them.
  // Chain 10 has no hash and thus gets no watch.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return rpcCalls("wallet_watchTransactionByChainID").size() == 2; }));
  // Each watch runs on a thread of its own: in no particular order.
  std::set<std::string> watched;
  // Gathering the calls in a set makes the comparison independent of which thread ran first.
  for (const auto& params : rpcCalls("wallet_watchTransactionByChainID"))
    watched.insert(params.dump());
  EXPECT_EQ(watched, (std::set<std::string>{R"([1,"0xf1"])", R"([1,"0xf2"])"}));
}

TEST_F(TransactionSendTest, FeeSuggestionsAndTimeClasses) {
  answerNext("wallet_getSuggestedFees", Json{{"gasPrice", "20"},
                                             {"baseFee", "10"},
                                             {"maxPriorityFeePerGas", "1.5"},
                                             {"maxFeePerGasLow", "11.5"},
                                             {"maxFeePerGasMedium", "21.5"},
                                             {"maxFeePerGasHigh", "33"},
                                             {"eip1559Enabled", true}});
  const auto fees = service_->suggestedFees(10);
  ASSERT_NE(fees, nullptr);
  EXPECT_EQ(wallet_account::toText(fees->maxFeePerGasM), "21.5");
  EXPECT_EQ(rpcCalls("wallet_getSuggestedFees")[0], Json::array({10}));
  // This answer has numbers where the first has texts, and lacks most of the fields. The caller
  // gets null and a log entry instead of a half-filled suggestion.
  answerNext("wallet_getSuggestedFees", Json{{"gasPrice", 20}, {"baseFee", 10}});
  EXPECT_EQ(service_->suggestedFees(10), nullptr);
  EXPECT_TRUE(logs_.contains("Error getting suggested fees"));

  answerNext("wallet_getTransactionEstimatedTime", Json(3));
  EXPECT_EQ(service_->getEstimatedTime(1, "31.5"), 3);
  // The fee comes in as text but goes out as a JSON number.
  EXPECT_EQ(rpcCalls("wallet_getTransactionEstimatedTime")[0], Json::array({1, 31.5}));
  // 7 is not a time class the service accepts, so it falls back to 0 and logs the error.
  answerNext("wallet_getTransactionEstimatedTime", Json(7));
  EXPECT_EQ(service_->getEstimatedTime(1, "31.5"), 0);
  EXPECT_TRUE(logs_.contains("Error estimating transaction time"));
  // The call list is emptied so that the check below can show that an unreadable fee is answered
  // with 0 without asking the backend.
  clearCalls();
  EXPECT_EQ(service_->getEstimatedTime(1, "abc"), 0);
  EXPECT_TRUE(rpcCalls("wallet_getTransactionEstimatedTime").empty());
}

TEST_F(TransactionSendTest, RoutesRetryWithoutPreferredChainsAndAlwaysAnswer) {
  // This recorder is not cleared during the test, so the counts waited for keep growing and the
  // n-th request is read at index n - 1.
  auto& ready = record(kEventSuggestedRoutesReady);
  // Indexing is valid only once that event has arrived, which is why a wait comes before each use.
  const auto answerOf = [&](std::size_t i) { return Json::parse(ready[i]->suggestedRoutes); };
  Json backendLeg = {{"BridgeName", "Simple"},
                     {"From", codecs::toJson(*network_->getNetwork(1))},
                     {"To", codecs::toJson(*network_->getNetwork(1))},
                     {"AmountIn", "0x5"},
                     {"AmountOut", "0x5"},
                     {"GasAmount", 21000},
                     {"GasFees",
                      {{"gasPrice", "3"},
                       {"baseFee", "1"},
                       {"maxPriorityFeePerGas", "1"},
                       {"maxFeePerGasLow", "1"},
                       {"maxFeePerGasMedium", "2"},
                       {"maxFeePerGasHigh", "3"},
                       {"eip1559Enabled", true}}},
                     {"TokenFees", "0"},
                     {"Cost", "0"},
                     {"ApprovalGasFees", "0"}};
  // Two answers are queued: the first finds no route with the preferred chain 10, and the second
  // serves the retry.
  answerNext("wallet_getSuggestedRoutes", Json{{"Best", nullptr}});
  answerNext("wallet_getSuggestedRoutes", Json{{"Best", Json::array({backendLeg})}});
  service_->suggestedRoutes(walletAddress_, codecs::UInt256("1000000000000000000"), "ETH", {}, {},
                            {10}, 0, R"([{"chainID":1,"value":"ff"}])");
  ASSERT_TRUE(velkor::test::waitFor([&] { return ready.size() == 1; }));
  const auto calls = rpcCalls("wallet_getSuggestedRoutes");
  ASSERT_EQ(calls.size(), 2u);
  // The amount goes out as prefixed hex, and the locked list turns into an object keyed by chain,
  // with "ff" becoming "0xff".
  EXPECT_EQ(calls[0].dump(), R"([0,")" + walletAddress_ +
                                 R"(","0xde0b6b3a7640000","ETH",[],[],[10],1,{"1":"0xff"}])");
  // The retry empties the preferred chains, so a preference cannot hide a route that exists.
  EXPECT_EQ(calls[1][6], Json::array());
  Json answer = answerOf(0);
  EXPECT_EQ(answer["error"], "");
  ASSERT_EQ(answer["suggestedRoutes"]["best"].size(), 1u);
  EXPECT_EQ(answer["suggestedRoutes"]["best"][0]["isFirstSimpleTx"], true);
  EXPECT_EQ(answer["suggestedRoutes"]["amountToReceive"], "5");
  // The medium fee of 2 gwei times 21000 gas is 42000 gwei, or 0.000042 ether. The double is
  // compared with a small tolerance, its text form exactly.
  EXPECT_DOUBLE_EQ(answer["suggestedRoutes"]["gasTimeEstimate"]["totalFeesInEth"].get<double>(),
                   0.000042);
  EXPECT_EQ(answer["suggestedRoutes"]["gasTimeEstimate"]["totalFeesInEthText"], "0.000042");

  clearCalls();
  answerNext("wallet_getSuggestedRoutes", Json{{"Best", nullptr}});
  service_->suggestedRoutes(walletAddress_, 1, "ETH", {}, {}, {}, 0, "");
  ASSERT_TRUE(velkor::test::waitFor([&] { return ready.size() == 2; }));
  // With no preferred chains to drop, a second request would ask the same thing again, so there is
  // just one. An empty route is still reported.
  EXPECT_EQ(rpcCalls("wallet_getSuggestedRoutes").size(), 1u);
  EXPECT_TRUE(answerOf(1)["suggestedRoutes"]["best"].empty());

  // Legs are all or nothing: one that does not read fails the route.
  Json odd = backendLeg;
  // The broken leg follows a good one, so the empty result shows that the good leg is discarded
  // too.
  odd.erase("Cost");
  answerNext("wallet_getSuggestedRoutes", Json{{"Best", Json::array({backendLeg, odd})}});
  service_->suggestedRoutes(walletAddress_, 1, "ETH", {}, {}, {}, 0, "");
  ASSERT_TRUE(velkor::test::waitFor([&] { return ready.size() == 3; }));
  EXPECT_TRUE(answerOf(2)["suggestedRoutes"]["best"].empty());
  EXPECT_NE(answerOf(2)["error"], "");

  failNext("wallet_getSuggestedRoutes", "no route");
  service_->suggestedRoutes(walletAddress_, 1, "ETH", {}, {}, {}, 0, "");
  ASSERT_TRUE(velkor::test::waitFor([&] { return ready.size() == 4; }));
  // A failed request still delivers an answer of the usual shape with zero figures, so the
  // receiver can read the same fields as after a success.
  answer = answerOf(3);
  EXPECT_TRUE(answer["error"].get<std::string>().starts_with("Error getting suggested routes: "));
  EXPECT_EQ(answer["suggestedRoutes"]["amountToReceive"], "0");
  EXPECT_EQ(answer["suggestedRoutes"]["gasTimeEstimate"]["totalTime"], 0);
}

}  // namespace
}  // namespace velkor::transaction::test
