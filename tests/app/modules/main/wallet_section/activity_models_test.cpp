/*
 * Checks the entries and list models behind the activity page with hand-made data and no backend.
 * Small builders turn a transfer, a record and a pair of in and out amounts into an entry, whose
 * side, symbol and texts must follow from the selected accounts. The models then take pages of
 * entries or addresses, and recorders compare the announced row changes and flags with the
 * expected ones. Taking from a recorder empties it, so a step sees just the signals since the last
 * take.
 */
#include <gtest/gtest.h>

#include <QVariant>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/activity/model.h"
#include "app/modules/main/wallet_section/activity/recipients_model.h"
#include "app/modules/main/wallet_section/transactions/transactions_utils.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::wallet_section::test {
namespace {

using Lines = std::vector<std::string>;
using Payload = codecs::ActivityPayloadType;
using shared_models::test::ModelLog;
using shared_models::test::roleAt;
using shared_models::test::SignalRecorder;

// Builds a transfer from 0xaaaa on chain 10. The type picks the conversion: "erc721" becomes an
// NFT item, anything else a token item with symbol DAI and 18 decimals. The sender is fixed, so a
// test picks the side through the recipient and the selected accounts.
std::shared_ptr<const TransactionsItem> transfer(const std::string& to, std::uint64_t tokenId = 0,
                                                 const std::string& type = "erc20") {
  transaction::TransactionDto tx;
  tx.txHash = "0xh";
  tx.fromAddress = "0xaaaa";
  tx.to = to;
  tx.chainId = 10;
  tx.typeValue = type;
  tx.tokenId = tokenId;
  const currency::CurrencyFormatDto format{"ETH", 4, true};
  if (type == "erc721") {
    return std::make_shared<const TransactionsItem>(
        transactions_utils::transactionToNFTItem(tx, {}, format, format));
  }
  return std::make_shared<const TransactionsItem>(
      transactions_utils::transactionToItem(tx, "DAI", 18, format, format, format));
}

// Sets the two fields the tests vary and leaves the rest of the record at its defaults.
ActivityEntry::Record record(Payload payload,
                             codecs::ActivityDuduve duduve = codecs::ActivityDuduve::Complete) {
  ActivityEntry::Record r;
  r.payloadType = payload;
  r.activityDuduve = duduve;
  return r;
}

// The two sides differ in amount and symbol, 2.5 IN against 1.5 OUT, so reading the wrong side
// fails a test. The last two pairs hold the same amounts exactly: 25 with one decimal is 2.5, 15
// with one decimal is 1.5.
const ExtraData kExtra{2.5, 1.5, "IN", "OUT", {25, 1}, {15, 1}};

// The recipient alone decides: if it is among the selected accounts, in whatever letter case, the
// transfer is received (1) and shows the in side. Otherwise it is sent (0) and shows the out side.
// A transfer between two own accounts therefore reads as received, and one with no account
// selected as sent.
TEST(ActivityEntryTest, TransfersTakeTheirSideFromTheSelectedAccounts) {
  struct Case {
    const char* name;
    std::string to;
    std::vector<std::string> addresses;
    int txType;
    const char* symbol;
    double value;
  };
  const Case cases[] = {
      {.name = "received, other letter case",
       .to = "0xABCD",
       .addresses = {"0xffff", "0xabcd"},
       .txType = 1,
       .symbol = "IN",
       .value = 2.5},
      {.name = "no selection",
       .to = "0xabcd",
       .addresses = {},
       .txType = 0,
       .symbol = "OUT",
       .value = 1.5},
      {.name = "sent elsewhere",
       .to = "0x1234",
       .addresses = {"0xaaaa"},
       .txType = 0,
       .symbol = "OUT",
       .value = 1.5},
      {.name = "between own accounts",
       .to = "0xbbbb",
       .addresses = {"0xaaaa", "0xbbbb"},
       .txType = 1,
       .symbol = "IN",
       .value = 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entry = ActivityEntry::newTransactionActivityEntry(
        transfer(c.to), record(Payload::SimpleTransaction), c.addresses, kExtra);
    EXPECT_EQ(entry->getTxType(), c.txType);
    EXPECT_EQ(entry->getSymbol(), c.symbol);
    EXPECT_EQ(entry->getValue(), c.value);
    // The from and to amounts belong to multi-transactions, so a transfer answers 0 here although
    // kExtra carries both amounts.
    EXPECT_EQ(entry->getFromAmount(), 0.0);
    EXPECT_EQ(entry->getToAmount(), 0.0);
    EXPECT_FALSE(entry->isMultiTransaction());
    EXPECT_FALSE(entry->isPendingTransaction());
    EXPECT_EQ(entry->getChainId(), 10);
  }
  const auto pending = ActivityEntry::newTransactionActivityEntry(
      transfer("0x1"), record(Payload::PendingTransaction, codecs::ActivityDuduve::Pending), {},
      kExtra);
  EXPECT_TRUE(pending->isPendingTransaction());
  EXPECT_EQ(pending->getDuduve(), 1);
  const auto nft = ActivityEntry::newTransactionActivityEntry(
      transfer("0x1", 0, "erc721"), record(Payload::SimpleTransaction), {}, kExtra);
  EXPECT_TRUE(nft->getIsNFT());
  // Zero is a real token id, so it is printed as "0" and not left empty.
  EXPECT_EQ(nft->getTokenID(), "0");
}

TEST(ActivityEntryTest, AMultiTransactionAnswersTheTransferGettersWithDefaults) {
  ActivityEntry::MultiTransaction multi;
  multi.fromAddress = "0xfrom";
  multi.toAddress = "0xto";
  multi.timestamp = 1700000000;
  const auto entry = ActivityEntry::newMultiTransactionActivityEntry(
      multi, record(Payload::MultiTransaction, codecs::ActivityDuduve::Finalized), kExtra);
  EXPECT_TRUE(entry->isMultiTransaction());
  EXPECT_FALSE(entry->isPendingTransaction());
  EXPECT_EQ(entry->getTxType(), 0);
  EXPECT_EQ(entry->getChainId(), 0);
  EXPECT_FALSE(entry->getIsNFT());
  EXPECT_EQ(entry->getSymbol(), "");
  EXPECT_EQ(entry->getTxHash(), "");
  EXPECT_EQ(entry->getValue(), 0.0);
  EXPECT_EQ(entry->getTotalFees().intVal(), 0);
  // What leaves is the from amount, so it takes the out side (1.5), and what arrives takes the in
  // side (2.5).
  EXPECT_EQ(entry->getFromAmount(), 1.5);
  EXPECT_EQ(entry->getToAmount(), 2.5);
  EXPECT_EQ(entry->getSender(), "0xfrom");
  EXPECT_EQ(entry->getRecipient(), "0xto");
  EXPECT_EQ(entry->getTimestamp(), 1700000000);
  EXPECT_EQ(entry->getDuduve(), 3);
}

// The screens print the exact texts; the doubles beside them lose digits.
TEST(ActivityEntryTest, AmountsTravelAsExactTextBesideTheirDoubles) {
  ExtraData extra;
  extra.inSymbol = "VLK";
  extra.outSymbol = "VLK";
  // 1.23456789012345678 (18 significant digits) and 2^53 + 1 base units.
  extra.exactInAmount = wallet_account::TokenAmount{codecs::UInt256("123456789012345678"), 17};
  // With 0 decimals the text is the number itself. It is the first whole number a double cannot
  // hold, so the conversion below has to round it.
  extra.exactOutAmount = wallet_account::TokenAmount{codecs::UInt256("9007199254740993"), 0};
  extra.inAmount = wallet_account::toDouble(extra.exactInAmount);
  extra.outAmount = wallet_account::toDouble(extra.exactOutAmount);
  // Guards the premise of the test: if the double kept the value, texts made from it would pass
  // the checks below as well.
  ASSERT_NE(wallet_account::parseTokenAmount(std::to_string(extra.outAmount)).value(),
            extra.exactOutAmount);

  const auto received = ActivityEntry::newTransactionActivityEntry(
      transfer("0xabcd"), record(Payload::SimpleTransaction), {"0xabcd"}, extra);
  EXPECT_EQ(received->getValueText(), "1.23456789012345678");
  EXPECT_EQ(received->getInAmountText(), "1.23456789012345678");
  EXPECT_EQ(received->getOutAmountText(), "9007199254740993");
  // A text that does not apply to the kind of entry is empty, not "0".
  EXPECT_EQ(received->getFromAmountText(), "");
  const auto sent = ActivityEntry::newTransactionActivityEntry(
      transfer("0x1234"), record(Payload::SimpleTransaction), {"0xabcd"}, extra);
  EXPECT_EQ(sent->getValueText(), "9007199254740993");

  ActivityEntry::MultiTransaction multi;
  const auto swap = ActivityEntry::newMultiTransactionActivityEntry(
      multi, record(Payload::MultiTransaction), extra);
  EXPECT_EQ(swap->getFromAmountText(), "9007199254740993");
  EXPECT_EQ(swap->getToAmountText(), "1.23456789012345678");
  EXPECT_EQ(swap->getValueText(), "");
}

// The entries are all alike, because the model tests look at counts and positions, not at
// contents.
std::vector<ActivityEntryPtr> page(int n) {
  std::vector<ActivityEntryPtr> entries;
  for (int i = 0; i < n; ++i) {
    entries.push_back(ActivityEntry::newTransactionActivityEntry(
        transfer("0x1"), record(Payload::SimpleTransaction), {}, kExtra));
  }
  return entries;
}

TEST(ActivityModelTest, PagesReplaceAtZeroAppendAtTheCountAndStalePagesAreDropped) {
  auto model = ActivityModel::newModel();
  EXPECT_TRUE(model->getHasMore());
  ModelLog log{*model};
  auto flags = SignalRecorder::watch(*model, {"hasMoreChanged"});
  struct Step {
    int size;
    int offset;
    bool hasMore;
    int count;
    Lines announced;
    Lines flagged;
  };
  // Ten entries at 0 reset the list, and ten at 10 become rows 10 to 19. Three at 5 fit neither
  // place and change nothing, their hasMore included. An empty page at 20 inserts no row but still
  // announces the count. The first step keeps hasMore at true and yet signals it: the signal
  // follows an accepted page, not a changed value.
  const Step steps[] = {
      {.size = 10,
       .offset = 0,
       .hasMore = true,
       .count = 10,
       .announced = {"reset", "count"},
       .flagged = {"hasMoreChanged"}},
      {.size = 10,
       .offset = 10,
       .hasMore = false,
       .count = 20,
       .announced = {"ins 10 19", "count"},
       .flagged = {"hasMoreChanged"}},
      {.size = 3,
       .offset = 5,
       .hasMore = true,
       .count = 20,
       .announced = {},
       .flagged = {}},  // stale
      {.size = 0,
       .offset = 20,
       .hasMore = true,
       .count = 20,
       .announced = {"count"},
       .flagged = {"hasMoreChanged"}},  // empty continuation
      {.size = 0,
       .offset = 0,
       .hasMore = false,
       .count = 0,
       .announced = {"reset", "count"},
       .flagged = {"hasMoreChanged"}},
  };
  for (const auto& s : steps) {
    model->setEntries(page(s.size), s.offset, s.hasMore);
    EXPECT_EQ(model->getCount(), s.count);
    EXPECT_EQ(log.take(), s.announced);
    EXPECT_EQ(flags->take(), s.flagged);
  }
  EXPECT_FALSE(model->getHasMore());
  model->setEntries(page(1), 0, true);
  EXPECT_TRUE(roleAt(*model, 0, ActivityModel::ActivityEntryRole).value<QObject*>() != nullptr);
  // Row 1 is past the end of a list of one, so the role answers an invalid QVariant.
  EXPECT_FALSE(roleAt(*model, 1, ActivityModel::ActivityEntryRole).isValid());
}

// A page that could not show all its records still moves the list on by
// all of them: the next page continues where the backend's numbering does.
TEST(ActivityModelTest, PagesContinueAfterTheRecordsAPageCouldNotShow) {
  auto model = ActivityModel::newModel();
  ModelLog log{*model};
  // The last argument is the number of records the backend's page held. Nine of ten could be
  // shown, so the count is 9 while the next page starts at 10.
  model->setEntries(page(9), 0, true, 10);
  EXPECT_EQ(model->getCount(), 9);
  EXPECT_EQ(model->nextOffset(), 10);
  model->setEntries(page(10), 9, true, 10);  // stale: the backend's 9 is shown already
  EXPECT_EQ(model->getCount(), 9);
  // Offset 10 matches the next offset, not the 9 rows shown. The new rows go in at 9 to 18, and
  // the next offset becomes 10 + 10 = 20.
  model->setEntries(page(10), 10, false, 10);
  EXPECT_EQ(model->getCount(), 19);
  EXPECT_EQ(model->nextOffset(), 20);
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "ins 9 18", "count"}));
  // Without the last argument a page counts its own entries, here 2.
  model->setEntries(page(2), 0, true);
  EXPECT_EQ(model->nextOffset(), 2);
}

TEST(RecipientsModelTest, StartsWithoutMoreAndPagesLikeTheActivity) {
  auto model = RecipientsModel::newRecipientsModel();
  EXPECT_FALSE(model->getHasMore());
  ModelLog log{*model};
  model->addAddresses({"0x1", "0x2"}, 0, true);
  // With two addresses held, offset 1 is neither the start nor the end, so this page is dropped.
  // The same address at offset 2 is then taken as row 2.
  model->addAddresses({"0x3"}, 1, false);
  EXPECT_EQ(model->addresses(), (std::vector<std::string>{"0x1", "0x2"}));
  model->addAddresses({"0x3"}, 2, false);
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "ins 2 2", "count"}));
  EXPECT_FALSE(model->getHasMore());
  EXPECT_EQ(roleAt(*model, 2, RecipientsModel::Address).toString(), "0x3");
  EXPECT_FALSE(roleAt(*model, 2, RecipientsModel::HasName).toBool());
  // A valid false tells "has no name" apart from a role or row the model does not know.
  EXPECT_TRUE(roleAt(*model, 2, RecipientsModel::HasName).isValid());
}

}  // namespace
}  // namespace velkor::wallet_section::test
