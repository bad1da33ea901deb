/*
 * Pins transaction signing, RLP encoding and ABI call data to fixed byte strings, so a change of
 * one byte in an encoder shows up here. The signing tests build one shared example transaction and
 * pass it through the unsigned payload, its hash and the signed form. The RLP and ABI tests then
 * check the encoders on small inputs of their own.
 */
#include "velkor_chain/transaction.h"

#include <gtest/gtest.h>

#include "velkor_chain/abi.h"
#include "velkor_chain/rlp.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::chain {
namespace {

// The expected signature below depends on this key, so another fill byte would make the signed
// bytes differ.
std::array<std::uint8_t, 32> key46() {
  std::array<std::uint8_t, 32> k{};
  k.fill(0x46);
  return k;
}

// The example transaction of EIP-155.
Transaction eip155Example() {
  Transaction tx;
  tx.type = Transaction::Type::Legacy;
  tx.chainId = 1;
  tx.nonce = 9;
  tx.gasPrice = U256(20000000000ULL);
  tx.gas = 21000;
  tx.to = *abi::parseAddress("0x3535353535353535353535353535353535353535");
  tx.value = U256(1000000000000000000ULL);
  return tx;
}

TEST(Transaction, Eip155ExampleSignsToTheKnownBytes) {
  const Transaction tx = eip155Example();
  // The prefix ec is 0xc0 + 44, the length of the fields that follow. The tail 018080 is chain id
  // 1 and two empty values, which hold the places of the signature.
  EXPECT_EQ(
      keys::toHex(signingPayload(tx)),
      "ec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080");
  EXPECT_EQ(keys::toHex(signingHash(tx)),
            "daf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53");
  const auto signedTx = sign(tx, key46());
  // In the signed form the three placeholders give way to v, r and s. Here v is 0x25, which is 37
  // = 1 * 2 + 35, and so ties the signature to chain 1.
  EXPECT_EQ(keys::toHex(signedTx.raw),
            "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080"
            "25a028ef6134"
            "0bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b38"
            "00ccf555c9f3"
            "dc64214b297fb1966a3b6d83");
  EXPECT_EQ(keys::toHex(signedTx.hash), keys::toHex(keys::keccak256(signedTx.raw)));
}

TEST(Transaction, TypeTwoStartsWithItsTypeAndCarriesAnEmptyAccessList) {
  Transaction tx = eip155Example();
  tx.type = Transaction::Type::DynamicFee;
  tx.chainId = 10;
  tx.maxPriorityFeePerGas = U256(1000000000ULL);
  tx.maxFeePerGas = U256(3000000000ULL);
  const auto payload = signingPayload(tx);
  ASSERT_FALSE(payload.empty());
  // The type byte stands in front of the RLP list and is part of what gets signed.
  EXPECT_EQ(payload[0], 0x02);
  EXPECT_EQ(payload.back(), 0xc0);  // the empty access list ends the unsigned list
  const auto a = sign(tx, key46());
  const auto b = sign(tx, key46());
  EXPECT_EQ(a.raw, b.raw) << "RFC 6979 signing is deterministic";
  EXPECT_EQ(a.raw[0], 0x02);
}

// Zero is not a valid secp256k1 private key, and sign reports that by throwing instead of
// returning a result.
TEST(Transaction, KeyOutsideTheCurveOrderIsRefused) {
  std::array<std::uint8_t, 32> zero{};
  EXPECT_THROW((void)sign(eip155Example(), zero), std::invalid_argument);
}

TEST(Rlp, EncodesTheReferenceValues) {
  struct Case {
    rlp::Bytes encoded;
    std::string hex;
  };
  // A single byte below 0x80 stands for itself, so 15 is 0f, while zero is the empty string 80. Up
  // to 55 bytes the length sits in the prefix, as in 83 for "dog". The last text has 56 bytes and
  // needs the long form: b8, then the length 38 in hex.
  const std::vector<Case> cases = {
      {rlp::encodeBytes(std::string("dog")), "83646f67"},
      {rlp::encodeList(
           {rlp::encodeBytes(std::string("cat")), rlp::encodeBytes(std::string("dog"))}),
       "c88363617483646f67"},
      {rlp::encodeBytes(std::string()), "80"},
      {rlp::encodeList({}), "c0"},
      {rlp::encodeUint(0), "80"},
      {rlp::encodeUint(15), "0f"},
      {rlp::encodeUint(1024), "820400"},
      {rlp::encodeBytes(std::string("Lorem ipsum dolor sit amet, consectetur adipisicing elit")),
       "b8384c6f72656d20697073756d20646f6c6f722073697420616d65742c20636f6e7365637465747572206164697"
       "069736963696e6720656c6974"},
  };
  for (const auto& c : cases) EXPECT_EQ(keys::toHex(c.encoded), c.hex);
}

TEST(Abi, TransferCallDataOfOneUnit) {
  const auto to = *abi::parseAddress("0x3535353535353535353535353535353535353535");
  // The call data is the four-byte selector followed by one 32-byte word per argument, with the
  // address padded by zeros on the left.
  EXPECT_EQ(abi::callHex("transfer(address,uint256)", {to, U256(1)}),
            "0xa9059cbb0000000000000000000000003535353535353535353535353535353535353535"
            "0000000000000000000000000000000000000000000000000000000000000001");
  EXPECT_EQ(abi::eventTopic("Transfer(address,address,uint256)"),
            "0xddf252ad1be2c89b69c2b068fc378daa952ba7f163c4a11628f55a4df523b3ef");
  EXPECT_FALSE(abi::parseAddress("0x12"));
  EXPECT_FALSE(abi::parseAddress("0xzz35353535353535353535353535353535353535"));
}

}  // namespace
}  // namespace velkor::chain
