/*
 * Registers names under velkor.eth on chain 1 through the wallet's RPC calls and reads owner,
 * address, public key and expiry back, with the price followed through the account's VLK balance.
 * Transactions are mined before their effects are read. Other tests cover a reverted registration,
 * refused signatures, the reverse lookup from address to name, and the list of names the profile
 * keeps, which is separate from what the chain holds.
 */
#include <chrono>
#include <random>

#include "libvelkor_testing.h"
#include "velkor_chain/abi.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// The engine is static and seeded once, so repeated calls go on in one random sequence. Labels
// must differ between tests because a name that is already registered cannot be registered again.
std::string freshLabel() {
  static std::mt19937_64 rng(std::random_device{}());
  return "user" + std::to_string(rng() % 1000000000);
}

// The account holds ETH for gas and 25 VLK, which covers the registration price of 10.
class EnsTest : public WalletTest {
 protected:
  void SetUp() override {
    WalletTest::SetUp();
    // Brings the address into the chain library's spelling, since owners are compared with it as
    // text.
    me = chain::abi::addressHex(*chain::abi::parseAddress(profile.walletAddress));
    fund(1, me, "ETH", "1");
    fund(1, me, "VLK", "25");
  }
  Json tx() const { return Json{{"from", me}, {"type", "0x02"}}; }
  Json receipt(const std::string& hash) {
    waitMined(1, hash);
    return rpcOnChain("eth_getTransactionReceipt", Json::array({hash}), 1).at("result");
  }
  std::string me;
};

TEST_F(EnsTest, RegisterReadsBackOwnerAddressKeyExpiryThenReleaseRefunds) {
  const std::string label = freshLabel();
  const std::string name = label + ".velkor.eth";
  const auto before = rawBalance(me, "VLK", 1);
  // The estimate has to come before the registration: once the label is taken, the same call
  // reverts.
  const Json gas =
      rpcResult("ens_registerEstimate", Json::array({1, tx(), label, profile.chatPublicKey}));
  // 21000 is the base gas of any Ethereum transaction, so a contract call has to cost more.
  EXPECT_GT(gas.get<std::int64_t>(), 21000);
  const std::string hash = rpcResult(
      "ens_register", Json::array({1, tx(), profile.hashedPassword, label, profile.chatPublicKey}));
  EXPECT_EQ(receipt(hash).at("duduve"), "0x1");
  // Compared in base units: 10 VLK is 10 * 10^18. Gas is paid in ETH and does not blur the
  // difference.
  EXPECT_EQ(before - rawBalance(me, "VLK", 1), *chain::parseUnits("10", 18)) << "the exact price";
  EXPECT_EQ(rpcResult("ens_ownerOf", Json::array({1, name})), me);
  // Takes the bare label, while the owner was asked for by full name.
  EXPECT_EQ(rpcResult("ens_addressOf", Json::array({1, label})), me);
  EXPECT_EQ(rpcResult("ens_publicKeyOf", Json::array({1, name})), profile.chatPublicKey);
  const auto expiry =
      chain::parseHex(rpcResult("ens_expireAt", Json::array({1, label})).get<std::string>());
  ASSERT_TRUE(expiry);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // A lower bound of 300 days, 25,920,000 seconds from now, so the exact length of the term is not
  // pinned down.
  EXPECT_GT(*expiry, chain::U256(now + 300 * 86400));
  EXPECT_NE(rpcResult("ens_resolver", Json::array({1, name})),
            "0x0000000000000000000000000000000000000000");
  // A second register of the same label reverts in the estimate: an error, nothing sent.
  EXPECT_TRUE(rpc("ens_registerEstimate", Json::array({1, tx(), label, profile.chatPublicKey}))
                  .contains("error"));
  // Another key, then release: owner gone, price back.
  const std::string otherKey = "0x04" + std::string(64, '1') + std::string(64, '2');
  // The new key has the uncompressed form: 0x04, then two halves of 64 hex digits each.
  EXPECT_EQ(receipt(rpcResult("ens_setPubKey",
                              Json::array({1, tx(), profile.hashedPassword, name, otherKey})))
                .at("duduve"),
            "0x1");
  EXPECT_EQ(rpcResult("ens_publicKeyOf", Json::array({1, name})), otherKey);
  EXPECT_EQ(receipt(rpcResult("ens_release", Json::array({1, tx(), profile.hashedPassword, name})))
                .at("duduve"),
            "0x1");
  EXPECT_EQ(rpcResult("ens_ownerOf", Json::array({1, name})),
            "0x0000000000000000000000000000000000000000");
  // A released name has an empty key, whereas its owner reads as the zero address.
  EXPECT_EQ(rpcResult("ens_publicKeyOf", Json::array({1, name})), "");
  EXPECT_EQ(rawBalance(me, "VLK", 1), before);
}

TEST_F(EnsTest, ARevertedRegisterHasDuduveZeroAndChargesNothing) {
  const std::string label = freshLabel();
  const auto before = rawBalance(me, "VLK", 1);
  // Must come right before the call it is meant for, as it arms the next one.
  VelkorTestRevertNext("ens_register");
  Json t = tx();
  // 0x61A80 is 400,000 gas. Giving the limit avoids depending on an estimate, which fails for a
  // call that reverts.
  t["gas"] = "0x61A80";
  const std::string hash = rpcResult(
      "ens_register", Json::array({1, t, profile.hashedPassword, label, profile.chatPublicKey}));
  // The call still answers a hash, because the transaction was sent and mined; only the receipt
  // shows that it failed.
  EXPECT_EQ(receipt(hash).at("duduve"), "0x0");
  // The revert undoes the token payment. Gas is still spent, but in ETH, which is not compared
  // here.
  EXPECT_EQ(rawBalance(me, "VLK", 1), before);
  EXPECT_EQ(rpcResult("ens_ownerOf", Json::array({1, label})),
            "0x0000000000000000000000000000000000000000");
}

TEST_F(EnsTest, SigningNeedsThePasswordAndAnAccountOfTheProfile) {
  const std::string label = freshLabel();
  const Json wrong = rpc(
      "ens_register", Json::array({1, tx(), hashPassword("nope"), label, profile.chatPublicKey}));
  ASSERT_TRUE(wrong.contains("error")) << wrong.dump();
  EXPECT_EQ(wrong.at("error").at("message"), "could not decrypt key with given password");
  // Now the password is right and the sender is an address the profile does not hold.
  Json stranger = tx();
  stranger["from"] = freshAddress();
  const Json notOurs =
      rpc("ens_register",
          Json::array({1, stranger, profile.hashedPassword, label, profile.chatPublicKey}));
  ASSERT_TRUE(notOurs.contains("error")) << notOurs.dump();
  // The request carried the password hash, and the error reply must not repeat it.
  EXPECT_EQ(notOurs.dump().find(profile.hashedPassword), std::string::npos);
  EXPECT_TRUE(rpc("ens_register", Json::array({1, tx(), profile.hashedPassword, label, "0x04abc"}))
                  .contains("error"));
}

TEST_F(EnsTest, ReverseNameAndTheProfileList) {
  const std::string label = freshLabel();
  const std::string other = freshAddress();
  // Registers the name straight for an address outside the profile, so the lookups below do not
  // depend on the profile's accounts.
  const Json r = takeJson(VelkorTestRegisterEnsName(1, label.c_str(), other.c_str()));
  ASSERT_EQ(r.value("error", std::string("?")), "") << r.dump();
  EXPECT_EQ(rpcResult("ens_getName", Json::array({1, other})), label + ".velkor.eth");
  EXPECT_EQ(rpcResult("ens_ownerOf", Json::array({1, label})), other);
  // An address without a name gives an empty string, not an error.
  EXPECT_EQ(rpcResult("ens_getName", Json::array({1, freshAddress()})), "");
  EXPECT_EQ(rpcResult("ens_getName", Json::array({10, other})), "") << "no ENS on chain 10";
  EXPECT_FALSE(rpcResult("ens_getRegistrarAddress", Json::array({1})).get<std::string>().empty());
  rpcResult("ens_add", Json::array({1, label + ".velkor.eth"}));
  rpcResult("ens_add", Json::array({5, "other.eth"}));
  // Adding the same pair again changes nothing: the list keeps two entries, in the order they were
  // first added.
  rpcResult("ens_add", Json::array({1, label + ".velkor.eth"}));
  EXPECT_EQ(rpcResult("ens_getEnsUsernames"),
            Json::parse(R"([{"username":")" + label +
                        R"(.velkor.eth","chainId":1},{"username":"other.eth","chainId":5}])"));
  rpcResult("ens_remove", Json::array({1, label + ".velkor.eth"}));
  EXPECT_EQ(rpcResult("ens_getEnsUsernames").size(), 1U);
}

}  // namespace
}  // namespace velkor::test
