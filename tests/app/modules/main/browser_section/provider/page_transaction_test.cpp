// A page's chain, nonce and fees: each used as the page gave it, or the
// transaction refused in words before anything is shown.
#include "app/modules/main/browser_section/provider/page_transaction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velkor::browser_section {
namespace {

using codecs::UInt256;

// The chains the wallet knows in these tests are 1 and 5. The empty name for others makes the
// refusal fall back to the bare number: chain 5 reads "Goerli (chain 5)", while 0x89 reads "chain
// 137".
std::string nameOf(std::int64_t chainId) {
  if (chainId == 1) return "Ethereum Mainnet";
  if (chainId == 5) return "Goerli";
  return "";
}

// Lays a row's fields over a transaction that has a sender and a value, so a refusal comes from
// the fields alone. The browser's chain is fixed at 1, which is why a row with chainId "0x1"
// passes and one with "0x5" does not.
std::string refusal(const PageJson& fields) {
  PageJson tx{{"from", "0x1111111111111111111111111111111111111111"}, {"value", "0x1"}};
  tx.update(fields);
  return pageTransactionRefusal(tx, 1, nameOf);
}

// Quantities may come as hex text or as JSON numbers, and a null chainId counts as none given.
// Size limits differ by field: a chain id of 2^64 + 1 is still read and printed in full, a nonce
// of 2^64 does not read, and neither does a max fee of 2^128.
TEST(PageTransaction, AChainNonceOrFeeThatDoesNotHoldIsRefusedInWords) {
  struct Case {
    const char* what;
    PageJson fields;
    // The whole sentence is compared, so rewording a refusal breaks its row. Empty means the
    // transaction is accepted.
    std::string refusal;
  };
  // The fee rows pin the edges. A tip equal to the max fee (0x2 and 0x2) passes, while 0x3 over
  // 0x2 is refused. A named type must agree with the fees given, and type 0x1 is refused even with
  // a gas price that reads. Nonce 0x99 passes because only its form is checked here; its place in
  // the account's order is nonceRefusal's to judge.
  const Case cases[] = {
      {"no chain, nonce or fee", PageJson::object(), ""},
      {"the browser's chain", {{"chainId", "0x1"}}, ""},
      {"the browser's chain as a number", {{"chainId", 1}}, ""},
      {"a chain left null", {{"chainId", nullptr}}, ""},
      {"another chain the wallet knows",
       {{"chainId", "0x5"}},
       "The transaction is for Goerli (chain 5), but this browser works on Ethereum Mainnet "
       "(chain 1)"},
      {"a chain the wallet does not know",
       {{"chainId", "0x89"}},
       "The transaction is for chain 137, but this browser works on Ethereum Mainnet (chain 1)"},
      {"a chain id of more than 64 bits",
       {{"chainId", "0x10000000000000001"}},
       "The transaction is for chain 18446744073709551617, but this browser works on Ethereum "
       "Mainnet (chain 1)"},
      {"a chain id in words", {{"chainId", "one"}}, "the transaction's chainId does not read"},
      {"a negative chain id", {{"chainId", -1}}, "the transaction's chainId does not read"},
      {"a nonce", {{"nonce", "0x99"}}, ""},
      {"a nonce past 64 bits",
       {{"nonce", "0x10000000000000000"}},
       "the transaction's nonce does not read"},
      {"a nonce as a decimal number", {{"nonce", 3}}, ""},
      {"a nonce in words", {{"nonce", "three"}}, "the transaction's nonce does not read"},
      {"a gas price", {{"gasPrice", "0x3b9aca00"}}, ""},
      {"a max fee and a tip", {{"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x1"}}, ""},
      {"type 2 with its fees",
       {{"type", "0x2"}, {"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x2"}},
       ""},
      {"type 0 with a gas price", {{"type", "0x0"}, {"gasPrice", "0x2"}}, ""},
      {"a gas price and a max fee",
       {{"gasPrice", "0x1"}, {"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x1"}},
       "the transaction gives both gasPrice and EIP-1559 fees (maxFeePerGas, "
       "maxPriorityFeePerGas)"},
      {"a max fee alone",
       {{"maxFeePerGas", "0x2"}},
       "an EIP-1559 transaction needs both maxFeePerGas and maxPriorityFeePerGas"},
      {"a tip alone",
       {{"maxPriorityFeePerGas", "0x2"}},
       "an EIP-1559 transaction needs both maxFeePerGas and maxPriorityFeePerGas"},
      // The wallet gives it what the chain asks.
      {"type 2 without fees", {{"type", "0x2"}}, ""},
      {"a tip above the max fee",
       {{"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x3"}},
       "the transaction's maxPriorityFeePerGas is above its maxFeePerGas"},
      {"type 0 with EIP-1559 fees",
       {{"type", "0x0"}, {"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x1"}},
       "a legacy transaction (type 0x0) takes gasPrice, not maxFeePerGas"},
      {"type 2 with a gas price",
       {{"type", "0x2"}, {"gasPrice", "0x2"}},
       "an EIP-1559 transaction (type 0x2) takes maxFeePerGas and maxPriorityFeePerGas, not "
       "gasPrice"},
      {"an access-list transaction",
       {{"type", "0x1"}, {"gasPrice", "0x2"}},
       "the wallet sends legacy (type 0x0) and EIP-1559 (type 0x2) transactions only"},
      {"a max fee past 128 bits",
       {{"maxFeePerGas", "0x100000000000000000000000000000000"}, {"maxPriorityFeePerGas", "0x1"}},
       "the transaction's maxFeePerGas does not read"},
      {"a gas price in words", {{"gasPrice", "cheap"}}, "the transaction's gasPrice does not read"},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, since the comparison below is the same line for all of them.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(refusal(c.fields), c.refusal);
  }
}

TEST(PageTransaction, FeesAreThePagesToTheWei) {
  struct Case {
    const char* what;
    PageJson tx;
    // False both for a gas price and for no fees at all, so gasPrice has to be looked at to tell
    // those two apart.
    bool dynamic;
    // An empty optional means the page gave no such fee, which is different from a fee of zero.
    std::optional<UInt256> gasPrice;
    std::optional<UInt256> maxFee;
    std::optional<UInt256> tip;
  };
  // The amounts end in odd units so that any rounding shows: 0x3b9aca01 is 1,000,000,001, and 2^64
  // + 2 and 2^64 + 1 fit neither 64 bits nor a double exactly.
  const Case cases[] = {
      {"none: what the chain asks", PageJson::object(), false, std::nullopt, std::nullopt,
       std::nullopt},
      {"a gas price",
       {{"gasPrice", "0x3b9aca01"}},
       false,
       UInt256(1'000'000'001),
       std::nullopt,
       std::nullopt},
      {"a max fee and a tip of 1 wei over 2^64",
       {{"maxFeePerGas", "0x10000000000000002"}, {"maxPriorityFeePerGas", "0x10000000000000001"}},
       true,
       std::nullopt,
       (UInt256(1) << 64) + 2,
       (UInt256(1) << 64) + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PageFees fees = pageFees(c.tx);
    EXPECT_EQ(fees.dynamic, c.dynamic);
    EXPECT_EQ(fees.gasPrice, c.gasPrice);
    EXPECT_EQ(fees.maxFeePerGas, c.maxFee);
    EXPECT_EQ(fees.maxPriorityFeePerGas, c.tip);
  }
  // The type a page named, which decides the fees it gets when it names none.
  EXPECT_EQ(pageFees({{"type", "0x0"}}).type, "0x0");
  // A type given as a number comes out as hex text, so 2 and "0x2" can be compared as one.
  EXPECT_EQ(pageFees({{"type", 2}}).type, "0x2");
  // With no type named the text stays empty rather than turning into "0x0". The max fee checked
  // after it is twice the base fee plus the tip: 2 × 2,000,000 + 1,000,000,000 = 1,004,000,000.
  EXPECT_EQ(pageFees(PageJson::object()).type, "");
  // Where it names none: room for the base fee to double, and the tip.
  EXPECT_EQ(dynamicMaxFee(UInt256(2'000'000), UInt256(1'000'000'000)), UInt256(1'004'000'000));
}

// A page's nonce against the account's next, in the words nodes use.
TEST(PageTransaction, APagesNonceThatIsNotTheNextIsRefusedInTheNodesWords) {
  struct Case {
    std::uint64_t page;
    std::string refusal;
  };
  // Only the exact next nonce, 7, passes. 6 and 0 are below it, and 9 would leave a gap at 7 and
  // 8.
  const Case cases[] = {
      {7, ""},
      {6, "nonce too low: next nonce 7, tx nonce 6"},
      {0, "nonce too low: next nonce 7, tx nonce 0"},
      {9, "nonce too high: next nonce 7, tx nonce 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(nonceRefusal(UInt256(c.page), UInt256(7)), c.refusal);
  }
  EXPECT_EQ(pageNonce({{"nonce", "0x9"}}), UInt256(9));
  EXPECT_EQ(pageNonce({{"nonce", 4}}), UInt256(4));
  // Null reads like a missing nonce. Both give an empty optional, not 0, because 0 is a real nonce
  // that nonceRefusal would call too low here.
  EXPECT_EQ(pageNonce({{"nonce", nullptr}}), std::nullopt);
  EXPECT_EQ(pageNonce(PageJson::object()), std::nullopt);
}

}  // namespace
}  // namespace velkor::browser_section
