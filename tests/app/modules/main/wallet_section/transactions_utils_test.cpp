/*
 * Checks the functions that turn raw transaction records into list rows. Hex amounts are scaled by
 * a number of decimals and must keep every digit, while text that cannot be read makes the whole
 * conversion throw instead of yielding a half-filled row. The same record is then turned into a
 * transfer row and an NFT row to show which fields each of them takes, and the loading placeholder
 * is checked last.
 */
#include "app/modules/main/wallet_section/transactions/transactions_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace velkor::wallet_section::test {
namespace {

using namespace transactions_utils;

// The fields are symbol, display decimals and whether trailing zeroes are stripped, as the getters
// in the first test confirm.
const currency::CurrencyFormatDto kEth{"ETH", 4, true};
const currency::CurrencyFormatDto kGwei{"Gwei", 2, false};

// Compares the text of an amount rather than a double, because a double could not hold all the
// digits of the larger values.
TEST(TransactionsUtilsTest, AmountsAreExactInTheirUnits) {
  struct Case {
    const char* hex;
    std::int64_t decimals;
    const char* text;
  };
  // The same hex gives different amounts by decimals: 0xf4240 is 1000000, which is 1 with 6
  // decimals and 0.000000000001 with 18. That text is not cut to the format's 4 display decimals.
  // The last case is 2^256 - 1, written without a prefix, and empty text counts as zero.
  const Case cases[] = {
      {"0xde0b6b3a7640000", 18, "1"},    // 10^18 wei
      {"0xf43fc2c04ee0000", 18, "1.1"},  // exactly 1.1, no float artefact
      {"0xf4240", 6, "1"},               // a million units of a 6-decimal token
      {"0xf4240", 18, "0.000000000001"},
      {"0x6fc23ac00", 9, "30"},  // 30 gwei in wei
      {"", 9, "0"},
      {"0x0", 18, "0"},
      {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", 0,
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
  };
  for (const auto& c : cases) {
    // Names the failing case in the test output, since all cases share the same checks.
    SCOPED_TRACE(c.hex);
    const auto amount = hex2TokenCurrencyAmount(c.hex, c.decimals, kEth);
    EXPECT_EQ(amount->getAmountText(), c.text);
    EXPECT_EQ(amount->getSymbol(), "ETH");
    EXPECT_EQ(amount->getDisplayDecimals(), 4);
    EXPECT_TRUE(amount->isStripTrailingZeroesActive());
  }
  // These two take no decimals argument: the first divides by 10^18, the second by 10^9, so
  // 0x3b9aca00 wei is 1 gwei.
  EXPECT_EQ(hex2EthCurrencyAmount("0xde0b6b3a7640000", kEth)->getAmount(), 1.0);
  EXPECT_EQ(hex2GweiCurrencyAmount("0x3b9aca00", kGwei)->getAmountText(), "1");
}

// Each case spoils one thing in a copy of a good record, so a throw can be put down to that one
// change.
TEST(TransactionsUtilsTest, UnreadableInputFailsTheWholeRow) {
  transaction::TransactionDto good;
  good.gasLimit = "0x5208";
  good.value = "0x1";
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*spoil)(transaction::TransactionDto&);
    currency::CurrencyFormatDto format;
  };
  // 0x10000000000000000 is 2^64, one more than 64 bits can hold. The last case leaves the record
  // alone; its fault lies in the format, whose decimals are -1.
  const Case cases[] = {
      {"value", [](transaction::TransactionDto& t) { t.value = "0x1g"; }, kEth},
      {"fee", [](transaction::TransactionDto& t) { t.maxFeePerGas = "xyz"; }, kEth},
      {"gas beyond 64 bits",
       [](transaction::TransactionDto& t) { t.gasUsed = "0x10000000000000000"; }, kEth},
      {"negative decimals", [](transaction::TransactionDto&) {}, {"ETH", -1, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transaction::TransactionDto tx = good;
    c.spoil(tx);
    EXPECT_ANY_THROW((void)transactionToItem(tx, "ETH", 18, c.format, c.format, kGwei));
  }
  // The counter-check: the unspoilt record converts, so the throws above do not come from the
  // shared values.
  EXPECT_NO_THROW((void)transactionToItem(good, "ETH", 18, kEth, kEth, kGwei));
}

TEST(TransactionsUtilsTest, TransferAndNftRowsTakeTheirFields) {
  transaction::TransactionDto tx;
  tx.id = "id";
  tx.typeValue = "erc20";
  tx.fromAddress = "0xfrom";
  tx.to = "0xto";
  tx.gasLimit = "0x5208";
  tx.gasUsed = "0x0";
  tx.value = "0x2710";
  tx.maxFeePerGas = "0x6fc23ac00";
  tx.chainId = 10;
  tx.txHash = "0xh";
  // 2^64 + 7 is wider than the row's timestamp, which keeps the low 64 bits and so reads 7 without
  // throwing.
  tx.timestamp = (codecs::UInt256(1) << 64) + 7;
  // Too large for 64 bits, so the NFT row must carry the id in the wide type. The transfer row
  // leaves it out and answers 0.
  tx.tokenId = (codecs::UInt256(1) << 70);

  const auto item = transactionToItem(tx, "USDC", 6, {"USDC", 2, false}, kEth, kGwei);
  EXPECT_EQ(item.getGasLimit(), 21000);
  EXPECT_EQ(item.getGasUsed(), 0);
  EXPECT_EQ(item.getTimestamp(), 7);
  // 0x2710 is 10000 units, and with 6 decimals that makes 0.01.
  EXPECT_EQ(item.getValue()->getAmountText(), "0.01");
  EXPECT_EQ(item.getValue()->getSymbol(), "USDC");
  EXPECT_EQ(item.getMaxFeePerGas()->getAmountText(), "30");
  // The priority fee was never set on the record; its empty text reads as zero and does not throw.
  EXPECT_EQ(item.getMaxPriorityFeePerGas()->getAmountText(), "0");
  EXPECT_EQ(item.getSymbol(), "USDC");
  EXPECT_EQ(item.getfrom(), "0xfrom");
  EXPECT_EQ(item.getTokenID(), 0);
  EXPECT_FALSE(item.getIsNFT());
  EXPECT_FALSE(item.getIsTimeStamp());
  EXPECT_FALSE(item.getLoadingTransaction());

  collectible::CollectibleDto kitty;
  kitty.name = "Kitty";
  kitty.imageUrl = "https://img";
  const auto nft = transactionToNFTItem(tx, kitty, kEth, kGwei);
  EXPECT_TRUE(nft.getIsNFT());
  EXPECT_EQ(nft.getTokenID(), codecs::UInt256(1) << 70);
  EXPECT_EQ(nft.getNFTName(), "Kitty");
  EXPECT_EQ(nft.getNFTImageURL(), "https://img");
  EXPECT_EQ(nft.getSymbol(), "");
  // The record's value of 0x2710 is not carried into an NFT row, which gets a zero amount with no
  // symbol.
  EXPECT_EQ(nft.getValue()->getAmount(), 0.0);
  EXPECT_EQ(nft.getValue()->getSymbol(), "");
  // An empty collectible gives empty name and image texts, and the conversion still succeeds.
  const auto bare = transactionToNFTItem(tx, {}, kEth, kGwei);
  EXPECT_EQ(bare.getNFTName(), "");
  EXPECT_EQ(bare.getNFTImageURL(), "");

  const auto placeholder = initLoadingItem();
  EXPECT_TRUE(placeholder.getLoadingTransaction());
  // A placeholder counts as loading, not as pending, so the two states can be told apart.
  EXPECT_FALSE(placeholder.isPending());
  // Compares the amount objects themselves: two fields of one placeholder do not share the same
  // one.
  EXPECT_NE(placeholder.getGasPrice(), placeholder.getValue());
}

}  // namespace
}  // namespace velkor::wallet_section::test
