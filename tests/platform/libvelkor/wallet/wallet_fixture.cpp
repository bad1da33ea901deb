/*
 * Implements the fixture that the wallet tests share: it creates a profile, puts money on local
 * chains, reads balances, and plays the app's part in a send. routes() turns a Send into suggested
 * legs, and transfer() turns those legs into the records of one multi-transaction call. Both read
 * the profile that SetUp() creates. transfer() and rpcOnChain() return the whole reply, so a test
 * can inspect an error, while fund() and waitMined() fail the test themselves. Amounts travel as
 * decimal text or as U256, so no digit is lost.
 */
#include "wallet_fixture.h"

#include <libvelkor_testing.h>

#include <algorithm>
#include <random>
#include <thread>

#include "velkor_chain/abi.h"
#include "velkor_keys/bytes.h"

namespace velkor::test {

using chain::U256;

// Gives the messages in the order they were recorded. The outer type is tested first, so "event"
// is looked up on wallet signals alone; at() would throw on a signal without it.
std::vector<std::string> chainStateReports() {
  std::vector<std::string> out;
  for (const auto& s : SignalRecorder::instance().all()) {
    if (s.json.value("type", "") == "wallet" &&
        s.json.at("event").value("type", "") == "wallet-blockchain-duduve-changed")
      out.push_back(s.json.at("event").at("message"));
  }
  return out;
}

void WalletTest::SetUp() {
  LibvelkorTest::SetUp();
  ASSERT_NE(std::getenv("VELKOR_CHAINS"), nullptr)
      << "run through ctest: the local chains fixture sets it";
  profile = createProfile("Wally", "wallet-password");
}

// A test may set these variables, and the library keeps what it has read. They are removed first
// and the environment is read again after that; in the other order the old values would carry over
// into the next test of the same process.
void WalletTest::TearDown() {
  LibvelkorTest::TearDown();
  unsetenv("VELKOR_DEV_FAUCET");
  unsetenv("VELKOR_WATCH_TIMEOUT_MS");
  VelkorTestReadEnvironment();
}

// Sends a raw call to one chain's node, with the chain id in the request body. The text is held in
// a named string because the pointer passed on must stay valid for the whole call.
Json WalletTest::rpcOnChain(const std::string& method, const Json& params, std::int64_t chainId) {
  const std::string req =
      Json{{"jsonrpc", "2.0"}, {"method", method}, {"chainId", chainId}, {"params", params}}.dump();
  return takeJson(CallPrivateRPC(const_cast<char*>(req.c_str())));
}

// Makes the same kind of read as a web page would, through the provider, so the page's origin goes
// along both in the request and as an argument.
Json WalletTest::pageCall(const std::string& method, const Json& params, std::int64_t chainId) {
  const Json request = {{"type", "web3-send-async-read-only"},
                        {"origin", kPageOrigin},
                        {"payload",
                         {{"jsonrpc", "2.0"},
                          {"id", 7},
                          {"method", method},
                          {"params", params},
                          {"chainId", chainId}}}};
  return rpcResult("provider_processRequest", {"web3-send-async-read-only", request, kPageOrigin});
}

void WalletTest::fund(std::int64_t chainId, const std::string& address, const std::string& symbol,
                      const std::string& amount) {
  const Json reply =
      takeJson(VelkorTestFundAccount(chainId, address.c_str(), symbol.c_str(), amount.c_str()));
  // Success is an "error" key that is present and empty. A reply without the key falls back to "?"
  // and fails as well.
  ASSERT_EQ(reply.value("error", std::string("?")), "") << reply.dump();
}

// Gives the balance as the wallet shows it, in decimal text. Two words stand for special cases:
// "error" when the chain could not be read, and "none" when the symbol is not listed for the
// address. The address must be spelled as in the reply, whose keys it is matched against.
std::string WalletTest::balance(const std::string& address, const std::string& symbol,
                                std::int64_t chainId) {
  const Json tokens = rpcResult("wallet_getWalletToken", Json::array({Json::array({address})}));
  for (const auto& t : tokens.at(address)) {
    if (t.at("symbol") != symbol) continue;
    const auto& entry = t.at("balancesPerChain").at(std::to_string(chainId));
    return entry.at("hasError").get<bool>() ? "error" : entry.at("balance").get<std::string>();
  }
  return "none";
}

// Gives base units for exact arithmetic, where balance() gives text. Ether has no contract and is
// asked for under the zero address. A token's contract is looked up in the list of the chain in
// question, so the symbol has to be listed there.
U256 WalletTest::rawBalance(const std::string& address, const std::string& symbol,
                            std::int64_t chainId) {
  Json tokens = Json::array({"0x0000000000000000000000000000000000000000"});
  if (symbol != "ETH") {
    for (const auto& t : rpcResult("wallet_getTokens", Json::array({chainId}))) {
      if (t.at("symbol") == symbol) tokens = Json::array({t.at("address")});
    }
  }
  const Json r = rpcResult("wallet_getTokensBalancesForChainIDs",
                           Json::array({Json::array({chainId}), Json::array({address}), tokens}));
  return *chain::parseHex(r.at(address).at(tokens[0].get<std::string>()).get<std::string>());
}

// Draws 20 random bytes, the size of an Ethereum address, keeping the low 8 bits of each draw. The
// generator is seeded once per process, so a recipient starts out unused in practice, and its
// balance equals what the test sent.
std::string WalletTest::freshAddress() {
  static std::mt19937_64 rng(std::random_device{}());
  keys::Bytes b(20);
  for (auto& x : b) x = static_cast<std::uint8_t>(rng());
  return keys::toHex0x(b);
}

// Token decimals come from chain 10's list, whatever the source chain. They decide the quantity:
// "1.1" at 18 decimals is 1100000000000000000, while "0.000001" at 6 is 1. The result is null when
// no route fits, so callers test it before indexing.
Json WalletTest::routes(const Send& send) {
  int decimals = 18;
  if (send.symbol != "ETH") {
    for (const auto& t : rpcResult("wallet_getTokens", Json::array({10}))) {
      if (t.at("symbol") == send.symbol) decimals = t.at("decimals");
    }
  }
  const auto amount = chain::parseUnits(send.amount, decimals);
  EXPECT_TRUE(amount) << send.amount;
  const Json result =
      rpcResult("wallet_getSuggestedRoutes",
                Json::array({1, profile.walletAddress, chain::toQuantity(*amount), send.symbol,
                             send.disabledFrom, send.disabledTo, send.preferred, 1, send.locked}));
  return result.at("Best");
}

namespace {

// The gas and fee fields of one leg, as the app writes them into a record.
Json legTx(const std::string& from, const Json& leg) {
  // Fees are given as decimal text in gwei, and 9 decimals turn them into wei: "1.5" becomes
  // 1500000000, or 0x59682f00. A chain without EIP-1559 gets a type 0 transaction with a single
  // gas price.
  const Json& fees = leg.at("GasFees");
  Json tx = {{"from", from}};
  tx["gas"] = chain::toQuantity(U256(leg.at("GasAmount").get<std::uint64_t>()));
  if (fees.at("eip1559Enabled").get<bool>()) {
    tx["type"] = "0x02";
    tx["maxFeePerGas"] =
        chain::toQuantity(*chain::parseUnits(fees.at("maxFeePerGasMedium").get<std::string>(), 9));
    tx["maxPriorityFeePerGas"] = chain::toQuantity(
        *chain::parseUnits(fees.at("maxPriorityFeePerGas").get<std::string>(), 9));
  } else {
    tx["type"] = "0x00";
    tx["gasPrice"] =
        chain::toQuantity(*chain::parseUnits(fees.at("gasPrice").get<std::string>(), 9));
  }
  // Empty for a plain ether transfer; transfer() overwrites "data" for tokens.
  tx["data"] = "";
  tx["input"] = "";
  return tx;
}

// Fills one of the three transaction slots and leaves the others as empty objects. "chainID" is
// the chain the leg starts from.
Json record(const Json& leg, const Json& tx, const std::string& symbol, const std::string& to) {
  const std::int64_t from = leg.at("From").at("chainId");
  Json r = {{"bridgeName", leg.at("BridgeName")},
            {"chainID", from},
            {"simpleTx", Json::object()},
            {"hopTx", Json::object()},
            {"cbridgeTx", Json::object()}};
  if (leg.at("BridgeName") == "Simple") {
    r["simpleTx"] = tx;
  } else {
    Json hop = tx;
    // Inside the bridge part, "chainId" is the destination, unlike the record's "chainID". The
    // amount is this leg's share and not the whole send.
    hop["chainId"] = leg.at("To").at("chainId");
    hop["symbol"] = symbol;
    hop["recipient"] = to;
    hop["amount"] = leg.at("AmountIn");
    hop["bonderFee"] = leg.at("BonderFees");
    r["hopTx"] = hop;
  }
  return r;
}

}  // namespace

Json WalletTest::transfer(const Send& send, const Json& bestLegs,
                          const std::string& hashedPassword) {
  Json legs = bestLegs;
  // Sorts a copy by source chain. Stability matters when two legs share a chain: they keep the
  // caller's order, so a test that appends a broken leg knows it goes second.
  std::stable_sort(legs.begin(), legs.end(), [](const Json& a, const Json& b) {
    return a.at("From").at("chainId").get<std::int64_t>() <
           b.at("From").at("chainId").get<std::int64_t>();
  });
  const std::string from = profile.walletAddress;
  Json records = Json::array();
  U256 whole = 0;
  if (send.symbol == "ETH") {
    whole = *chain::parseUnits(send.amount, 18);
    for (const auto& leg : legs) {
      Json tx = legTx(from, leg);
      tx["to"] = send.to;
      // The leg's own part is the value; the parts together make up the whole amount in the
      // command.
      tx["value"] = leg.at("AmountIn");
      records.push_back(record(leg, tx, send.symbol, send.to));
    }
  } else {
    const std::int64_t firstChain = legs.at(0).at("From").at("chainId");
    std::string contract;
    int decimals = 18;
    for (const auto& t : rpcResult("wallet_getTokens", Json::array({firstChain}))) {
      if (t.at("symbol") == send.symbol) {
        contract = t.at("address");
        decimals = t.at("decimals");
      }
    }
    whole = *chain::parseUnits(send.amount, decimals);
    // The call goes to the token contract with no ether attached; recipient and amount travel in
    // the data.
    const std::string data = chain::abi::callHex("transfer(address,uint256)",
                                                 {*chain::abi::parseAddress(send.to), whole});
    for (const auto& leg : legs) {
      // The approval has to come before the leg it serves, because the bridge can take the tokens
      // only once it is allowed to. It is a plain call to the token contract on the source chain,
      // hence "Simple" even for a bridged leg; the bridge appears as the spender in the data.
      if (leg.at("ApprovalRequired").get<bool>()) {
        Json approve = legTx(from, leg);
        approve["to"] = contract;
        approve["value"] = "0x0";
        approve["data"] = chain::abi::callHex(
            "approve(address,uint256)",
            {*chain::abi::parseAddress(leg.at("ApprovalContractAddress").get<std::string>()),
             *chain::parseHex(leg.at("ApprovalAmountRequired").get<std::string>())});
        records.push_back(Json{{"bridgeName", "Simple"},
                               {"chainID", leg.at("From").at("chainId")},
                               {"simpleTx", approve},
                               {"hopTx", Json::object()},
                               {"cbridgeTx", Json::object()}});
      }
      Json tx = legTx(from, leg);
      tx["to"] = contract;
      tx["value"] = "0x0";
      tx["data"] = data;
      records.push_back(record(leg, tx, send.symbol, send.to));
    }
  }
  const Json command = {{"fromAddress", from},
                        {"toAddress", send.to},
                        {"fromAsset", send.symbol},
                        {"toAsset", send.symbol},
                        {"fromAmount", chain::toQuantity(whole)},
                        {"multiTxType", "MultiTransactionSend"}};
  return rpc("wallet_createMultiTransaction", Json::array({command, records, hashedPassword}));
}

// Returns once the transaction is mined, whatever its outcome: a reverted one passes as well, so
// success must be read from the receipt.
void WalletTest::waitMined(std::int64_t chainId, const std::string& hash) {
  const Json reply = rpc("wallet_watchTransactionByChainID", Json::array({chainId, hash}));
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
}

// Needs a mined transaction, as the receipt holds both numbers. The effective price is what was
// charged per unit of gas, which may be below the maximum fee; 21000 gas at 1 gwei comes to
// 21000000000000 wei.
U256 WalletTest::gasPaid(std::int64_t chainId, const std::string& hash) {
  const Json receipt =
      rpcOnChain("eth_getTransactionReceipt", Json::array({hash}), chainId).at("result");
  return *chain::parseHex(receipt.at("gasUsed").get<std::string>()) *
         *chain::parseHex(receipt.at("effectiveGasPrice").get<std::string>());
}

}  // namespace velkor::test
