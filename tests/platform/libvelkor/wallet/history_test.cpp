/*
 * Follows the wallet's transfer history, its signals and its handling of transactions that are not
 * mined yet. Funding an account on three chains has to raise signals in a fixed order and then
 * show up in the history pages. Two tests hold a watch open on a second thread, one to show that
 * other calls still get through and one to show that a logout ends it. The last test stores, lists
 * and deletes pending transactions by chain.
 */
#include <future>

#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// The wallet signals of one type, in arrival order.
std::vector<Json> walletEvents(const std::string& type) {
  std::vector<Json> out;
  for (const auto& s : SignalRecorder::instance().all()) {
    // The outer type is tested first, so "event" is read only from wallet signals and never from
    // kinds that may be shaped differently.
    if (s.json.value("type", "") == "wallet" && s.json.at("event").value("type", "") == type)
      out.push_back(s.json.at("event"));
  }
  return out;
}

// Compares the text exactly, so the address has to be spelled as the signal spells it. An event
// without "accounts" throws.
bool namesAccount(const Json& event, const std::string& address) {
  for (const auto& a : event.at("accounts")) {
    if (a == address) return true;
  }
  return false;
}

TEST_F(WalletTest, HistoryOnThreeChainsWithItsSignalsInOrder) {
  const std::string me = profile.walletAddress;
  // Started before the funding, so the transfers happen while the wallet is running.
  rpcResult("wallet_startWallet");
  for (const std::int64_t chainId : {1, 10, 42161}) fund(chainId, me, "ETH", "0.01");
  fund(10, me, "DAI", "3");
  // One "new-transfers" per chain naming the account, each followed by a reload tick.
  ASSERT_TRUE(waitUntil([&] {
    // A set, because a chain can signal more than once: chain 10 gets both ETH and DAI but counts
    // as one.
    std::set<std::int64_t> chains;
    for (const auto& e : walletEvents("new-transfers")) {
      if (namesAccount(e, me)) chains.insert(e.at("chainID").get<std::int64_t>());
    }
    return chains.size() == 3;
  }));
  ASSERT_TRUE(waitUntil([&] { return !walletEvents("wallet-tick-reload").empty(); }));
  std::vector<std::string> order;
  for (const auto& s : SignalRecorder::instance().all()) {
    if (s.json.value("type", "") == "wallet") order.push_back(s.json.at("event").at("type"));
  }
  // Both types were waited for above, so both searches find something. Only the first of each is
  // compared; later ones may interleave.
  const auto firstNew = std::find(order.begin(), order.end(), "new-transfers");
  const auto firstTick = std::find(order.begin(), order.end(), "wallet-tick-reload");
  EXPECT_LT(firstNew - order.begin(), firstTick - order.begin());

  // Drops the signals of the start and the funding, so that what follows belongs to the history
  // check alone.
  SignalRecorder::instance().clear();
  rpcResult("wallet_checkRecentHistoryForChainIDs",
            Json::array({Json::array({1, 10, 42161}), Json::array({me})}));
  ASSERT_FALSE(SignalRecorder::instance().waitFor("wallet", 2).empty());
  // Waits for the closing signal; the order is collected only after it, otherwise the list could
  // still be incomplete.
  ASSERT_TRUE(waitUntil([&] { return !walletEvents("recent-history-ready").empty(); }));
  order.clear();
  for (const auto& s : SignalRecorder::instance().all()) {
    const std::string t = s.json.at("event").at("type");
    // Keeps every type that starts with "recent-history", so an extra signal of that family, or a
    // repeated one, would fail the comparison below.
    if (t.rfind("recent-history", 0) == 0) order.push_back(t);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"recent-history-fetching", "recent-history-ready"}));
  EXPECT_TRUE(namesAccount(walletEvents("recent-history-ready").at(0), me));

  // Chain 10: the coin and the token, newest first, with the reader's keys.
  const Json page = rpcResult("wallet_getTransfersByAddressAndChainID",
                              Json::array({10, me, nullptr, "0x14", false}));
  // Chain 10 received 0.01 ETH and then 3 DAI, hence two rows; the limit of 0x14, or 20, does not
  // cut them off.
  ASSERT_EQ(page.size(), 2U) << page.dump();
  EXPECT_EQ(page[0].at("type"), "erc20");
  EXPECT_EQ(page[0].at("value"), chain::toQuantity(*chain::parseUnits("3", 18)));
  EXPECT_EQ(page[1].at("type"), "eth");
  // Block numbers are hex text, which base 16 reads with the 0x prefix. Equal blocks are allowed,
  // since the order requires only that the first row is not older.
  EXPECT_GE(std::stoll(page[0].at("blockNumber").get<std::string>(), nullptr, 16),
            std::stoll(page[1].at("blockNumber").get<std::string>(), nullptr, 16));
  // Only the presence of the keys is checked, so a renamed or dropped one is caught whatever its
  // value.
  for (const char* key : {"id",
                          "type",
                          "address",
                          "blockNumber",
                          "blockHash",
                          "contract",
                          "timestamp",
                          "gasPrice",
                          "gasLimit",
                          "gasUsed",
                          "nonce",
                          "txDuduve",
                          "value",
                          "tokenId",
                          "from",
                          "to",
                          "networkId",
                          "maxFeePerGas",
                          "maxPriorityFeePerGas",
                          "input",
                          "txHash",
                          "multiTransactionID",
                          "base_gas_fee"}) {
    EXPECT_TRUE(page[0].contains(key)) << key;
  }
  EXPECT_EQ(page[0].at("networkId"), 10);
  EXPECT_EQ(page[0].at("txDuduve"), "0x1");
  // Loading more is bounded by the block of the last row, that block included.
  const std::string older = page[1].at("blockNumber");
  const Json more = rpcResult("wallet_getTransfersByAddressAndChainID",
                              Json::array({10, me, older, "0x15", true}));
  // Just the ETH row comes back, which needs the DAI transfer to be in a later block; in a shared
  // block both rows would match.
  ASSERT_EQ(more.size(), 1U);
  EXPECT_EQ(more[0].at("txHash"), page[1].at("txHash"));
  // DAI went to chain 10 alone, so the other two chains have one row each.
  for (const std::int64_t chainId : {1, 42161}) {
    EXPECT_EQ(rpcResult("wallet_getTransfersByAddressAndChainID",
                        Json::array({chainId, me, nullptr, "0x14", false}))
                  .size(),
              1U);
  }
}

TEST_F(WalletTest, AWaitingWatchStallsNoOtherCall) {
  // Shortens the watch to 3 seconds so the test ends soon. It is set before the watch starts, and
  // the two calls below have to be answered within that time.
  setenv("VELKOR_WATCH_TIMEOUT_MS", "3000", 1);
  // A made-up hash that is never sent, so the watch cannot end by finding it mined.
  const std::string never = "0x" + std::string(64, 'a');
  // rpc() returns only with the answer, so the watch needs a thread of its own. The future gives
  // its reply later.
  auto watch = std::async(std::launch::async, [&] {
    return rpc("wallet_watchTransactionByChainID", Json::array({10, never}));
  });
  // The watch is under way once the backend took it.
  ASSERT_TRUE(waitUntil([] {
    return take(VelkorTestRequestLog()).find("wallet_watchTransactionByChainID") !=
           std::string::npos;
  }));
  const Json accounts = rpcResult("accounts_getAccounts");
  const Json fees = rpcResult("wallet_getSuggestedFees", Json::array({10}));
  // Both were answered while the watch still waits.
  EXPECT_EQ(watch.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  EXPECT_FALSE(accounts.empty());
  EXPECT_TRUE(fees.contains("maxFeePerGasMedium"));
  // Blocks until the watch gives up, which it reports as an ordinary error reply.
  const Json reply = watch.get();
  ASSERT_TRUE(reply.contains("error")) << reply.dump();
  EXPECT_NE(reply.at("error").at("message").get<std::string>().find("was not mined"),
            std::string::npos);
}

TEST_F(WalletTest, ALogoutEndsAWaitingWatch) {
  const std::string never = "0x" + std::string(64, 'c');
  auto watch = std::async(std::launch::async, [&] {
    return rpc("wallet_watchTransactionByChainID", Json::array({10, never}));
  });
  // The logout has to meet a watch that is already waiting. If it came first, the call could be
  // refused for want of a profile and the test would show nothing about ending a watch.
  ASSERT_TRUE(waitUntil([] {
    return take(VelkorTestRequestLog()).find("wallet_watchTransactionByChainID") !=
           std::string::npos;
  }));
  // The string Logout() returns belongs to the caller and is released at once.
  Free(Logout());
  // Well before the two minutes a watch otherwise waits.
  ASSERT_TRUE(waitUntil(
      [&] { return watch.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  const Json reply = watch.get();
  ASSERT_TRUE(reply.contains("error")) << reply.dump();
  // The message tells the two endings apart: a watch that ran out of time says the transaction
  // "was not mined".
  EXPECT_EQ(reply.at("error").at("message"), "no profile is logged in");
}

TEST_F(WalletTest, PendingTransactionsAreStoredListedAndDeleted) {
  // Value, timestamp and gas figures go in as plain numbers, and the chain is 5.
  const Json stored = {{"hash", "0x" + std::string(64, 'b')},
                       {"from", profile.walletAddress},
                       {"to", freshAddress()},
                       {"type", "RegisterENS"},
                       {"additionalData", "alice"},
                       {"data", ""},
                       {"value", 0},
                       {"timestamp", 0},
                       {"gasPrice", 0},
                       {"gasLimit", 0},
                       {"network_id", 5}};
  rpcResult("wallet_storePendingTransaction", Json::array({stored}));
  // Asks for two chains at once; chain 420 has nothing stored and adds no row.
  Json list =
      rpcResult("wallet_getPendingTransactionsByChainIDs", Json::array({Json::array({5, 420})}));
  ASSERT_EQ(list.size(), 1U);
  // The value went in as the number 0 and comes back as text, while the timestamp stays a number.
  EXPECT_EQ(list[0].at("value"), "0");
  EXPECT_TRUE(list[0].at("timestamp").is_number_integer());
  EXPECT_EQ(list[0].at("type"), "RegisterENS");
  EXPECT_EQ(list[0].at("additionalData"), "alice");
  EXPECT_EQ(list[0].at("network_id"), 5);
  // Another chain does not see the entry.
  EXPECT_TRUE(rpcResult("wallet_getPendingTransactionsByChainIDs", Json::array({Json::array({1})}))
                  .empty());
  // Deleting takes the chain together with the hash, and the chain's list is empty afterwards.
  rpcResult("wallet_deletePendingTransactionByChainID", Json::array({5, stored.at("hash")}));
  EXPECT_TRUE(rpcResult("wallet_getPendingTransactionsByChainIDs", Json::array({Json::array({5})}))
                  .empty());
}

}  // namespace
}  // namespace velkor::test
