// The derived-address item and list as the dialog's screens see them: every
// setter announces, loaded rows gather at the top in arrival order, and the
// model keeps Qt's rules while rows move.
#include "app/modules/main/wallet_section/add_account/derived_address_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QObject>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/add_account/derived_address_item.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::add_account::test {
namespace {

using shared_models::test::ModelLog;
using shared_models::test::SignalRecorder;
using Lines = std::vector<std::string>;

// Serves both as the set of signals to watch and as the expected result, so the order here must be
// the order in which setItem emits.
const Lines kItemSignals{"orderChanged", "addressChanged",        "publicKeyChanged",
                         "pathChanged",  "alreadyCreatedChanged", "hasActivityChanged",
                         "loadedChanged"};

// Derives the other fields from the arguments so that tests can tell rows apart: row(2, "0xC") has
// public key "0x040xC" and a path ending in /2, and is the only order marked as already created.
// Activity starts false.
DerivedAddressItemPtr row(std::int64_t order, const std::string& address, bool loaded = false) {
  return DerivedAddressItem::newDerivedAddressItem(order, address, "0x04" + address,
                                                   "m/44'/60'/0'/0/" + std::to_string(order),
                                                   order == 2, false, loaded);
}

// Address and loaded flag of each row, in row order.
std::vector<std::string> rows(const DerivedAddressModel& model) {
  std::vector<std::string> out;
  for (const auto& item : model.items()) {
    // A loaded row gets a trailing star, so "0xC*" is address 0xC with its loaded flag set.
    out.push_back(item->getAddress() + (item->getLoaded() ? "*" : ""));
  }
  return out;
}

TEST(DerivedAddressItemTest, SetItemCopiesEveryValueAndAnnouncesEachOnceInOrderEvenUnchanged) {
  auto target = DerivedAddressItem::newDerivedAddressItem();
  const auto source =
      DerivedAddressItem::newDerivedAddressItem(7, "0xAb", "0x04", "m/7", true, false, true);
  // Attached after construction, so only what setItem emits is recorded.
  auto recorder = SignalRecorder::watch(*target, kItemSignals);
  target->setItem(*source);
  EXPECT_EQ(recorder->take(), kItemSignals);
  EXPECT_EQ(target->getOrder(), 7);
  EXPECT_EQ(target->getAddress(), "0xAb");
  EXPECT_EQ(target->getPublicKey(), "0x04");
  EXPECT_EQ(target->getPath(), "m/7");
  EXPECT_TRUE(target->getAlreadyCreated());
  EXPECT_FALSE(target->getHasActivity());
  EXPECT_TRUE(target->getLoaded());
  // The same values again, and the item onto itself: still all seven.
  target->setItem(*source);
  EXPECT_EQ(recorder->take(), kItemSignals);
  // Source and target are the same object here, so the copy must not clear a field before reading
  // it; the address check below confirms that it survives.
  target->setItem(*target);
  EXPECT_EQ(recorder->take(), kItemSignals);
  EXPECT_EQ(target->getAddress(), "0xAb");
}

TEST(DerivedAddressItemTest, QmlReadsAndWritesTheSevenProperties) {
  auto item = DerivedAddressItem::newDerivedAddressItem(3, "0xA", "0xP", "m/3", false, true, false);
  // Goes through Qt's property system by name, the way QML does, instead of the C++ getters.
  auto* qt = reinterpret_cast<QObject*>(item->vptr());
  EXPECT_EQ(qt->property("order").toInt(), 3);
  EXPECT_EQ(qt->property("address").toString(), "0xA");
  EXPECT_EQ(qt->property("publicKey").toString(), "0xP");
  EXPECT_EQ(qt->property("path").toString(), "m/3");
  EXPECT_FALSE(qt->property("alreadyCreated").toBool());
  EXPECT_TRUE(qt->property("hasActivity").toBool());
  EXPECT_FALSE(qt->property("loaded").toBool());
  auto recorder = SignalRecorder::watch(*item, {"loadedChanged"});
  // setProperty returns true only for a declared property that accepts the value, so this also
  // shows that "loaded" is writable. The C++ getter then sees the same value.
  EXPECT_TRUE(qt->setProperty("loaded", true));
  EXPECT_TRUE(item->getLoaded());
  EXPECT_EQ(recorder->take(), Lines{"loadedChanged"});
}

class DerivedAddressModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Filled before the log and the recorder are attached, so the tests start with both empty and
    // the four rows in place, none loaded.
    model_->setItems({row(0, "0xA"), row(1, "0xB"), row(2, "0xC"), row(3, "0xD")});
    log_ = std::make_unique<ModelLog>(*model_);
    counts_ = SignalRecorder::watch(*model_, {"countChanged", "loadedCountChanged"});
  }
  DerivedAddressModelPtr model_ = DerivedAddressModel::newDerivedAddressModel();
  std::unique_ptr<ModelLog> log_;
  std::shared_ptr<SignalRecorder> counts_;
};

// The steps build on each other: each starts from the rows the previous one left, so reordering
// them changes the expected results.
TEST_F(DerivedAddressModelTest, DetailsBubbleRowsToTheEndOfTheLoadedBlockInArrivalOrder) {
  struct Step {
    const char* address;
    bool hasActivity;
    Lines rowsAfter;
    Lines qtSignals;
  };
  // "rem 2 2" and "ins 0 0" give the first and last row of a removal and an insertion. The
  // insertion row equals the number of loaded rows left once the moved row is out. In the third
  // step 0xC leaves row 0, one loaded row (0xA) remains, and 0xC goes in at row 1; counting before
  // the removal would give 2, past 0xB.
  const Step steps[] = {
      // Any letter case finds the row; the row keeps its own spelling.
      {.address = "0xc",
       .hasActivity = true,
       .rowsAfter = {"0xC*", "0xA", "0xB", "0xD"},
       .qtSignals = {"rem 2 2", "ins 0 0", "count"}},
      {.address = "0xA",
       .hasActivity = false,
       .rowsAfter = {"0xC*", "0xA*", "0xB", "0xD"},
       .qtSignals = {"rem 1 1", "ins 1 1", "count"}},
      // A loaded row again goes to the end of the loaded block.
      {.address = "0xC",
       .hasActivity = false,
       .rowsAfter = {"0xA*", "0xC*", "0xB", "0xD"},
       .qtSignals = {"rem 0 0", "ins 1 1", "count"}},
      {.address = "0xD",
       .hasActivity = true,
       .rowsAfter = {"0xA*", "0xC*", "0xD*", "0xB"},
       .qtSignals = {"rem 3 3", "ins 2 2", "count"}},
      // The last one not loaded lands at the end.
      {.address = "0xB",
       .hasActivity = false,
       .rowsAfter = {"0xA*", "0xC*", "0xD*", "0xB*"},
       .qtSignals = {"rem 3 3", "ins 3 3", "count"}},
      // An unknown address changes nothing and says nothing.
      {.address = "0xE",
       .hasActivity = true,
       .rowsAfter = {"0xA*", "0xC*", "0xD*", "0xB*"},
       .qtSignals = {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.address);
    model_->updateDetailsForAddressAndBubbleItToTop(step.address, step.hasActivity);
    EXPECT_EQ(rows(*model_), step.rowsAfter);
    // "count" comes last, after both row changes, so whoever reads the count on that signal finds
    // the row back in the list.
    EXPECT_EQ(log_->take(), step.qtSignals);
    if (!step.qtSignals.empty()) {
      // One pair per update, not one for the removal and another for the insertion. Both come even
      // if neither number changed, as when 0xC is updated a second time.
      EXPECT_EQ(counts_->take(), (Lines{"countChanged", "loadedCountChanged"}));
    } else {
      EXPECT_TRUE(counts_->take().empty());
    }
    EXPECT_EQ(model_->getCount(), 4);
  }
  EXPECT_EQ(model_->getLoadedCount(), 4);
  // The moved rows keep their order number, key, path and existence flag.
  const auto c = model_->getItemByAddress("0xC");
  // Stops the test here on a null result, before the lines below dereference it.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getOrder(), 2);
  EXPECT_EQ(c->getPath(), "m/44'/60'/0'/0/2");
  EXPECT_EQ(c->getPublicKey(), "0x040xC");
  EXPECT_TRUE(c->getAlreadyCreated());
  // The first step set activity to true for 0xC and the third set it to false, so the latest
  // update wins even on a row already loaded.
  EXPECT_FALSE(c->getHasActivity());
  EXPECT_TRUE(model_->getItemByAddress("0xD")->getHasActivity());
}

// 0xC moves first and so stays above 0xA, although 0xA has the lower order number: arrival
// decides, not order.
TEST_F(DerivedAddressModelTest, CThenALeavesTwoLoadedOfFour) {
  model_->updateDetailsForAddressAndBubbleItToTop("0xC", true);
  model_->updateDetailsForAddressAndBubbleItToTop("0xA", false);
  EXPECT_EQ(rows(*model_), (Lines{"0xC*", "0xA*", "0xB", "0xD"}));
  EXPECT_EQ(model_->getLoadedCount(), 2);
  EXPECT_EQ(model_->getCount(), 4);
  // Lists rows that are not loaded too, in current row order rather than the order they were set
  // in.
  EXPECT_EQ(model_->getAllAddresses(), (Lines{"0xC", "0xA", "0xB", "0xD"}));
}

TEST_F(DerivedAddressModelTest, LookupIsExactAndRoleDataIsTheRowObject) {
  // Unlike the update, which finds 0xC when given "0xc", this lookup compares letter case, so
  // "0xb" misses the row 0xB and gives null.
  EXPECT_EQ(model_->getItemByAddress("0xb"), nullptr);
  ASSERT_NE(model_->getItemByAddress("0xB"), nullptr);
  QAbstractItemModel* qt = shared_models::test::qtModel(*model_);
  EXPECT_EQ(qt->roleNames().value(257), "addressDetails");
  // The role yields a pointer to the row's own QObject, so a delegate reads address and the other
  // fields as properties of that object instead of through one role per field.
  auto* first = qt->data(qt->index(0, 0), 257).value<QObject*>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->property("address").toString(), "0xA");
  // Row 9 lies beyond the four rows, and asking for it must give an invalid QVariant rather than
  // reach outside the list.
  EXPECT_FALSE(qt->data(qt->index(9, 0), 257).isValid());
  EXPECT_EQ(reinterpret_cast<QObject*>(model_->vptr())->property("count").toInt(), 4);
}

TEST_F(DerivedAddressModelTest, ResetAndSetItemsAlwaysAnnounceTheCounts) {
  // The same four rows as in SetUp: setItems does not compare them with the current ones, but
  // resets the model and announces both counts.
  model_->setItems({row(0, "0xA"), row(1, "0xB"), row(2, "0xC"), row(3, "0xD")});
  EXPECT_EQ(log_->take(), (Lines{"reset", "count"}));
  EXPECT_EQ(counts_->take(), (Lines{"countChanged", "loadedCountChanged"}));
  model_->reset();
  // The second call finds the list already empty and still announces, hence the doubled entries
  // below.
  model_->reset();
  EXPECT_EQ(log_->take(), (Lines{"reset", "count", "reset", "count"}));
  EXPECT_EQ(counts_->take(),
            (Lines{"countChanged", "loadedCountChanged", "countChanged", "loadedCountChanged"}));
  EXPECT_TRUE(model_->getAllAddresses().empty());
  EXPECT_EQ(model_->getLoadedCount(), 0);
}

}  // namespace
}  // namespace velkor::add_account::test
