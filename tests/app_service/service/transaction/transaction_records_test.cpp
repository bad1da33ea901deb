// The transaction records: both readers, the fee figures, the watched kinds
// and the text of a mined transaction.
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "app_service/service/transaction/dto/crypto_ramp_dto.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"

namespace velkor::transaction {
namespace {

// Runs the block with a German numeric locale when the system has one.
class GermanLocale {
 public:
  // The pointer setlocale returns may go stale at the next setlocale call, so the name is copied
  // into a string. Members initialise before the constructor body runs, which puts this copy ahead
  // of the switch below.
  GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    // If the locale is not installed, setlocale returns null and changes nothing, so the block
    // runs in the locale already set. Once it is set, the C library expects a decimal comma, and a
    // reader built on strtod would stop at the point in "1.5".
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  // The locale belongs to the whole process, so leaving the German one in place would leak into
  // tests that run later.
  ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  [[nodiscard]] bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

// The fee paid is the smaller of base plus priority and the cap, times the gas used. In the first
// row 2 + 5 = 7 is cut to 6, and 6 * 10 = 60 is hex 3c; with a cap of 16 the 7 stands and 70 is
// hex 46. Results carry no 0x prefix.
TEST(TransactionFees, PaidAndMaximalFeesInHex) {
  struct Case {
    const char* priority;
    const char* base;
    const char* used;
    const char* cap;
    const char* expected;
  };
  // An empty text counts as zero. In the last row the empty cap is therefore a cap of 0, not a
  // missing cap, and the fee comes out as 0.
  for (const Case& c : {Case{"0x2", "0x5", "0xa", "0x6", "3c"},  // capped at the fee cap
                        Case{"0x2", "0x5", "0xa", "0x10", "46"},
                        Case{"2", "5", "a", "6", "3c"},  // no prefix reads the same
                        Case{"", "", "", "", "0"}, Case{"0x2", "0x5", "0xa", "", "0"}}) {
    SCOPED_TRACE(std::string(c.priority) + " " + c.cap);
    EXPECT_EQ(getTotalFees(c.priority, c.base, c.used, c.cap), c.expected);
  }
  EXPECT_EQ(getMaxTotalFees("0x1", "0x5208"), "5208");
  EXPECT_EQ(getMaxTotalFees("", "0x5208"), "0");
  // A character that is no hex digit throws, so a damaged text cannot pass for a zero fee.
  EXPECT_THROW((void)getTotalFees("0xg", "", "", ""), std::invalid_argument);
}

TEST(TransactionRecords, ATransferKeepsTheBackendTextsAndComputesItsFees) {
  const Json transfer = {{"id", "0xid"},
                         {"type", "erc721"},
                         {"address", "0xaa"},
                         {"blockNumber", "0x10"},
                         {"blockHash", "0xbb"},
                         {"contract", "0xcc"},
                         {"timestamp", "0x5f"},
                         {"gasPrice", "0x1"},
                         {"gasLimit", "0x5208"},
                         {"gasUsed", "0xa"},
                         {"nonce", "0x2"},
                         {"txDuduve", "0x1"},
                         {"value", "0xde0b6b3a7640000"},
                         {"tokenId", "0xff"},
                         {"from", "0x01"},
                         {"to", "0x02"},
                         {"networkId", 10},
                         {"maxFeePerGas", "0x6"},
                         {"maxPriorityFeePerGas", "0x2"},
                         {"input", "0x"},
                         {"txHash", "0xhash"},
                         {"multiTransactionID", 3},
                         {"base_gas_fee", "0x5"}};
  const auto tx = toTransactionDto(transfer);
  EXPECT_EQ(tx->typeValue, "erc721");
  EXPECT_EQ(tx->timestamp, 95);
  EXPECT_EQ(tx->tokenId, 255);
  EXPECT_EQ(tx->value, "0xde0b6b3a7640000");
  EXPECT_EQ(tx->chainId, 10);
  EXPECT_EQ(tx->multiTransactionID, 3);
  // The fee comes from the base fee 5, priority 2, cap 6 and gas used 10, so the record must feed
  // the same sum as the first row of the fee test.
  EXPECT_EQ(tx->totalFees, "3c");
  // The most the sender can pay is the cap times the gas limit, not the gas used: 6 * 21000 =
  // 126000, hex 1ec30.
  EXPECT_EQ(tx->maxTotalFees, "1ec30");

  // A sparse record with wrongly typed fields still reads. Such fields fall back to 0 or an empty
  // text, and with no fee cap both fee figures are 0.
  Json legacy = {{"networkId", "1"}, {"gasLimit", "0x5208"}, {"txHash", 7}};
  const auto old = toTransactionDto(legacy);
  EXPECT_EQ(old->chainId, 0);  // not an integer
  EXPECT_EQ(old->txHash, "");  // not a string
  EXPECT_EQ(old->totalFees, "0");
  EXPECT_EQ(old->maxTotalFees, "0");
  // Beyond the signed 64-bit range a number is no chain id, not a wrapped one.
  EXPECT_EQ(toTransactionDto(Json{{"networkId", 18446744073709551615ULL}})->chainId, 0);
  // 2^63 is one past the largest signed value, and the next check accepts 2^63 - 1, so both sides
  // of the limit are covered. A plain cast would turn the 2^64 - 1 tried above into -1.
  EXPECT_EQ(toTransactionDto(Json{{"networkId", 9223372036854775808ULL}})->chainId, 0);
  EXPECT_EQ(toTransactionDto(Json{{"networkId", 9223372036854775807LL}})->chainId,
            9223372036854775807LL);
  // Unlike the lenient fields above, hex text that does not parse throws instead of becoming 0.
  EXPECT_THROW((void)toTransactionDto(Json{{"tokenId", "0xzz"}}), std::invalid_argument);
}

// The value arrives as decimal text and leaves as 0x-prefixed hex. The decimal point must be read
// as a point even while the C locale uses a comma, which is why the German locale stays active for
// the whole test.
TEST(TransactionRecords, APendingValueIsReadExactlyInEveryLocale) {
  const GermanLocale german;
  struct Case {
    const char* value;
    const char* expected;
  };
  for (const Case& c : {Case{"1000000000000000000", "0xde0b6b3a7640000"}, Case{"0", "0x0"},
                        // Beyond a double's precision the low digits stay.
                        Case{"123456789012345678901", "0x6b14e9f812f366c35"}, Case{"5.0", "0x5"},
                        // Whole wei, rounded half up; a negative value is kept as 0.
                        Case{"1.5", "0x2"}, Case{"1.49", "0x1"}, Case{"-5", "0x0"},
                        Case{"-0.5", "0x0"}, Case{"+16", "0x10"}}) {
    SCOPED_TRACE(c.value);
    const auto tx = toPendingTransactionDto(Json{{"hash", "0xh"},
                                                 {"value", c.value},
                                                 {"timestamp", 1700000000},
                                                 {"network_id", 1},
                                                 {"type", "RegisterENS"},
                                                 {"additionalData", "alice"},
                                                 {"data", "0xab"},
                                                 {"multi_transaction_id", 4}});
    EXPECT_EQ(tx->value, c.expected);
    EXPECT_EQ(tx->timestamp, 1700000000);
    EXPECT_EQ(tx->txHash, "0xh");
    EXPECT_EQ(tx->input, "0xab");
    EXPECT_EQ(tx->additionalData, "alice");
    EXPECT_EQ(tx->multiTransactionID, 4);
    // A pending transaction has used no gas yet, so its fee text stays empty instead of reading
    // "0".
    EXPECT_TRUE(tx->totalFees.empty());
  }
  // A number, a missing value and three malformed texts all have to throw. Here, unlike in a mined
  // transfer, an unreadable value is not replaced by a default.
  for (const Json& bad : {Json{{"value", 5}}, Json::object(), Json{{"value", "abc"}},
                          Json{{"value", "-"}}, Json{{"value", "--1"}}}) {
    SCOPED_TRACE(bad.dump());
    // The error quotes the offending text. When the value is missing or not a string there is
    // nothing to quote, and the message ends right after the colon and space.
    const std::string text = bad.contains("value") && bad["value"].is_string()
                                 ? bad["value"].get<std::string>()
                                 : std::string();
    try {
      (void)toPendingTransactionDto(bad);
      ADD_FAILURE() << "read";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "invalid float: " + text);
    }
  }
  // The value is valid here, so the negative timestamp is what causes the throw.
  EXPECT_THROW((void)toPendingTransactionDto(Json{{"value", "1"}, {"timestamp", -1}}),
               std::invalid_argument);
}

TEST(TransactionRecords, MultiTransactionsAndOnRampProviders) {
  const auto multi = toMultiTransactionDto(Json{{"id", 2},
                                                {"timestamp", 9},
                                                {"fromAddress", "0xa"},
                                                {"fromAsset", "ETH"},
                                                {"fromAmount", "0x1"},
                                                {"type", 2}});
  EXPECT_EQ(multi.id, 2);
  EXPECT_EQ(multi.fromAsset, "ETH");
  EXPECT_EQ(multi.multiTxType, codecs::MultiTransactionType::MultiTransactionBridge);
  // A record without a type is taken as a send.
  EXPECT_EQ(toMultiTransactionDto(Json{{"id", 1}}).multiTxType,
            codecs::MultiTransactionType::MultiTransactionSend);

  const auto ramp = toCryptoRampDto(Json{{"name", "Ramp"}, {"siteUrl", "https://r"}, {"fees", 3}});
  EXPECT_EQ(ramp->name, "Ramp");
  EXPECT_EQ(ramp->siteUrl, "https://r");
  // A number where text is expected leaves the field empty and does not fail the record.
  EXPECT_EQ(ramp->fees, "");
}

TEST(PendingTransactionKinds, NamesEventsAndLenientParsing) {
  EXPECT_EQ(event(PendingTransactionType::RegisterENS), "transaction:RegisterENS");
  EXPECT_EQ(event(PendingTransactionType::CollectibleRemoteSelfDestruct),
            "transaction:CollectibleRemoteSelfDestruct");
  for (const auto kind :
       {PendingTransactionType::RegisterENS, PendingTransactionType::WalletTransfer,
        PendingTransactionType::CollectibleBurn}) {
    // The typed event and the plain event text must give the same name, or a listener on one would
    // miss what is emitted under the other.
    EXPECT_EQ(minedEvent(kind).name(), event(kind));
  }
  struct Case {
    const char* text;
    PendingTransactionType kind;
  };
  // The first letter must match exactly; after it, case and underscores are ignored.
  // "Wallet_transfer" and "WALLETTRANSFER" therefore both name WalletTransfer.
  for (const Case& c : {Case{"WalletTransfer", PendingTransactionType::WalletTransfer},
                        Case{"Wallet_transfer", PendingTransactionType::WalletTransfer},
                        Case{"WALLETTRANSFER", PendingTransactionType::WalletTransfer},
                        Case{"BuyStickerPack", PendingTransactionType::BuyStickerPack},
                        Case{"Collectible_Burn", PendingTransactionType::CollectibleBurn}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseEnum(c.text), c.kind);
  }
  // These mark the limits of that leniency: a lower-case first letter, an empty text, a partial
  // name and a name with one letter too many are all refused.
  for (const char* bad : {"walletTransfer", "", "Transfer", "WalletTransfers"}) {
    SCOPED_TRACE(bad);
    try {
      (void)parseEnum(bad);
      ADD_FAILURE() << "parsed";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Invalid enum value: ") + bad);
    }
  }
}

TEST(TransactionMinedArgs, TextForm) {
  TransactionMinedArgs args;
  args.data = "alice";
  args.transactionHash = "0xh";
  args.chainId = 5;
  args.success = true;
  // The text is compared whole, so field order, indentation and the comma after the last field are
  // part of the contract.
  EXPECT_EQ(toText(args),
            "TransactionMinedArgs(\n    transactionHash: 0xh,\n    chainId: 5,\n"
            "    success: true,\n    data: alice,\n    )");
}

}  // namespace
}  // namespace velkor::transaction
