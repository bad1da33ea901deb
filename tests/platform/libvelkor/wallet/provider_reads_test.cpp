// A page's reads of the browser's chain through the stand-in's provider:
// each standard read passes to the local chain once its parameters read, a
// malformed parameter is refused before the node sees it, and a log query
// over too many blocks is refused whole.
#include <libvelkor_testing.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "support/chain_set_scope.h"
#include "velkor_chain/abi.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// The origin the page claims; it is sent both in the request and beside it.
constexpr const char* kOrigin = "http://127.0.0.1:5173";
// Code run as a call without "to": it returns the gas left when it runs,
// the gas the call was given less a fixed overhead.
constexpr const char* kGasLeft = "0x5a60005260206000f3";
// JUMPDEST PUSH1 0 JUMP: spends all the gas it is given.
constexpr const char* kEndlessLoop = "0x5b600056";
// The largest signed 64-bit number, far more than a block's gas limit, so a call that asks for it
// has to be capped.
constexpr const char* kMostGas = "0x7fffffffffffffff";

// Gives the tests a page's view of the wallet: calls go in through the provider's request envelope
// and come back as whole JSON-RPC answers, so a test can look at the id, the result or the error.
// It also funds accounts in a way that yields the transaction hash, and finds token contracts by
// symbol.
class ProviderReadsTest : public WalletTest {
 protected:
  // The whole answer to a page's call, as the browser hands it over.
  Json page(const std::string& method, const Json& params, std::int64_t chainId = 1) {
    // The page's own JSON-RPC request travels as the payload. The chain is chosen by "chainId" in
    // that payload, and the id 9 is what the tests expect to get back.
    const Json request = {{"type", "web3-send-async-read-only"},
                          {"origin", kOrigin},
                          {"payload",
                           {{"jsonrpc", "2.0"},
                            {"id", 9},
                            {"method", method},
                            {"params", params},
                            {"chainId", chainId}}}};
    // rpcResult covers the outer call only. A refusal of the page's request arrives inside this
    // result, so it doesn't fail the test by itself.
    return rpcResult("provider_processRequest", {"web3-send-async-read-only", request, kOrigin});
  }
  // Mines a payment and gives its hash, which the receipt and log reads need. On failure it
  // records the error and may return an empty string, so callers assert on the hash before using
  // it.
  std::string fundHash(std::int64_t chainId, const std::string& to, const std::string& symbol,
                       const std::string& amount) {
    const Json reply =
        takeJson(VelkorTestFundAccount(chainId, to.c_str(), symbol.c_str(), amount.c_str()));
    // The default "?" makes a reply without an "error" field fail as well: only an empty error
    // counts as success.
    EXPECT_EQ(reply.value("error", std::string("?")), "") << reply.dump();
    return reply.value("hash", std::string());
  }
  // Gives an empty string when the chain lists no such symbol; callers must check for that.
  std::string tokenAddress(std::int64_t chainId, const std::string& symbol) {
    for (const auto& t : rpcResult("wallet_getTokens", Json::array({chainId}))) {
      if (t.at("symbol") == symbol) return t.at("address");
    }
    return {};
  }
};

// The type is tested first, because get<std::string>() throws on anything but a string. It is a
// loose check: the text must start with 0x and parse as hex, and the value is left open.
bool isQuantity(const Json& v) {
  return v.is_string() && v.get<std::string>().starts_with("0x") &&
         chain::parseHex(v.get<std::string>()).has_value();
}

TEST_F(ProviderReadsTest, EveryStandardReadPassesToTheBrowsersChain) {
  const std::string holder = freshAddress();
  const std::string token = tokenAddress(1, "VLK");
  ASSERT_FALSE(token.empty());
  // Both payments come before any read, so that the balance, the receipt, the block and the log
  // cases have known transactions to point at.
  const std::string ethHash = fundHash(1, holder, "ETH", "0.25");
  const std::string tokenHash = fundHash(1, holder, "VLK", "3");
  ASSERT_FALSE(ethHash.empty());
  ASSERT_FALSE(tokenHash.empty());
  // The token payment's receipt supplies the block number and hash for the block and log cases
  // below.
  const Json receipt = page("eth_getTransactionReceipt", {tokenHash}).at("result");
  ASSERT_TRUE(receipt.is_object()) << receipt.dump();
  const std::string block = receipt.at("blockNumber");
  const std::string blockHash = receipt.at("blockHash");
  const std::string balanceOf =
      chain::abi::callHex("balanceOf(address)", {*chain::abi::parseAddress(holder)});

  struct Case {
    const char* method;
    Json params;
    // A check rather than a fixed value, since block numbers and gas prices vary from run to run
    // while balances and hashes can be compared exactly.
    std::function<bool(const Json&)> reads;
  };
  // Optional parameters are tried both ways: a balance with and without a block, and a call with
  // its bytes under "data" or under "input". Json::array() is written out where there are no
  // parameters, because empty braces would make a null. The holder has only received money, so its
  // transaction count is 0, and a plain transfer of 1 wei costs 0x5208, which is 21,000 gas.
  const std::vector<Case> cases = {
      {"eth_blockNumber", Json::array(), isQuantity},
      {"eth_chainId", Json::array(), [](const Json& r) { return r == "0x1"; }},
      {"net_version", Json::array(), [](const Json& r) { return r == "1"; }},
      {"web3_clientVersion", Json::array(), [](const Json& r) { return r.is_string(); }},
      {"eth_syncing", Json::array(), [](const Json& r) { return r == false; }},
      // Exact to the wei.
      {"eth_getBalance",
       {holder, "latest"},
       [](const Json& r) { return r == "0x3782dace9d90000"; }},
      {"eth_getBalance", {holder}, [](const Json& r) { return r == "0x3782dace9d90000"; }},
      {"eth_getCode",
       {token, "latest"},
       [](const Json& r) { return r.get<std::string>().size() > 2; }},
      {"eth_getStorageAt", {token, "0x0", "latest"}, [](const Json& r) { return r.is_string(); }},
      {"eth_getTransactionCount", {holder, "pending"}, [](const Json& r) { return r == "0x0"; }},
      {"eth_getTransactionByHash",
       {ethHash},
       [&](const Json& r) {
         // The value is 0.25 ETH in wei, the amount the first payment sent.
         return r.at("hash") == ethHash && r.at("value") == "0x3782dace9d90000";
       }},
      {"eth_getTransactionReceipt",
       {ethHash},
       [](const Json& r) { return r.at("status") == "0x1"; }},
      {"eth_getBlockByNumber",
       {"latest", false},
       [](const Json& r) { return isQuantity(r.at("number")); }},
      {"eth_getBlockByNumber",
       {block, true},
       [&](const Json& r) {
         // With true as the second parameter, the block carries its transactions as whole objects
         // instead of hashes.
         return r.at("hash") == blockHash && r.at("transactions")[0].is_object();
       }},
      {"eth_getBlockByHash",
       {blockHash, false},
       [&](const Json& r) { return r.at("number") == block; }},
      {"eth_getBlockTransactionCountByHash", {blockHash}, isQuantity},
      {"eth_getLogs",
       {{{"address", token}, {"fromBlock", block}, {"toBlock", block}}},
       [&](const Json& r) {
         // The search covers the single block of the token payment, so its first log must come
         // from that transaction.
         return r.is_array() && !r.empty() && r[0].at("transactionHash") == tokenHash;
       }},
      {"eth_getLogs",
       {{{"blockHash", blockHash}, {"topics", {nullptr}}}},
       [](const Json& r) { return r.is_array() && !r.empty(); }},
      {"eth_call",
       {{{"to", token}, {"data", balanceOf}}, "latest"},
       [](const Json& r) {  // 3 VLK at 18 decimals
         return chain::parseHex(r.get<std::string>()) == chain::parseUnits("3", 18);
       }},
      {"eth_call",
       {{{"to", token}, {"input", balanceOf}}},
       [](const Json& r) { return isQuantity(r); }},
      {"eth_estimateGas",
       {{{"from", holder}, {"to", freshAddress()}, {"value", "0x1"}}},
       [](const Json& r) { return r == "0x5208"; }},
      {"eth_gasPrice", Json::array(), isQuantity},
      {"eth_maxPriorityFeePerGas", Json::array(), isQuantity},
      {"eth_feeHistory",
       {"0x2", "latest", {25, 75}},
       [](const Json& r) { return r.at("baseFeePerGas").is_array() && r.at("reward").is_array(); }},
  };
  for (const Case& c : cases) {
    const Json answer = page(c.method, c.params);
    // Set before the checks, so that a failure names the method, its parameters and the answer.
    SCOPED_TRACE(std::string(c.method) + " " + c.params.dump() + " -> " + answer.dump());
    EXPECT_EQ(answer.at("id"), 9);
    // Stops before the lookup below, which would throw on an answer that holds an error.
    ASSERT_TRUE(answer.contains("result"));
    EXPECT_TRUE(c.reads(answer.at("result")));
  }
  // Another chain's answer is that chain's.
  EXPECT_EQ(page("eth_getBalance", {holder, "latest"}, 10).at("result"), "0x0");
}

TEST_F(ProviderReadsTest, AMalformedParameterIsRefusedBeforeTheNode) {
  const std::string a = freshAddress();
  // A well-formed 32-byte hash, so that a row using it whole fails for another reason than the
  // hash.
  const std::string hash = "0x" + std::string(64, 'a');
  struct Case {
    const char* method;
    Json params;
  };
  // Each row breaks one rule. Quantities take no leading zero ("0x01") and block numbers must fit
  // 64 bits; a storage slot has at most 64 digits; bytes come in whole pairs. Call data one byte
  // over 256 KiB is refused, as are "data" and "input" that disagree. Fee percentiles must rise,
  // so 75 before 25 fails, and 0x401, which is 1025 blocks, is too many. A log query names a block
  // range or a block hash, not both.
  const std::vector<Case> cases = {
      {"eth_blockNumber", {"latest"}},
      {"eth_getBalance", {"0x1234", "latest"}},
      {"eth_getBalance", {a, "0x01"}},
      {"eth_getBalance", {a, "newest"}},
      {"eth_getBalance", {a, 5}},
      {"eth_getBalance", {a, "0x1ffffffffffffffff"}},
      {"eth_getCode", {42}},
      {"eth_getStorageAt", {a, "0x" + std::string(65, '1'), "latest"}},
      {"eth_getTransactionCount", {a, "latest", "more"}},
      {"eth_getTransactionByHash", {"0x12"}},
      {"eth_getTransactionReceipt", Json::array()},
      {"eth_getTransactionReceipt", {"0x" + std::string(63, 'a') + "g"}},
      {"eth_getBlockByNumber", {"latest"}},
      {"eth_getBlockByNumber", {"latest", "yes"}},
      {"eth_getBlockByHash", {hash.substr(0, 40), false}},
      {"eth_call", {"not a call"}},
      {"eth_call", {{{"to", "0x" + std::string(40, 'z')}}}},
      {"eth_call", {{{"to", a}, {"data", "0x123"}}}},
      {"eth_call", {{{"to", a}, {"data", "0x" + std::string(2 * 256 * 1024 + 2, 'a')}}}},
      {"eth_call", {{{"to", a}, {"data", "0x00"}, {"input", "0x01"}}}},
      {"eth_call", {{{"to", a}, {"value", -1}}}},
      {"eth_estimateGas", {{{"from", a}, {"gas", "1000"}}}},
      {"eth_feeHistory", {"0x0", "latest", Json::array()}},
      {"eth_feeHistory", {"0x2", "latest", {75, 25}}},
      {"eth_feeHistory", {"0x401", "latest"}},
      {"eth_getLogs", Json::array()},
      {"eth_getLogs", {{{"fromBlock", "latest"}, {"blockHash", hash}}}},
      {"eth_getLogs", {{{"topics", {1}}}}},
      {"eth_getLogs", {{{"address", "0x12"}}}},
      {"eth_getLogs", {{{"fromBlock", "0x00"}}}},
  };
  for (const Case& c : cases) {
    const Json answer = page(c.method, c.params);
    SCOPED_TRACE(std::string(c.method) + " " + c.params.dump().substr(0, 200) + " -> " +
                 answer.dump().substr(0, 300));
    ASSERT_TRUE(answer.contains("error"));
    EXPECT_EQ(answer.at("error").at("code"), -32602);
    // The wording is checked along with the code: this prefix is what tells the refusal from an
    // error the node would give.
    EXPECT_TRUE(
        answer.at("error").at("message").get<std::string>().starts_with("invalid params: "));
    // A refusal carries the request's id too, so that the page can match it to its call.
    EXPECT_EQ(answer.at("id"), 9);
  }
}

// A log query asks the node for at most 10,000 blocks: one more is refused
// whole, whatever it would have found.
TEST_F(ProviderReadsTest, ALogQueryOverTooManyBlocksIsRefused) {
  // Both ends count: 0x2710 is 10,000, so blocks 0 to 10,000 are 10,001 blocks, one too many.
  const Json over = page("eth_getLogs", {{{"fromBlock", "0x0"}, {"toBlock", "0x2710"}}});
  ASSERT_TRUE(over.contains("error")) << over.dump();
  EXPECT_EQ(over.at("error").at("code"), -32005);
  // The message names the limit, so a library or its user can pick a smaller range.
  EXPECT_NE(over.at("error").at("message").get<std::string>().find("10000 blocks"),
            std::string::npos);
  const Json latest = page("eth_blockNumber", Json::array()).at("result");
  const std::uint64_t head =
      chain::parseHex(latest.get<std::string>())->convert_to<std::uint64_t>();
  // Picks the widest range still allowed. With the head at 12,000 it starts at 2,001 and spans
  // exactly 10,000 blocks. On a shorter chain it starts at 0, since subtracting from the unsigned
  // head would wrap round to a huge number.
  const std::uint64_t from = head >= 9999 ? head - 9999 : 0;
  const Json within =
      page("eth_getLogs",
           {{{"fromBlock", chain::toQuantity(chain::U256(from))}, {"toBlock", "latest"}}});
  // The range may hold no logs at all, so only the presence of a result is checked.
  EXPECT_TRUE(within.contains("result")) << within.dump().substr(0, 300);
}

// What signs, spends or keeps state on the node is not offered: a library
// reads the refusal by its code and words.
TEST_F(ProviderReadsTest, WhatIsNotAReadIsNotAvailable) {
  // wallet_addEthereumChain is in the list although the wallet itself answers it: that method
  // works over the wallet's own RPC, not for a page.
  for (const char* method : {"eth_sendRawTransaction", "eth_signTypedData_v4", "eth_sign",
                             "eth_signTransaction", "eth_newFilter", "eth_subscribe",
                             "wallet_addEthereumChain", "evm_mine", "debug_traceTransaction"}) {
    // The same parameter goes to every method, fitting or not: the refusal is by name and must not
    // turn into an invalid-params error.
    const Json answer = page(method, {"0x00"});
    SCOPED_TRACE(answer.dump());
    ASSERT_TRUE(answer.contains("error"));
    // 4200 is the provider standard's code (EIP-1193) for an unsupported method.
    EXPECT_EQ(answer.at("error").at("code"), 4200);
    EXPECT_EQ(answer.at("error").at("message"),
              "The method " + std::string(method) + " does not exist / is not available");
  }
}

// A page's call runs with the gas it gives, at most the block's gas limit,
// and with ten million when it gives none: a node runs a call to its end.
TEST_F(ProviderReadsTest, APagesCallRunsWithAtMostTheBlocksGasLimitAndLessWhenItGivesNone) {
  // Runs the gas-reading code and gives the number it returns. A failed call is recorded and gives
  // 0, which then fails the comparison in the loop as well.
  const auto gasLeft = [&](const Json& gas) {
    Json call = {{"data", kGasLeft}};
    // A null leaves the field out altogether, which is the "gives none" case; it is not sent as a
    // JSON null.
    if (!gas.is_null()) call["gas"] = gas;
    const Json answer = page("eth_call", {call, "latest"});
    EXPECT_TRUE(answer.contains("result")) << answer.dump();
    return chain::parseHex(answer.value("result", std::string("0x0"))).value_or(0);
  };
  const Json block = page("eth_getBlockByNumber", {"latest", false}).at("result");
  const chain::U256 limit = *chain::parseHex(block.at("gasLimit").get<std::string>());
  // If the block's limit were ten million or less, a call without gas could not be told from a
  // capped one, so the test stops.
  ASSERT_GT(limit, chain::U256(10'000'000));
  // Measures what the call uses before it reads its gas: 0x186a0 is 100,000, less what was left.
  // The code is the same in each run, so the amount holds for all of them. If 47,000 were left,
  // the overhead would be 53,000, and a run with 2,000,000 would have to return 1,947,000.
  const chain::U256 overhead = chain::U256(100'000) - gasLeft("0x186a0");
  struct Case {
    const char* what;
    Json gas;
    chain::U256 ran;
  };
  const Case cases[] = {
      {"what the page gives", "0x1e8480", 2'000'000},
      {"more than a block holds", kMostGas, limit},
      {"none", nullptr, 10'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Adding the overhead back gives the gas the call really ran with, which must match exactly.
    EXPECT_EQ(gasLeft(c.gas) + overhead, c.ran);
  }
}

// The wallet's calls wait one second here, a page's endless loop keeps the
// node busy for longer: the wallet still reads its balance meanwhile and
// never says the chain is down.
class BusyChainTest : public ProviderReadsTest {
 protected:
  // The order matters: the timeout has to be in the environment and the set of chains in place
  // before the base class sets up the wallet, so that the wallet starts with both.
  void SetUp() override {
    setenv("VELKOR_CHAIN_TIMEOUT_MS", "1000", 1);
    scope = std::make_unique<ChainSetScope>(std::vector<std::int64_t>{1});
    ProviderReadsTest::SetUp();
  }
  // Undoes the setup with the wallet first, so the chains are still there while it shuts down. The
  // variable is removed so that later tests in the same process don't inherit the short timeout.
  void TearDown() override {
    ProviderReadsTest::TearDown();
    unsetenv("VELKOR_CHAIN_TIMEOUT_MS");
    scope.reset();
  }
  std::unique_ptr<ChainSetScope> scope;
};

// Runs the page's loops on a second thread while this one keeps reading the wallet's balance, then
// checks the answers and the reported chain states. Between the start of the thread and its join
// only EXPECT may be used: an ASSERT would return early and destroy a running std::thread, which
// ends the process.
TEST_F(BusyChainTest, APagesEndlessLoopLeavesTheChainUpForTheWallet) {
  fund(1, profile.walletAddress, "ETH", "0.5");
  rpcResult("wallet_startWallet");
  // Shows that the wallet reads the chain before the loops begin, so a later failure can be put
  // down to them.
  ASSERT_EQ(balance(profile.walletAddress, "ETH", 1), "0.5");
  // One call asks for more gas than a block holds and the other names none, so both the cap and
  // the default are tried.
  const Json gas[] = {kMostGas, nullptr};
  // Written by the loop thread alone and read here only after the join, so it needs no lock.
  Json answers[2];
  // Atomic because one thread clears it while the other polls it. It is cleared after the second
  // answer, so the reads go on for as long as the node may be busy.
  std::atomic<bool> looping{true};
  std::thread loop([&] {
    for (int i = 0; i < 2; ++i) {
      Json call = {{"data", kEndlessLoop}};
      if (!gas[i].is_null()) call["gas"] = gas[i];
      answers[i] = page("eth_call", {call, "latest"});
    }
    looping = false;
  });
  int reads = 0;
  while (looping) {
    // Each read must give the full amount: neither an error nor a fall back to zero is allowed
    // while the loop runs.
    EXPECT_EQ(balance(profile.walletAddress, "ETH", 1), "0.5");
    ++reads;
  }
  loop.join();
  // Makes sure the wallet was really read during the loops; otherwise the checks inside the while
  // could have been skipped altogether.
  EXPECT_GT(reads, 0);
  // Each call ended with an answer: its capped gas ran out, or the chain's
  // front stopped waiting for it.
  for (const Json& answer : answers) EXPECT_TRUE(answer.contains("error")) << answer.dump();
  for (const std::string& report : chainStateReports()) {
    // Each report is JSON text keyed by chain id. One that says nothing of chain 1 reads as an
    // empty string and passes; only "down" fails.
    EXPECT_NE(Json::parse(report).value("1", ""), "down") << report;
  }
}

}  // namespace
}  // namespace velkor::test
