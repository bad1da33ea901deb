/*
 * Follows the history view through a page request and its answer. A request pads the account's
 * model with placeholders, signals that loading began and passes the request to the module; a
 * result then replaces the padding with the rows whose chain is enabled. The module here records
 * requests without answering, so each test delivers the results itself by calling the view. Models
 * are kept per address, and the fetching flag of an address exists even where there is no model.
 */
#include <gtest/gtest.h>

#include <QVariant>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/transactions/transactions_utils.h"
#include "app/modules/main/wallet_section/transactions/view.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::wallet_section::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::SignalRecorder;

// The module as the view sees it: page requests are written down.
class RecordingModule : public TransactionsInterface {
 public:
  // Adds " more" to the line only when more rows are asked for, so both kinds of request can be
  // told apart in one list.
  void loadTransactions(const std::string& address, const std::string& toBlock, int limit,
                        bool loadMore) override {
    requests.push_back(address + " " + toBlock + " " + std::to_string(limit) +
                       (loadMore ? " more" : ""));
  }
  void viewDidLoad() override {}
  Lines requests;
};

// The loading signal with its arguments.
class LoadingListener : public qml::Bridged<LoadingListener> {
 public:
  static const qml::BridgedType<LoadingListener>& bridgedType() {
    using B = qml::BridgedType<LoadingListener>;
    // Describes the slot to the Qt bridge, so that signalConnect can find "on" by its signature.
    // Being static, the description is built once and shared by all listeners.
    static const B type{"LoadingListener",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("on", &LoadingListener::on, {"isLoading", "address"})},
                        {}};
    return type;
  }
  // The address comes first in the line although it is the second argument: (true, "0xa") becomes
  // "0xa loading".
  void on(bool isLoading, const std::string& address) {
    lines.push_back(address + (isLoading ? " loading" : " idle"));
  }
  Lines lines;
};

// The sender address matters for pending rows, which the view files under it, and the chain id
// decides whether a row is shown at all.
TransactionsItem row(const std::string& hash, std::int64_t chainId, const std::string& from = "0xa",
                     const std::string& block = "0x10") {
  transaction::TransactionDto tx;
  tx.txHash = hash;
  tx.chainId = chainId;
  tx.fromAddress = from;
  tx.blockNumber = block;
  const currency::CurrencyFormatDto format{"ETH", 4, true};
  return transactions_utils::transactionToItem(tx, "ETH", 18, format, format, format);
}

// Counts only loading rows, so a test can tell the padding from real transactions in the same
// model.
int placeholders(const TransactionsModel& model) {
  int n = 0;
  for (const auto& item : model.items()) n += item.getLoadingTransaction() ? 1 : 0;
  return n;
}

class TransactionsViewTest : public ::testing::Test {
 protected:
  // Enables chains 1 and 10, which makes chain 56 the disabled one in these tests. The direct
  // connection runs the slot inside the emitting call, so the lines can be read at once without an
  // event loop.
  void SetUp() override {
    view->setEnabledChainIds({1, 10});
    qml::signalConnect(*view, "loadingTrxHistoryChanged(bool,QString)", *listener,
                       "on(bool,QString)", qml::ConnectionType::Direct);
  }
  // Declared before view, which is built from it and destroyed ahead of it.
  RecordingModule module;
  std::shared_ptr<TransactionsView> view = TransactionsView::newView(module);
  std::shared_ptr<LoadingListener> listener = qml::makeBridged<LoadingListener>();
  std::shared_ptr<SignalRecorder> recorder =
      SignalRecorder::watch(*view, {"modelChanged", "isNonArchivalNodeChanged"});
};

TEST_F(TransactionsViewTest, PageRequestsPadTheListAccordingToWhatItHolds) {
  // Without a model: no padding, no signal, the request still goes out.
  view->loadTransactionsForAccount("0xnew", "0x0", 20, false);
  EXPECT_EQ(view->modelOf("0xnew"), nullptr);
  EXPECT_TRUE(listener->lines.empty());

  view->setModel("0xa");
  view->loadTransactionsForAccount("0xa", "0x0", 20, false);
  // A limit of 20 on an empty model ends in 40 placeholders; further down, a model with two rows
  // and a limit of 5 gets just 5.
  EXPECT_EQ(placeholders(*view->modelOf("0xa")), 40);
  EXPECT_TRUE(view->isHistoryFetched("anything"));
  EXPECT_EQ(listener->lines, (Lines{"0xa loading"}));

  // h3 is on chain 56 and is dropped. The 40 placeholders make way for h1 and h2, and two new ones
  // follow, which leaves four rows.
  view->setTrxHistoryResult({row("h1", 1), row("h2", 10), row("h3", 56)}, "0xa", true);
  // Fetch more while fetching: as many placeholders as rows kept.
  EXPECT_EQ(placeholders(*view->modelOf("0xa")), 2);
  // Takes the two placeholders away, leaves the two real rows and sets has-more to false.
  view->setHistoryFetchState("0xa", true, false);
  EXPECT_EQ(view->modelOf("0xa")->getCount(), 2);
  EXPECT_FALSE(view->modelOf("0xa")->getHasMore());

  view->loadTransactionsForAccount("0xa", "0x10", 5, true);
  EXPECT_EQ(placeholders(*view->modelOf("0xa")), 5);
  // The request for 0xnew is in the list too, although that address has no model.
  EXPECT_EQ(module.requests, (Lines{"0xnew 0x0 20", "0xa 0x0 20", "0xa 0x10 5 more"}));
}

// The chain filter applies both to fetched pages and to pending transactions.
TEST_F(TransactionsViewTest, RowsOfDisabledChainsNeverShow) {
  view->setModel("0xa");
  view->loadTransactionsForAccount("0xa", "0x0", 3, true);
  view->setTrxHistoryResult({row("h", 56)}, "0xa", true);
  // No row was kept, so the number of new placeholders is zero as well and the model ends up
  // empty.
  EXPECT_EQ(view->modelOf("0xa")->getCount(), 0);

  // Each row goes to the model of its sender address. p1 gets a model for 0xb without setModel
  // being called, while p2 is on chain 56 and no model is made for 0xc.
  view->setPendingTx({row("p1", 1, "0xb", ""), row("p2", 56, "0xc", "")});
  ASSERT_NE(view->modelOf("0xb"), nullptr);
  EXPECT_EQ(view->modelOf("0xb")->getCount(), 1);
  EXPECT_EQ(view->modelOf("0xc"), nullptr);
  // The selection stays.
  EXPECT_EQ(&view->selectedModel(), view->modelOf("0xa"));
}

TEST_F(TransactionsViewTest, FetchingFlagsOfSeveralAccounts) {
  // An address the view has never heard of counts as being fetched, not as idle.
  EXPECT_TRUE(view->isFetchingHistory("0xunknown"));
  view->setModel("0xa");
  view->modelOf("0xa")->setHasMore(false);
  view->setHistoryFetchStateForAccounts({"0xa", "0xb"}, true);
  // Starting a fetch without the has-more argument leaves the false written just before in place.
  EXPECT_FALSE(view->modelOf("0xa")->getHasMore());
  // An empty model is padded with 20 rows here, since this call carries no page limit.
  EXPECT_EQ(placeholders(*view->modelOf("0xa")), 20);
  // 0xb has no model, yet its flag is kept and can be asked for.
  EXPECT_TRUE(view->isFetchingHistory("0xb"));
  view->setHistoryFetchStateForAccounts({"0xa", "0xb"}, false, false);
  EXPECT_FALSE(view->isFetchingHistory("0xb"));
  EXPECT_EQ(view->modelOf("0xa")->getCount(), 0);
  // The signal goes out for each address in the order given, including 0xb, which has nothing to
  // pad.
  EXPECT_EQ(listener->lines, (Lines{"0xa loading", "0xb loading", "0xa idle", "0xb idle"}));
}

TEST_F(TransactionsViewTest, SelectionAndPreparedLists) {
  // Empties the recorder, so that anything sent during the set-up does not count.
  recorder->take();
  view->setModel("0xa");
  TransactionsModel* first = &view->selectedModel();
  view->setModel("0xa");
  // Selecting the same address again keeps its model, and with it the rows, but modelChanged is
  // sent a second time.
  EXPECT_EQ(&view->selectedModel(), first);
  EXPECT_EQ(recorder->take(), (Lines{"modelChanged", "modelChanged"}));

  EXPECT_FALSE(view->getTransactions().isValid());
  // Preparing an address without a model neither creates one nor makes a list available.
  view->prepareTransactionsForAddress("0xnever");
  EXPECT_FALSE(view->getTransactions().isValid());
  EXPECT_EQ(view->modelOf("0xnever"), nullptr);
  view->prepareTransactionsForAddress("0xa");
  EXPECT_TRUE(view->getTransactions().isValid());

  view->setIsNonArchivalNode(true);
  // Writing the same value again still sends the signal.
  view->setIsNonArchivalNode(true);
  EXPECT_EQ(recorder->take(), (Lines{"isNonArchivalNodeChanged", "isNonArchivalNodeChanged"}));
  EXPECT_TRUE(view->isNonArchivalNode());

  view->setTrxHistoryResult({row("h", 1)}, "0xa", false);
  // Empties the model but keeps it, as the pointer is still used on the next line.
  view->resetTrxHistory();
  EXPECT_EQ(view->modelOf("0xa")->getCount(), 0);
  view->dispose();
}

}  // namespace
}  // namespace velkor::wallet_section::test
