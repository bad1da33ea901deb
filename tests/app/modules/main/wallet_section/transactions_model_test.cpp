/*
 * Exercises the transaction list model: how pages are merged by hash, how a pending row is
 * replaced by its mined one, and how loading placeholders come and go at the end of the list. A
 * ModelLog notes the row changes the model announces and a SignalRecorder its hasMoreChanged
 * signal, so the tests check what a view would be told as well as the resulting rows. Most tests
 * read the log after each step, because taking it also clears it for the next one.
 */
#include <gtest/gtest.h>

#include <QVariant>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/transactions/model.h"
#include "app/modules/main/wallet_section/transactions/transactions_utils.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::wallet_section::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::roleAt;
using shared_models::test::SignalRecorder;

// Goes through the real conversion, so rows look as they would in use. An empty block number makes
// the row pending; the default "0x10" makes it mined.
TransactionsItem row(const std::string& hash, const std::string& block = "0x10",
                     const std::string& value = "0x1") {
  transaction::TransactionDto tx;
  tx.id = hash;
  tx.txHash = hash;
  tx.blockNumber = block;
  tx.value = value;
  tx.chainId = 1;
  const currency::CurrencyFormatDto format{"ETH", 4, true};
  return transactions_utils::transactionToItem(tx, "ETH", 18, format, format, format);
}

// Shows the list as text, with "_" for a placeholder: rows a and b followed by one placeholder
// give "a b _ ".
std::string hashes(const TransactionsModel& model) {
  std::string out;
  for (const auto& item : model.items()) {
    out += item.getLoadingTransaction() ? "_ " : item.getTxHash() + " ";
  }
  return out;
}

// The log and the recorder are declared after the model because both attach to it while the
// fixture is being built.
class TransactionsModelTest : public ::testing::Test {
 protected:
  TransactionsModelPtr model = TransactionsModel::newModel();
  ModelLog log{*model};
  std::shared_ptr<SignalRecorder> recorder = SignalRecorder::watch(*model, {"hasMoreChanged"});
};

// With no rows the last block number is "0x0" rather than empty text, and has-more starts out
// true.
TEST_F(TransactionsModelTest, ANewModelIsEmptyAndHasMore) {
  EXPECT_EQ(model->getCount(), 0);
  EXPECT_TRUE(model->getHasMore());
  EXPECT_EQ(model->getLastTxBlockNumber(), "0x0");
}

// The steps share one model, so each page meets the rows left by the pages before it and the order
// of the table matters.
TEST_F(TransactionsModelTest, PagesMergeByHashInArrivalOrder) {
  struct Step {
    std::vector<TransactionsItem> page;
    const char* rows;
    Lines announced;
  };
  // The page that fills the empty model is announced as a reset, later ones as inserts. In the
  // last step b is known and the second d is a repeat, so only d and e are added after rows 0 to
  // 2, as "ins 3 4". An empty page announces nothing, not even a count.
  const Step steps[] = {
      // The first page keeps the first row of each hash.
      {{row("a"), row("b"), row("a"), row("c")}, "a b c ", {"reset", "count"}},
      {{}, "a b c ", {}},
      // A page of known rows changes nothing but still counts.
      {{row("c"), row("a")}, "a b c ", {"count"}},
      {{row("d"), row("b"), row("e"), row("d")}, "a b c d e ", {"ins 3 4", "count"}},
  };
  for (const auto& s : steps) {
    model->addNewTransactions(s.page);
    EXPECT_EQ(hashes(*model), s.rows);
    EXPECT_EQ(log.take(), s.announced);
  }
}

// The mined row takes the place of the pending one with the same hash, so row 0 gets a data change
// while the new q is inserted as row 1.
TEST_F(TransactionsModelTest, APendingRowGivesWayToItsMinedRow) {
  model->addNewTransactions({row("p", "")});
  // Drops the lines of the first page, so that the later comparison sees the second page alone.
  log.take();
  EXPECT_TRUE(model->items()[0].isPending());
  model->addNewTransactions({row("p", "0x20", "0x2"), row("q")});
  EXPECT_EQ(hashes(*model), "p q ");
  EXPECT_EQ(model->items()[0].getBlockNumber(), "0x20");
  EXPECT_EQ(log.take(), (Lines{"data 0", "ins 1 1", "count"}));
  // A mined row is never replaced by a pending copy.
  model->addNewTransactions({row("p", "")});
  // Still the block of the mined row; the pending copy with its empty block was ignored.
  EXPECT_EQ(model->items()[0].getBlockNumber(), "0x20");
}

TEST_F(TransactionsModelTest, PlaceholdersAreAddedAtTheEndAndCutFromTheFirst) {
  // A count of zero or less adds no rows and announces nothing.
  model->addPageSizeBuffer(0);
  model->addPageSizeBuffer(-2);
  EXPECT_TRUE(log.take().empty());
  // Likewise silent when the list holds no placeholder to cut.
  model->removePageSizeBuffer();
  EXPECT_TRUE(log.take().empty());

  model->setItems({row("a"), row("b")});
  model->addPageSizeBuffer(3);
  log.take();
  EXPECT_EQ(hashes(*model), "a b _ _ _ ");
  // The answer comes from the last row even when that is a placeholder, whose block number is
  // empty. Once the placeholders are gone it is b's "0x10" again.
  EXPECT_EQ(model->getLastTxBlockNumber(), "");
  // Rows after the first placeholder go with it.
  model->addNewTransactions({row("c")});
  // New rows go to the very end, behind the placeholders, not in front of them.
  EXPECT_EQ(hashes(*model), "a b _ _ _ c ");
  log.take();
  model->removePageSizeBuffer();
  EXPECT_EQ(hashes(*model), "a b ");
  // Placeholders in rows 2 to 4 and c in row 5 leave as one range, with both ends included.
  EXPECT_EQ(log.take(), (Lines{"rem 2 5", "count"}));
  EXPECT_EQ(model->getLastTxBlockNumber(), "0x10");
  // Each placeholder has amounts of its own.
  model->addPageSizeBuffer(2);
  EXPECT_NE(model->items()[2].getValue(), model->items()[3].getValue());
  EXPECT_EQ(model->items()[2].getTxHash(), "");
}

// Has-more is already true at the start, yet writing true again still sends the signal; the setter
// does not compare first.
TEST_F(TransactionsModelTest, HasMoreIsAnnouncedOnEveryWrite) {
  model->setHasMore(true);
  model->setHasMore(false);
  EXPECT_EQ(recorder->take(), (Lines{"hasMoreChanged", "hasMoreChanged"}));
  EXPECT_FALSE(model->getHasMore());
}

// Puts a plain row and an NFT row side by side, since some roles, such as the token id, carry a
// value of their own only for the second kind.
TEST_F(TransactionsModelTest, RolesGiveTheRowsFieldsAndNothingOutsideTheRows) {
  transaction::TransactionDto nft;
  nft.txHash = "n";
  nft.typeValue = "erc721";
  nft.tokenId = 12345;
  nft.chainId = 10;
  collectible::CollectibleDto kitty;
  kitty.name = "Kitty";
  const currency::CurrencyFormatDto format{"ETH", 4, true};
  model->setItems({row("a"), transactions_utils::transactionToNFTItem(nft, kitty, format, format)});
  // The token id is compared as text. The plain row answers "0", not an invalid value.
  EXPECT_EQ(roleAt(*model, 0, TransactionsModel::TokenID).toString(), "0");
  EXPECT_EQ(roleAt(*model, 1, TransactionsModel::TokenID).toString(), "12345");
  EXPECT_EQ(roleAt(*model, 1, TransactionsModel::NftName).toString(), "Kitty");
  EXPECT_EQ(roleAt(*model, 1, TransactionsModel::ChainId).toLongLong(), 10);
  EXPECT_TRUE(roleAt(*model, 1, TransactionsModel::IsNFT).toBool());
  EXPECT_TRUE(roleAt(*model, 0, TransactionsModel::Value).value<QObject*>() != nullptr);
  // Two rows are held, so 2 is one past the end; -1 lies before the start. Both give an invalid
  // QVariant.
  EXPECT_FALSE(roleAt(*model, 2, TransactionsModel::TxHash).isValid());
  EXPECT_FALSE(roleAt(*model, -1, TransactionsModel::TxHash).isValid());
  // Pins the role numbers to their names, so inserting or reordering a role in the enum makes this
  // fail.
  const auto names = model->roleNames();
  EXPECT_EQ(names.at(283), "value");
  EXPECT_EQ(names.at(284), "symbol");
  EXPECT_EQ(names.at(282), "loadingTransaction");
  EXPECT_EQ(names.at(268), "from");
}

}  // namespace
}  // namespace velkor::wallet_section::test
