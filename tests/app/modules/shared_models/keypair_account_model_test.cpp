#include "app/modules/shared_models/keypair_account_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

const std::vector<std::string> kAccountSignals{"nameChanged",   "pathChanged",   "addressChanged",
                                               "pubKeyChanged", "emojiChanged",  "colorIdChanged",
                                               "iconChanged",   "balanceChanged"};

KeyPairAccountItemPtr account(const std::string& address, const std::string& path = "") {
  return KeyPairAccountItem::newKeyPairAccountItem("acc", path, address);
}

TEST(KeyPairAccountItemTest, DefaultsAndSettersAlwaysAnnounce) {
  auto item = KeyPairAccountItem::newKeyPairAccountItem();
  EXPECT_EQ(item->getName(), "");
  EXPECT_EQ(item->getBalance(), 0.0);
  EXPECT_TRUE(item->getBalanceFetched());
  auto unfetched = KeyPairAccountItem::newKeyPairAccountItem("a", "", "", "", "", "", "", 0, false);
  auto recorder = SignalRecorder::watch(*unfetched, kAccountSignals);
  unfetched->setName("a");
  unfetched->setName("a");
  unfetched->setPath("p");
  unfetched->setAddress("0x1");
  unfetched->setPubKey("k");
  unfetched->setEmoji("e");
  unfetched->setColorId("c");
  unfetched->setIcon("i");
  unfetched->setBalance(123456789.123);
  EXPECT_EQ(recorder->take(),
            (Lines{"nameChanged", "nameChanged", "pathChanged", "addressChanged", "pubKeyChanged",
                   "emojiChanged", "colorIdChanged", "iconChanged", "balanceChanged"}));
  EXPECT_TRUE(unfetched->getBalanceFetched());
  EXPECT_EQ(unfetched->getBalance(), 123456789.123);
}

TEST(KeyPairAccountItemTest, QmlWritesTheBalanceAsADouble) {
  auto item = KeyPairAccountItem::newKeyPairAccountItem("a", "", "", "", "", "", "", 0, false);
  auto recorder = SignalRecorder::watch(*item, kAccountSignals);
  auto* qt = reinterpret_cast<QObject*>(item->vptr());
  EXPECT_STREQ(qt->metaObject()->className(), "KeyPairAccountItem");
  EXPECT_FALSE(qt->property("balanceFetched").toBool());
  ASSERT_TRUE(qt->setProperty("balance", 123456789.123));
  EXPECT_EQ(item->getBalance(), 123456789.123);
  EXPECT_EQ(recorder->take(), (Lines{"balanceChanged"}));
  EXPECT_TRUE(qt->property("balanceFetched").toBool());
  EXPECT_EQ(qt->property("balance").toDouble(), 123456789.123);
  EXPECT_FALSE(qt->setProperty("balanceFetched", false));
}

class KeyPairAccountModelTest : public ::testing::Test {
 protected:
  KeyPairAccountModelPtr model = KeyPairAccountModel::newKeyPairAccountModel();
  ModelLog log{*model};
};

TEST_F(KeyPairAccountModelTest, AddRemoveAndOutOfRange) {
  model->addItem(account("0xAa"));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count"}));
  model->addItem(account("0xbb"));
  model->addItem(account("0xAA"));
  log.take();
  for (int index : {3, -1}) model->removeItemAtIndex(index);
  EXPECT_TRUE(log.take().empty());
  model->removeItemByAddress("0xaa");  // other case, first of two
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "count"}));
  EXPECT_EQ(model->getItemAtIndex(1)->getAddress(), "0xAA");
  model->removeItemByAddress("0xcc");
  EXPECT_TRUE(log.take().empty());
  auto outside = model->getItemAtIndex(7);
  auto again = model->getItemAtIndex(-1);
  EXPECT_NE(outside, again);
  EXPECT_EQ(outside->getAddress(), "");
  EXPECT_TRUE(outside->getBalanceFetched());
  EXPECT_EQ(model->getCount(), 2);
  model->setItems({});
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

TEST_F(KeyPairAccountModelTest, LookupsMatchAddressesWithoutCaseAndPathsExactly) {
  model->setItems({account("0xAbC", "m/44'/60'/0'/0/3")});
  EXPECT_TRUE(model->containsAccountAddress("0xabc"));
  EXPECT_FALSE(model->containsAccountAddress("0xab"));
  EXPECT_TRUE(model->containsAccountPath("m/44'/60'/0'/0/3"));
  EXPECT_FALSE(model->containsAccountPath("M/44'/60'/0'/0/3"));
  EXPECT_FALSE(model->containsPathOutOfTheDefaultVelkorDerivationTree());
  model->addItem(account("0x2", "m/44'/60'/0'/1/0"));
  EXPECT_TRUE(model->containsPathOutOfTheDefaultVelkorDerivationTree());
  EXPECT_FALSE(KeyPairAccountModel::newKeyPairAccountModel()
                   ->containsPathOutOfTheDefaultVelkorDerivationTree());
}

TEST_F(KeyPairAccountModelTest, DetailsOnTheFirstMatchBalanceOnEvery) {
  auto first = account("0xA");
  auto second = account("0xa");
  model->setItems({first, second});
  auto firstSignals = SignalRecorder::watch(*first, kAccountSignals);
  auto secondSignals = SignalRecorder::watch(*second, kAccountSignals);
  model->updateDetailsForAddressIfTheyAreSet("0xa", "", "", "🙂");
  EXPECT_EQ(firstSignals->take(), (Lines{"emojiChanged"}));
  EXPECT_TRUE(secondSignals->take().empty());
  model->updateDetailsForAddressIfTheyAreSet("0xb", "n", "c", "e");
  EXPECT_TRUE(firstSignals->take().empty());
  model->setBalanceForAddress("0xA", 2.5);
  EXPECT_EQ(firstSignals->take(), (Lines{"balanceChanged"}));
  EXPECT_EQ(secondSignals->take(), (Lines{"balanceChanged"}));
  EXPECT_EQ(second->getBalance(), 2.5);
  EXPECT_TRUE(log.take() == (Lines{"reset", "count"}));  // no data changes
}

TEST_F(KeyPairAccountModelTest, RolesAndTheQtContract) {
  auto item = account("0x1");
  model->addItem(item);
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "KeyPairAccountModel");
  EXPECT_EQ(qt->roleNames().value(257), "account");
  EXPECT_EQ(roleAt(*model, 0, 257).value<QObject*>(),
            reinterpret_cast<QObject*>(model->getItemAtIndex(0)->vptr()));
  EXPECT_FALSE(roleAt(*model, 0, 256).isValid());
  EXPECT_FALSE(roleAt(*model, 1, 257).isValid());
  EXPECT_EQ(qt->property("count").toInt(), 1);
}

}  // namespace
}  // namespace velkor::shared_models::test
