/*
 * Exercises wallet sends end to end against local chains. A typical test funds the profile's
 * account, asks routes() for the best legs, hands them to transfer(), sometimes after altering a
 * leg, and then compares balances, receipts or history with exact values. The result arrives in
 * two stages: the reply lists hashes per chain, and balances are read after waitMined() or, for
 * bridged money, after polling the recipient. The failure tests check that the untouched balance
 * is exact, which also shows that no gas was spent.
 */
#include "velkor_chain/abi.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

using chain::U256;

// The parse result is dereferenced unchecked, so the text must be a valid amount for those
// decimals; units("0.5", 18) gives 500000000000000000.
U256 units(const std::string& text, int decimals) { return *chain::parseUnits(text, decimals); }

// Flattens the reply's map of chain id to hash list and drops the chain ids, so it suits a send
// whose legs all start on one known chain. The reply must be a success, as at("result") throws on
// an error reply.
std::vector<std::string> hashesOf(const Json& reply) {
  std::vector<std::string> out;
  for (const auto& [chainId, list] : reply.at("result").at("hashes").items()) {
    for (const auto& h : list) out.push_back(h);
  }
  return out;
}

// The two {1, 42161} lists bar those chains as source and as destination, which leaves chain 10
// for both ends. A send that stays on one chain needs no bridge, hence the single "Simple" leg.
TEST_F(WalletTest, SendsExactTokenAmountsOfEighteenSixAndTwentyFourDecimals) {
  const std::string me = profile.walletAddress;
  // The ether pays for gas; the token balances below can then be checked without any allowance for
  // fees.
  fund(10, me, "ETH", "1");
  fund(10, me, "DAI", "2");
  fund(10, me, "USDL", "1");
  fund(10, me, "GRN", "1");
  struct Case {
    std::string symbol;
    std::string amount;
    std::string senderLeft;
  };
  // What the sender keeps is the funded sum less the amount: 2 - 1.1 = 0.9 DAI, and 1 - 0.000001 =
  // 0.999999 USDL. One whole GRN is 10^24 base units, more than 64 bits hold, so a narrow integer
  // or a floating-point step anywhere on the way would show up in these strings.
  const std::vector<Case> cases = {
      {"DAI", "1.1", "0.9"},
      {"USDL", "0.000001", "0.999999"},
      {"GRN", "0.000000000000000000000001", "0.999999999999999999999999"}};
  for (const auto& c : cases) {
    const std::string to = freshAddress();
    const Send send{c.symbol, c.amount, to, {1, 42161}, {1, 42161}, {10}, Json::object()};
    const Json legs = routes(send);
    // routes() gives null when nothing fits, so the shape is asserted before legs[0] is touched.
    ASSERT_TRUE(legs.is_array() && legs.size() == 1) << c.symbol << legs.dump();
    EXPECT_EQ(legs[0].at("BridgeName"), "Simple");
    const Json reply = transfer(send, legs, profile.hashedPassword);
    ASSERT_FALSE(reply.contains("error")) << reply.dump();
    for (const auto& h : hashesOf(reply)) waitMined(10, h);
    EXPECT_EQ(balance(to, c.symbol, 10), c.amount) << c.symbol;
    EXPECT_EQ(balance(me, c.symbol, 10), c.senderLeft) << c.symbol;
  }
}

// Neither chain can pay 0.5 from its 0.3, so the route has to draw on both. Chain 1 is open as a
// source but barred as a destination, which forces its part over the bridge to chain 10.
TEST_F(WalletTest, SendsHalfAnEtherOverTwoChainsWithExactDeltasAndBothInHistory) {
  const std::string me = profile.walletAddress;
  const std::string to = freshAddress();
  fund(1, me, "ETH", "0.3");
  fund(10, me, "ETH", "0.3");
  const Send send{"ETH", "0.5", to, {42161}, {1, 42161}, {10}, Json::object()};
  const Json legs = routes(send);
  ASSERT_TRUE(legs.is_array() && legs.size() == 2) << legs.dump();
  const Json reply = transfer(send, legs, profile.hashedPassword);
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  const Json hashes = reply.at("result").at("hashes");
  ASSERT_TRUE(hashes.contains("1") && hashes.contains("10")) << hashes.dump();
  const std::string onOne = hashes.at("1").at(0);
  const std::string onTen = hashes.at("10").at(0);
  waitMined(1, onOne);
  waitMined(10, onTen);
  // The bridge pays the chain-1 part out on chain 10 once the relay has seen the lock.
  ASSERT_TRUE(waitUntil([&] { return rawBalance(to, "ETH", 10) == units("0.5", 18); }))
      << balance(to, "ETH", 10);
  // Of the 0.6 funded, 0.5 is sent and the rest shrinks by the gas of the two transactions. Both
  // must be mined first, because gasPaid() reads their receipts. The equality leaves no room for
  // any other charge to the sender.
  const U256 left = units("0.6", 18) - units("0.5", 18) - gasPaid(1, onOne) - gasPaid(10, onTen);
  EXPECT_EQ(rawBalance(me, "ETH", 1) + rawBalance(me, "ETH", 10), left);
  // Both legs are in the sender's history, the arrivals in the recipient's.
  auto page = [&](const std::string& who, std::int64_t chainId) {
    return rpcResult("wallet_getTransfersByAddressAndChainID",
                     Json::array({chainId, who, nullptr, "0x14", false}));
  };
  auto holds = [](const Json& list, const std::string& hash) {
    for (const auto& t : list) {
      if (t.at("txHash") == hash) return true;
    }
    return false;
  };
  EXPECT_TRUE(holds(page(me, 1), onOne));
  EXPECT_TRUE(holds(page(me, 10), onTen));
  const Json arrivals = page(to, 10);
  // One arrival is the direct transfer on chain 10 and the other is the bridge's payout. How the
  // 0.5 is split between them is left open, so their sum is checked.
  ASSERT_EQ(arrivals.size(), 2U) << arrivals.dump();
  U256 received = 0;
  for (const auto& t : arrivals) {
    EXPECT_EQ(t.at("type"), "eth");
    EXPECT_EQ(t.at("address"), to);
    received += *chain::parseHex(t.at("value").get<std::string>());
  }
  EXPECT_EQ(received, units("0.5", 18));
  EXPECT_GT(page(me, 10).at(0).at("multiTransactionID").get<std::int64_t>(), 0);
  const Json multi =
      rpcResult("wallet_getMultiTransactions",
                Json::array({Json::array({page(me, 10).at(0).at("multiTransactionID")})}));
  ASSERT_EQ(multi.size(), 1U);
  // The stored amount is that of the whole send, 0.5 ether or 500000000000000000 in hex, and not
  // the part of one leg.
  EXPECT_EQ(multi[0].at("fromAmount"), "0x6f05b59d3b20000");
  EXPECT_EQ(multi[0].at("type"), 0);
}

// Chains 10 and 42161 are barred as sources, so the DAI has to leave chain 1 through the bridge.
// transfer() writes the approval record ahead of the lock, both on chain 1, which is why two
// hashes are listed there. The sender ends with 5 - 1.1 = 3.9.
TEST_F(WalletTest, TokenOverTheBridgeNeedsAnApprovalFirstAndArrivesExactly) {
  const std::string me = profile.walletAddress;
  const std::string to = freshAddress();
  fund(1, me, "ETH", "1");
  fund(1, me, "DAI", "5");
  const Send send{"DAI", "1.1", to, {10, 42161}, {1, 42161}, {10}, Json::object()};
  const Json legs = routes(send);
  ASSERT_EQ(legs.size(), 1U) << legs.dump();
  EXPECT_EQ(legs[0].at("BridgeName"), "Hop");
  EXPECT_TRUE(legs[0].at("ApprovalRequired").get<bool>());
  const Json reply = transfer(send, legs, profile.hashedPassword);
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  EXPECT_EQ(reply.at("result").at("hashes").at("1").size(), 2U) << "the approval, then the lock";
  ASSERT_TRUE(waitUntil([&] { return balance(to, "DAI", 10) == "1.1"; })) << balance(to, "DAI", 10);
  EXPECT_EQ(balance(me, "DAI", 1), "3.9");
}

TEST_F(WalletTest, GanacheTakesOurTypeTwoTransactionFromTheRightSender) {
  const std::string me = profile.walletAddress;
  fund(42161, me, "ETH", "1");
  const std::string to = freshAddress();
  const Send send{"ETH", "0.25", to, {1, 10}, {1, 10}, {42161}, Json::object()};
  const Json reply = transfer(send, routes(send), profile.hashedPassword);
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  const std::string hash = reply.at("result").at("hashes").at("42161").at(0);
  waitMined(42161, hash);
  const Json receipt =
      rpcOnChain("eth_getTransactionReceipt", Json::array({hash}), 42161).at("result");
  // Addresses are compared as strings here, so the profile's spelling is first brought into the
  // form addressHex() writes.
  EXPECT_EQ(receipt.at("from"), chain::abi::addressHex(*chain::abi::parseAddress(me)));
  EXPECT_EQ(receipt.at("type"), "0x2");
  // The receipt gives its outcome under "duduve", "0x1" for success, and must have no "status" key
  // beside it.
  EXPECT_EQ(receipt.at("duduve"), "0x1");
  EXPECT_FALSE(receipt.contains("status"));
  EXPECT_EQ(balance(to, "ETH", 42161), "0.25");
}

TEST_F(WalletTest, WrongPasswordSendsNothingAndSaysSo) {
  const std::string me = profile.walletAddress;
  fund(10, me, "ETH", "1");
  const Send send{"ETH", "0.1", freshAddress(), {1, 42161}, {1, 42161}, {10}, Json::object()};
  const std::string wrong = hashPassword("not-the-password");
  const Json reply = transfer(send, routes(send), wrong);
  ASSERT_TRUE(reply.contains("error")) << reply.dump();
  EXPECT_EQ(reply.at("error").at("message"), "could not decrypt key with given password");
  // The error text must not echo the password hash it was given.
  EXPECT_EQ(reply.dump().find(wrong), std::string::npos);
  const Json count = rpcOnChain("eth_getBlockByNumber", Json::array({"latest", false}), 10);
  ASSERT_TRUE(count.contains("result"));
  EXPECT_EQ(rawBalance(me, "ETH", 10), units("1", 18)) << "nothing was sent";
}

// Either leg alone would fit into 0.2, but 0.1 + 0.15 = 0.25 does not. The sum per chain therefore
// has to be checked before anything goes out; a check leg by leg would let the first 0.1 leave,
// and the two balances at the end would differ.
TEST_F(WalletTest, ABatchIsCheckedBeforeItsFirstSend) {
  const std::string me = profile.walletAddress;
  fund(10, me, "ETH", "0.2");
  const std::string to = freshAddress();
  Send send{"ETH", "0.1", to, {1, 42161}, {1, 42161}, {10}, Json::object()};
  Json legs = routes(send);
  ASSERT_EQ(legs.size(), 1U);
  // Two legs of 0.1 and 0.15 on a chain that holds 0.2: the second cannot be paid.
  Json second = legs[0];
  second["AmountIn"] = chain::toQuantity(units("0.15", 18));
  legs.push_back(second);
  const Json reply = transfer(send, legs, profile.hashedPassword);
  ASSERT_TRUE(reply.contains("error")) << reply.dump();
  EXPECT_NE(
      reply.at("error").at("message").get<std::string>().find("insufficient funds on chain 10"),
      std::string::npos);
  EXPECT_EQ(rawBalance(me, "ETH", 10), units("0.2", 18));
  EXPECT_EQ(rawBalance(to, "ETH", 10), U256(0));
}

// The batch passes the check of funds, since 1 ether covers both legs, and fails at the second
// send. The error must then tell the user which transaction is already on its way.
TEST_F(WalletTest, ALaterFailureNamesTheHashesAlreadySentWhichStayPending) {
  const std::string me = profile.walletAddress;
  fund(10, me, "ETH", "1");
  const Send send{"ETH", "0.1", freshAddress(), {1, 42161}, {1, 42161}, {10}, Json::object()};
  Json legs = routes(send);
  ASSERT_EQ(legs.size(), 1U);
  Json second = legs[0];
  second["GasAmount"] = 1000;  // below what any transaction costs: the node refuses it
  legs.push_back(second);
  const Json reply = transfer(send, legs, profile.hashedPassword);
  ASSERT_TRUE(reply.contains("error")) << reply.dump();
  const std::string message = reply.at("error").at("message");
  EXPECT_NE(message.find("transaction 2 of 2 failed on chain 10"), std::string::npos) << message;
  const auto at = message.find("already sent and pending: 0x");
  ASSERT_NE(at, std::string::npos) << message;
  // The search text ends in "0x" to prove that a hash follows, while the offset leaves those two
  // characters out, so they belong to the result: 2 + 64 hex digits = 66.
  const std::string first =
      message.substr(at + std::string("already sent and pending: ").size(), 66);
  const Json pending =
      rpcResult("wallet_getPendingTransactionsByChainIDs", Json::array({Json::array({10})}));
  // The refused second leg leaves no pending entry. The value is a decimal string here, 10^17 for
  // 0.1 ether.
  ASSERT_EQ(pending.size(), 1U) << pending.dump();
  EXPECT_EQ(pending[0].at("hash"), first);
  EXPECT_EQ(pending[0].at("value"), "100000000000000000");
  EXPECT_EQ(pending[0].at("type"), "WalletTransfer");
  waitMined(10, first);
}

TEST_F(WalletTest, ARevertedTransactionHasDuduveZero) {
  const std::string me = profile.walletAddress;
  fund(1, me, "ETH", "1");
  fund(1, me, "DAI", "1");
  const std::string to = freshAddress();
  const Send send{"DAI", "0.5", to, {10, 42161}, {1, 42161}, {10}, Json::object()};
  Json legs = routes(send);
  ASSERT_EQ(legs.size(), 1U) << legs.dump();
  // Without its approval the bridge cannot take the tokens: the lock reverts.
  legs[0]["ApprovalRequired"] = false;
  const Json reply = transfer(send, legs, profile.hashedPassword);
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  // With the flag cleared, transfer() writes no approval record, so the first hash on chain 1 is
  // the lock itself.
  const std::string hash = reply.at("result").at("hashes").at("1").at(0);
  waitMined(1, hash);
  const Json receipt = rpcOnChain("eth_getTransactionReceipt", Json::array({hash}), 1).at("result");
  EXPECT_EQ(receipt.at("duduve"), "0x0");
  EXPECT_EQ(balance(me, "DAI", 1), "1");
}

TEST_F(WalletTest, RoutesAreNullWhenNothingFitsAndHonourLockedAmounts) {
  const std::string me = profile.walletAddress;
  fund(1, me, "ETH", "0.4");
  fund(10, me, "ETH", "0.4");
  // The two sources hold 0.8 together, less than the 1 asked for, so there is no route at all.
  Send tooMuch{"ETH", "1", freshAddress(), {42161}, {1, 42161}, {10}, Json::object()};
  EXPECT_TRUE(routes(tooMuch).is_null());
  Send lockedSend{"ETH",
                  "0.5",
                  freshAddress(),
                  {42161},
                  {1, 42161},
                  {10},
                  Json{{"1", chain::toQuantity(units("0.35", 18))}}};
  // Chain 1 is locked to 0.35 by a map keyed with the chain id as a string. The router has to keep
  // that part as it is and take the remaining 0.5 - 0.35 = 0.15 from chain 10.
  const Json legs = routes(lockedSend);
  ASSERT_EQ(legs.size(), 2U) << legs.dump();
  for (const auto& leg : legs) {
    const std::int64_t from = leg.at("From").at("chainId");
    if (from == 1) {
      EXPECT_EQ(leg.at("AmountIn"), chain::toQuantity(units("0.35", 18)));
      EXPECT_TRUE(leg.at("AmountInLocked").get<bool>());
      EXPECT_EQ(leg.at("BridgeName"), "Hop");
    } else {
      EXPECT_EQ(leg.at("AmountIn"), chain::toQuantity(units("0.15", 18)));
      EXPECT_EQ(leg.at("BridgeName"), "Simple");
    }
    EXPECT_EQ(leg.at("To").at("chainId"), 10);
  }
}

}  // namespace
}  // namespace velkor::test
