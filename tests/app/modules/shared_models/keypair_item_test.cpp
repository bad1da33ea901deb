#include "app/modules/shared_models/keypair_item.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <string>
#include <vector>

#include "app/modules/shared_models/keypair_model.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

const std::vector<std::string> kItemSignals{"keyUidChanged",
                                            "pubKeyChanged",
                                            "lockedChanged",
                                            "nameChanged",
                                            "imageChanged",
                                            "iconChanged",
                                            "pairTypeChanged",
                                            "derivedFromChanged",
                                            "lastUsedDerivationIndexChanged",
                                            "migratedToMondrelChanged",
                                            "observedAccountChanged"};

KeyPairAccountItemPtr account(const std::string& address, const std::string& path = "") {
  return KeyPairAccountItem::newKeyPairAccountItem("acc", path, address);
}

std::string observedAddress(const KeyPairItem& item) {
  return item.getObservedAccount() ? item.getObservedAccount()->getAddress() : "<unset>";
}

TEST(KeyPairItemTest, NewItemDefaults) {
  auto item = KeyPairItem::newKeyPairItem();
  EXPECT_EQ(item->getKeyUid() + item->getName() + item->getIcon() + item->getDerivedFrom(), "");
  EXPECT_FALSE(item->getLocked());
  EXPECT_FALSE(item->getMigratedToMondrel());
  EXPECT_EQ(item->getPairType(), -1);
  EXPECT_EQ(item->getLastUsedDerivationIndex(), 0);
  EXPECT_EQ(item->getAccountsModel()->getCount(), 0);
  EXPECT_EQ(observedAddress(*item), "<unset>");
  EXPECT_FALSE(item->getObservedAccountAsVariant().isValid());
}

TEST(KeyPairItemTest, EveryAccountChangeObservesTheLastAccount) {
  auto item = KeyPairItem::newKeyPairItem("uid");
  auto recorder = SignalRecorder::watch(*item, kItemSignals);
  item->addAccount(account("0x1"));
  item->addAccount(account("0x2"));
  EXPECT_EQ(observedAddress(*item), "0x2");
  EXPECT_EQ(recorder->take(), (Lines{"observedAccountChanged", "observedAccountChanged"}));

  item->removeAccountAtIndex(5);
  EXPECT_EQ(item->getAccountsModel()->getCount(), 2);
  EXPECT_EQ(observedAddress(*item), "0x2");
  EXPECT_EQ(recorder->take(), (Lines{"observedAccountChanged"}));

  item->setAccountAtIndexAsObservedAccount(0);
  EXPECT_EQ(observedAddress(*item), "0x1");
  item->removeAccountByAddress("0X2");
  EXPECT_EQ(observedAddress(*item), "0x1");
  item->removeAccountAtIndex(0);
  EXPECT_EQ(observedAddress(*item), "");  // an empty account, not the removed one
  recorder->take();

  item->setAccountAtIndexAsObservedAccount(-1);
  const auto firstEmpty = item->getObservedAccount();
  item->setAccountAtIndexAsObservedAccount(-1);
  EXPECT_NE(item->getObservedAccount(), firstEmpty);
  EXPECT_EQ(recorder->take(), (Lines{"observedAccountChanged", "observedAccountChanged"}));
}

TEST(KeyPairItemTest, SettersAlwaysAnnounceAndPairTypeRefusesOtherNumbers) {
  auto item = KeyPairItem::newKeyPairItem();
  auto recorder = SignalRecorder::watch(*item, kItemSignals);
  item->setName("n");
  item->setName("n");
  item->setPairType(std::int64_t{2});
  item->setPairType(std::int64_t{3});
  item->setPairType(std::int64_t{-2});
  EXPECT_EQ(recorder->take(), (Lines{"nameChanged", "nameChanged", "pairTypeChanged"}));
  EXPECT_EQ(item->pairType(), KeyPairType::PrivateKeyImport);
}

TEST(KeyPairItemTest, SetItemCopiesFieldsSharesAccountsAndObservesTheLast) {
  auto other = KeyPairItem::newKeyPairItem("uid", "pk", true, "name", "img", "icon",
                                           KeyPairType::SeedImport, "m", 4, true);
  other->setAccounts({account("0x1"), account("0x2")});
  other->setAccountAtIndexAsObservedAccount(0);
  auto item = KeyPairItem::newKeyPairItem();
  auto recorder = SignalRecorder::watch(*item, kItemSignals);
  item->setItem(*other);
  EXPECT_EQ(recorder->take(),
            (Lines{"keyUidChanged", "pubKeyChanged", "lockedChanged", "nameChanged", "imageChanged",
                   "iconChanged", "pairTypeChanged", "derivedFromChanged",
                   "migratedToMondrelChanged", "lastUsedDerivationIndexChanged",
                   "observedAccountChanged", "observedAccountChanged"}));
  EXPECT_EQ(observedAddress(*item), "0x2");
  EXPECT_EQ(observedAddress(*other), "0x1");
  EXPECT_TRUE(item->getLocked());
  EXPECT_EQ(item->getLastUsedDerivationIndex(), 4);
  other->setBalanceForAddress("0x1", 7);
  EXPECT_EQ(item->getAccountsModel()->getItemAtIndex(0)->getBalance(), 7);

  // Identical values announce all the same.
  item->setItem(*other);
  EXPECT_EQ(recorder->take().size(), 12u);
}

TEST(KeyPairItemTest, LookupsGoToTheAccounts) {
  auto item = KeyPairItem::newKeyPairItem();
  item->setAccounts({account("0xAB", "m/44'/60'/0'/0/0")});
  EXPECT_TRUE(item->containsAccountAddress("0xab"));
  EXPECT_FALSE(item->containsAccountPath("M/44'/60'/0'/0/0"));
  EXPECT_FALSE(item->containsPathOutOfTheDefaultVelkorDerivationTree());
  item->updateDetailsForAccountWithAddressIfTheyAreSet("0xab", "new", "", "");
  EXPECT_EQ(item->getObservedAccount()->getName(), "new");
}

// A smart-card item as the popup builds it on top of the keypair item.
class CardItem : public qml::Bridged<CardItem, KeyPairItem> {
 public:
  using Bridged::Bridged;
  static const qml::BridgedType<CardItem>& bridgedType() {
    using B = qml::BridgedType<CardItem>;
    static const B type{"CardItem",
                        KeyPairItem::staticMetaObject(),
                        {},
                        {B::slot("getCardUid", &CardItem::getCardUid)},
                        {B::property("cardUid", qml::QMetaType::QString, "getCardUid")}};
    return type;
  }
  std::string getCardUid() const { return "card-1"; }
};

TEST(KeyPairItemTest, ADerivedItemKeepsTheWholeContract) {
  auto card = qml::makeBridged<CardItem>("uid", "pk", false, "Card", "", "", KeyPairType::Profile,
                                         "", 0, true);
  card->addAccount(account("0x1"));
  auto* qt = reinterpret_cast<QObject*>(card->vptr());
  EXPECT_STREQ(qt->metaObject()->className(), "CardItem");
  EXPECT_STREQ(qt->metaObject()->superClass()->className(), "KeyPairItem");
  EXPECT_EQ(qt->property("cardUid").toString(), "card-1");
  EXPECT_EQ(qt->property("keyUid").toString(), "uid");
  EXPECT_EQ(qt->property("pairType").toInt(), 0);
  ASSERT_TRUE(qt->setProperty("name", "Renamed"));
  EXPECT_EQ(card->getName(), "Renamed");
  auto* observed = qt->property("observedAccount").value<QObject*>();
  ASSERT_NE(observed, nullptr);
  EXPECT_EQ(observed->property("address").toString(), "0x1");
}

class KeyPairModelTest : public ::testing::Test {
 protected:
  KeyPairModelPtr model = KeyPairModel::newKeyPairModel();
  ModelLog log{*model};
};

TEST_F(KeyPairModelTest, FindsTheFirstExactKeyUid) {
  EXPECT_EQ(model->getCount(), 0);
  EXPECT_EQ(model->findItemByKeyUid("a"), nullptr);
  auto first = KeyPairItem::newKeyPairItem("uid");
  auto second = KeyPairItem::newKeyPairItem("uid");
  model->setItems({first, second});
  model->setItems(model->getItems());
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "reset", "count"}));
  EXPECT_EQ(model->findItemByKeyUid("uid"), first);
  EXPECT_EQ(model->findItemByKeyUid("UID"), nullptr);
  first->setName("changed");
  EXPECT_TRUE(log.take().empty());
}

TEST_F(KeyPairModelTest, RolesAndTheQtContract) {
  auto item = KeyPairItem::newKeyPairItem("uid");
  model->setItems({item});
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "KeyPairModel");
  EXPECT_EQ(qt->roleNames().value(257), "keyPair");
  EXPECT_EQ(roleAt(*model, 0, 257).value<QObject*>(), reinterpret_cast<QObject*>(item->vptr()));
  EXPECT_FALSE(roleAt(*model, 1, 257).isValid());
  EXPECT_FALSE(roleAt(*model, 0, 0).isValid());
  EXPECT_EQ(qt->property("count").toInt(), 1);
}

}  // namespace
}  // namespace velkor::shared_models::test
