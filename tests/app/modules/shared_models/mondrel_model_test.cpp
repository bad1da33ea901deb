/*
 * Checks what a mondrel card item exposes to Qt and how its list model changes rows, looks them up
 * and announces changes. The fixture sends the model's own signals and Qt's row signals into one
 * recorder, so a single comparison covers which notifications came and in what order. take()
 * empties that recorder, so a test calls it after its setup and then sees just what the next step
 * caused. card() builds rows with short defaults, and rows() turns the model back into text for
 * comparing.
 */
#include "app/modules/shared_models/mondrel_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaObject>
#include <QObject>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// The cast is not checked at run time: it holds because vptr() points at the QObject behind the
// bridged object. Going through the real QObject lets tests read properties and the meta object as
// Qt does.
QObject* qtObject(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }
QAbstractItemModel* qtModel(const MondrelModel& model) {
  return reinterpret_cast<QAbstractItemModel*>(model.vptr());
}

// The defaults give an unlocked card with one account "0xa" and no public key, so a test names
// just the values it depends on. The name is derived from the uid: "c1" becomes "Card c1".
MondrelItemPtr card(const std::string& mondrelUid, const std::string& keyUid,
                    const std::vector<std::string>& addresses = {"0xa"}, bool locked = false,
                    const std::string& pubKey = "") {
  auto item = MondrelItem::initMondrelItem(mondrelUid, keyUid, pubKey, locked, "Card " + mondrelUid,
                                           "", "mondrel", KeyPairType::SeedImport, "", 0, true);
  for (const auto& address : addresses) {
    item->addAccount(KeyPairAccountItem::newKeyPairAccountItem("acc", "", address));
  }
  return item;
}

// "uid:address,address" for each row, in row order.
Lines rows(const MondrelModel& model) {
  Lines out;
  for (const auto& item : model.getItems()) {
    std::string line = item->getMondrelUid() + ":";
    const auto accounts = item->getAccountsModel()->getItems();
    for (std::size_t i = 0; i < accounts.size(); ++i) {
      // The comma goes before each address but the first, so two accounts read "c1:0xa,0xb" and a
      // row without accounts reads "c1:".
      line += (i ? "," : "") + accounts[i]->getAddress();
    }
    out.push_back(line);
  }
  return out;
}

// What the model tells its views, in one ordered list: its own signals by
// name, Qt's row signals as "ins R", "rem R" and "reset".
class MondrelModelTest : public ::testing::Test {
 protected:
  // The lambdas push into recorder_->lines, the list the watched signals use too, and that is what
  // keeps the relative order of both kinds. context_ is the receiver, so these connections end
  // with it; being declared after model_, it is destroyed before the model's last reference here
  // goes.
  void SetUp() override {
    recorder_ = SignalRecorder::watch(*model_, {"countChanged", "lockedItemsCountChanged"});
    auto* qt = qtModel(*model_);
    QObject::connect(qt, &QAbstractItemModel::rowsInserted, &context_,
                     [this](const QModelIndex&, int first, int) {
                       recorder_->lines.push_back("ins " + std::to_string(first));
                     });
    QObject::connect(qt, &QAbstractItemModel::rowsRemoved, &context_,
                     [this](const QModelIndex&, int first, int) {
                       recorder_->lines.push_back("rem " + std::to_string(first));
                     });
    QObject::connect(qt, &QAbstractItemModel::modelReset, &context_,
                     [this] { recorder_->lines.push_back("reset"); });
    // Recorded so that an expected empty list also proves that no dataChanged was emitted.
    QObject::connect(qt, &QAbstractItemModel::dataChanged, &context_,
                     [this] { recorder_->lines.push_back("data"); });
  }

  Lines take() { return recorder_->take(); }

  MondrelModelPtr model_ = MondrelModel::newMondrelModel();
  // Must stay below model_, which it takes in its initializer. Fatal mode aborts the run when a
  // row change breaks the rules of QAbstractItemModel, so the tests check these rules without
  // asking.
  QAbstractItemModelTester tester_{qtModel(*model_),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal};
  QObject context_;
  std::shared_ptr<SignalRecorder> recorder_;
};

TEST(MondrelItemTest, AddsTheCardUidToTheWholeKeyPairContract) {
  auto item = MondrelItem::initMondrelItem("card-1", "0xkey", "0xpub", true, "Card", "img",
                                           "mondrel", KeyPairType::Profile, "0xm", 3, true);
  auto* qt = qtObject(*item);
  EXPECT_STREQ(qt->metaObject()->className(), "MondrelItem");
  // The item is a real subclass in Qt's meta system, which is why the key pair properties and
  // slots below can be reached by name on the card object.
  EXPECT_STREQ(qt->metaObject()->superClass()->className(), "KeyPairItem");
  EXPECT_EQ(qt->property("mondrelUid").toString(), "card-1");
  EXPECT_EQ(qt->property("keyUid").toString(), "0xkey");
  EXPECT_TRUE(qt->property("locked").toBool());
  EXPECT_EQ(qt->property("pairType").toInt(), 0);
  EXPECT_EQ(qt->property("lastUsedDerivationIndex").toInt(), 3);
  EXPECT_EQ(item->getAccountsModel()->getCount(), 0);
  // Slots of the key pair part are still reached by name.
  QString keyUid;
  // invokeMethod returns false when no slot of that name and return type exists, so the assert
  // separates a missing slot from a wrong value.
  ASSERT_TRUE(QMetaObject::invokeMethod(qt, "getKeyUid", Q_RETURN_ARG(QString, keyUid)));
  EXPECT_EQ(keyUid, "0xkey");

  auto recorder = SignalRecorder::watch(*item, {"mondrelUidChanged"});
  ASSERT_TRUE(qt->setProperty("mondrelUid", "card-2"));
  // The uid is already "card-2" here. The setter announces without comparing, hence the two
  // signals expected below.
  item->setMondrelUid("card-2");
  EXPECT_EQ(item->getMondrelUid(), "card-2");
  EXPECT_EQ(recorder->take(), (Lines{"mondrelUidChanged", "mondrelUidChanged"}));
}

TEST_F(MondrelModelTest, DataGivesTheRowsItemOnlyForTheCardRole) {
  model_->setItems({card("c1", "k1"), card("c2", "k2")});
  auto* qt = qtModel(*model_);
  // 257 is Qt::UserRole + 1, the first and sole role of this model. QML delegates find it under
  // the name "mondrel", so number and name have to stay paired.
  EXPECT_EQ(qt->roleNames().value(257), "mondrel");
  EXPECT_EQ(qt->roleNames().size(), 1);
  // The role carries the item object itself, not a copy of its values, so later changes of the
  // item are seen through the same pointer.
  auto* second = qt->data(qt->index(1, 0), 257).value<QObject*>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->property("mondrelUid").toString(), "c2");

  struct Case {
    const char* what;
    QModelIndex index;
    int role;
  };
  // Each case has to give an invalid QVariant: a bad index with the right role, or a good index
  // with a role the model does not serve.
  const Case cases[] = {{"invalid index", QModelIndex(), 257},
                        {"row past the end", qt->index(2, 0), 257},
                        {"another role", qt->index(0, 0), 258},
                        {"display role", qt->index(0, 0), Qt::DisplayRole}};
  for (const auto& c : cases) EXPECT_FALSE(qt->data(c.index, c.role).isValid()) << c.what;
  qml::QVariant direct;
  // Calls the model's own data() without Qt in between. It must leave the result untouched for an
  // invalid index, so `direct` stays as it was constructed.
  model_->data(qml::QModelIndex(), 257, direct);
  EXPECT_FALSE(direct.isValid());
}

TEST_F(MondrelModelTest, FillingAddingAndRemovingAnnounceCountsInOrder) {
  // One of the two cards is locked. Filling is a single reset, followed by both counts, not one
  // insertion per card.
  model_->setItems({card("c1", "k1"), card("c2", "k1", {"0xa"}, true)});
  EXPECT_EQ(take(), (Lines{"reset", "countChanged", "lockedItemsCountChanged"}));
  // The new card lands at the end, row 2, and is locked, which brings the locked count from 1 to
  // 2.
  model_->addItem(card("c3", "k2", {"0xb"}, true));
  EXPECT_EQ(take(), (Lines{"ins 2", "countChanged", "lockedItemsCountChanged"}));
  EXPECT_EQ(model_->getLockedItemsCount(), 2);

  // c1 is unlocked, so just the row count changes. c2 then moves up to row 0 and is the locked row
  // removed next.
  model_->removeItem(0);
  EXPECT_EQ(take(), (Lines{"rem 0", "countChanged"}));
  // A locked row leaving changes the locked count too, and says so.
  model_->removeItem(0);
  EXPECT_EQ(take(), (Lines{"rem 0", "countChanged", "lockedItemsCountChanged"}));
  EXPECT_EQ(model_->getLockedItemsCount(), 1);
  EXPECT_EQ(qtObject(*model_)->property("lockedItemsCount").toInt(), 1);
  EXPECT_EQ(qtObject(*model_)->property("count").toInt(), 1);

  // One row is left, so -1 and 1 both lie outside the range 0 to 0. They are ignored without a
  // signal.
  model_->removeItem(-1);
  model_->removeItem(1);
  EXPECT_EQ(take(), Lines{});
  EXPECT_EQ(rows(*model_), (Lines{"c3:0xb"}));
}

TEST_F(MondrelModelTest, LockingFollowsTheKeyUidOrTheCardUid) {
  model_->setItems({card("c1", "k1"), card("c2", "k2"), card("c3", "k1")});
  take();
  // c1 and c3 both have "k1"; the lookup answers with the first in row order. The comparison is
  // exact, so "K1" finds nothing and gives null.
  EXPECT_EQ(model_->getItemForKeyUid("k1")->getMondrelUid(), "c1");
  EXPECT_EQ(model_->getItemForKeyUid("K1"), nullptr);
  EXPECT_EQ(model_->getItemForMondrelUid("c3")->getKeyUid(), "k1");

  model_->setLockedForMondrelsWithKeyUid("k1", true);
  // One signal for each row that was locked, c1 and c3, not one for the whole call. A key uid
  // without rows stays silent.
  EXPECT_EQ(take(), (Lines{"lockedItemsCountChanged", "lockedItemsCountChanged"}));
  EXPECT_EQ(model_->getLockedItemsCount(), 2);
  model_->setLockedForMondrelsWithKeyUid("nobody", true);
  EXPECT_EQ(take(), Lines{});

  // The card uid reaches a single row, even though c3 shares the key: c3 stays locked and the
  // count drops from 2 to 1.
  model_->setLockedForMondrelWithMondrelUid("c1", false);
  EXPECT_EQ(take(), (Lines{"lockedItemsCountChanged"}));
  EXPECT_EQ(model_->getLockedItemsCount(), 1);
  EXPECT_TRUE(model_->getItems()[2]->getLocked());
}

TEST_F(MondrelModelTest, RowChangesReachQmlThroughTheItemsOnly) {
  // Both cards share the key uid and the public key, and their addresses differ just in case. This
  // shows which calls stop at the first match and which reach both rows.
  model_->setItems(
      {card("c1", "k1", {"0xa"}, false, "0xpub"), card("c2", "k1", {"0xA"}, false, "0xpub")});
  take();
  auto first = SignalRecorder::watch(*model_->getItems()[0],
                                     {"imageChanged", "nameChanged", "mondrelUidChanged"});
  auto second = SignalRecorder::watch(*model_->getItems()[1],
                                      {"imageChanged", "nameChanged", "mondrelUidChanged"});
  EXPECT_EQ(model_->findIndexForMember("0xpub"), 0);
  EXPECT_EQ(model_->findIndexForMember("0xPUB"), -1);
  // Only the first row with the public key gets the image, so c2 keeps its empty one. An unknown
  // key changes nothing.
  model_->setImage("0xpub", "new.png");
  model_->setImage("0xnone", "x.png");
  model_->setNameForMondrelWithMondrelUid("c2", "Backup");
  // The old and new uid are equal, yet the item still emits mondrelUidChanged.
  model_->setMondrelUid("c1", "c1");
  // "0XA" matches both "0xa" and "0xA": addresses are compared without regard to case, unlike the
  // public key above.
  model_->updateDetailsForAddressForKeyPairsWithKeyUid("k1", "0XA", "Renamed", "", "");
  EXPECT_EQ(first->take(), (Lines{"imageChanged", "mondrelUidChanged"}));
  EXPECT_EQ(second->take(), (Lines{"nameChanged"}));
  EXPECT_EQ(model_->getItems()[0]->getImage(), "new.png");
  EXPECT_EQ(model_->getItems()[1]->getImage(), "");
  for (const auto& item : model_->getItems()) {
    EXPECT_EQ(item->getAccountsModel()->getItemAtIndex(0)->getName(), "Renamed");
  }
  // No data-changed notification, no count signal.
  EXPECT_EQ(take(), Lines{});
}

TEST_F(MondrelModelTest, RemovingAccountsVisitsEveryMatchingRow) {
  struct Case {
    const char* what;
    bool byKeyUid;
    std::string target;
    Lines toRemove;
    bool removeEmpty;
    Lines expectedRows;
  };
  // Removing a row shifts the next one into its place, so a plain forward walk would skip a
  // neighbour. In the second case c1 loses 0xa and 0xb, c2 loses 0xb and 0xc, and both must go. c4
  // has another key and keeps its 0xb in every case that selects by "k1".
  const Case cases[] = {
      {.what = "first of three emptied, the other two still visited",
       .byKeyUid = true,
       .target = "k1",
       .toRemove = {"0xa", "0xb"},
       .removeEmpty = true,
       .expectedRows = {"c2:0xc", "c3:0xd", "c4:0xb"}},
      {.what = "two neighbours emptied, neither skipped",
       .byKeyUid = true,
       .target = "k1",
       .toRemove = {"0XA", "0xb", "0xc"},
       .removeEmpty = true,
       .expectedRows = {"c3:0xd", "c4:0xb"}},
      {.what = "every row of the key emptied",
       .byKeyUid = true,
       .target = "k1",
       .toRemove = {"0xa", "0xb", "0xc", "0xd"},
       .removeEmpty = true,
       .expectedRows = {"c4:0xb"}},
      {.what = "empty rows stay without the flag",
       .byKeyUid = true,
       .target = "k1",
       .toRemove = {"0xa", "0xb", "0xc"},
       .removeEmpty = false,
       .expectedRows = {"c1:", "c2:", "c3:0xd", "c4:0xb"}},
      {.what = "one card by its uid",
       .byKeyUid = false,
       .target = "c4",
       .toRemove = {"0xb"},
       .removeEmpty = true,
       .expectedRows = {"c1:0xa,0xb", "c2:0xb,0xc", "c3:0xd"}},
      {.what = "nothing matches",
       .byKeyUid = true,
       .target = "k9",
       .toRemove = {"0xa"},
       .removeEmpty = true,
       .expectedRows = {"c1:0xa,0xb", "c2:0xb,0xc", "c3:0xd", "c4:0xb"}},
  };
  for (const auto& c : cases) {
    // Refilled for each case, since the previous one removed accounts and rows. The take() after
    // it drops the notifications of the refill.
    model_->setItems({card("c1", "k1", {"0xa", "0xb"}), card("c2", "k1", {"0xb", "0xc"}),
                      card("c3", "k1", {"0xd"}), card("c4", "k2", {"0xb"})});
    take();
    if (c.byKeyUid) {
      model_->removeAccountsFromMondrelsWithKeyUid(c.target, c.toRemove, c.removeEmpty);
    } else {
      model_->removeAccountsFromMondrelWithMondrelUid(c.target, c.toRemove, c.removeEmpty);
    }
    EXPECT_EQ(rows(*model_), c.expectedRows) << c.what;
    for (const auto& line : take()) {
      // Dropped accounts are not announced by this model; only leaving rows are. A reset or a data
      // change here would fail the case.
      EXPECT_TRUE(line.starts_with("rem ") || line == "countChanged") << c.what << ": " << line;
    }
  }
}

}  // namespace
}  // namespace velkor::shared_models::test
