// The wallet and keypair objects and models as QML reads them, by name, on an
// offscreen engine.
#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>

#include "app/modules/main/wallet_section/accounts/wallet_section_accounts_item.h"
#include "app/modules/main/wallet_section/send/account_item.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_models/keypair_model.h"
#include "app/modules/shared_models/token_model.h"
#include "qml_bridge/qml_fixture.h"

namespace velkor::shared_models::test {
namespace {

// Reads each value twice, as a property and through its getter, so both ways must agree. Joining
// them gives one string to compare, and shows how QML prints each type.
constexpr char kAmountQml[] = R"(
import QtQml 2.15
QtObject {
  function read() {
    return [amount.amount, amount.symbol, amount.displayDecimals, amount.stripTrailingZeroes,
            amount.amountText, amount.getAmountFloat(), amount.getSymbol(),
            amount.getDisplayDecimals(), amount.isStripTrailingZeroesActive(),
            amount.getAmountText()].join("|")
  }
}
)";

TEST(WalletModelsQmlTest, CurrencyAmountPropertiesAndSlots) {
  // More digits than single precision holds: QML gets the double.
  auto amount = CurrencyAmount::newCurrencyAmount(
      *wallet_account::parseTokenAmount("123456789.123456789"), "ETH", 4, true);
  // Declared after the amount, so it is destroyed first and the engine does not outlive the object
  // it reads. The other tests keep the same order.
  velkor::test::QmlHarness harness;
  harness.setContextObject("amount", amount->vptr());
  QObject* root = harness.create(kAmountQml);
  // A null root means the QML did not load; the engine's errors are printed because nothing else
  // would explain it.
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // The number ends in .12345679 because a double cannot hold all eighteen digits, while
  // amountText keeps every digit. Single precision would already be wrong before the decimal
  // point.
  EXPECT_EQ(harness.evaluate(root, "read").toString().toStdString(),
            "123456789.12345679|ETH|4|true|123456789.123456789|123456789.12345679|ETH|4|true|"
            "123456789.123456789");
}

// The Instantiator makes one delegate for each row, so the delegate's properties read the roles
// the way a view would. The balance column is text over several lines, of which only the second is
// kept. The read function also calls the model's own methods from QML.
constexpr char kTokensQml[] = R"(
import QtQml 2.15
import QtQml.Models 2.15
Instantiator {
  id: list
  model: tokens
  delegate: QtObject {
    property string symbol: model.symbol
    property string total: model.totalBalance.amountText
    property real change: model.changePctDay
    property int chains: model.balances.count
    property string topChain: model.balances.rowData(0, "chainId")
    property string topBalance: model.balances.rowData(0, "balance").split("\n")[1]
  }
  function read() {
    var o = objectAt(0)
    return [tokens.count, tokens.getCount(), o.symbol, o.total, o.change, o.chains, o.topChain,
            o.topBalance.trim(), tokens.rowData(0, "Address"), tokens.hasChain(0, 10),
            tokens.hasChain(0, 5), tokens.hasChain(3, 10)].join("|")
  }
}
)";

TEST(WalletModelsQmlTest, TokenAndBalanceModels) {
  const auto units = [](const char* text) { return *wallet_account::parseTokenAmount(text); };
  auto model = WalletTokenModel::newModel();
  auto total = CurrencyAmount::newCurrencyAmount(units("5.5"), "ETH", 4, true);
  // One zero amount fills the fields this test does not read.
  auto none = CurrencyAmount::newCurrencyAmount();
  // The total of 5.5 is the sum of 2 on chain 1 and 3.5 on chain 10.
  model->setItems({WalletTokenItem::initItem(
      "Ether", "ETH", total, none, none, none, true, true,
      {BalanceItem::initItem(CurrencyAmount::newCurrencyAmount(units("2"), "ETH", 4, true), "0xa",
                             1),
       BalanceItem::initItem(CurrencyAmount::newCurrencyAmount(units("3.5"), "ETH", 4, true), "0xa",
                             10)},
      "", "", "", "0xa", none, none, none, 0, 1.1234567891, 0, 0, none, 18, false)});
  velkor::test::QmlHarness harness;
  harness.setContextObject("tokens", model->vptr());
  QObject* root = harness.create(kTokensQml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // Chain 10 comes first though it was given second, with its 3.5 beside it. The change figure
  // keeps all ten decimals, so it arrived as a double. The closing answers are true for chain 10,
  // false for chain 5, and false for row 3, which does not exist.
  EXPECT_EQ(harness.evaluate(root, "read").toString().toStdString(),
            "1|1|ETH|5.5|1.1234567891|2|10|amount: 3.5,|0xa|true|false|false");
}

// The read function goes through the key pair object that the role returns and on to its observed
// account. The write function mixes property assignments with setter calls, since QML may use
// either. It selects account 0 before removing the other one, and reads the results back from the
// same object.
constexpr char kKeyPairsQml[] = R"(
import QtQml 2.15
import QtQml.Models 2.15
Instantiator {
  id: list
  model: keyPairs
  delegate: QtObject {
    property var item: model.keyPair
  }
  function read() {
    var kp = objectAt(0).item
    var account = kp.observedAccount
    return [keyPairs.count, kp.keyUid, kp.pubKey, kp.locked, kp.name, kp.image, kp.icon,
            kp.pairType, kp.derivedFrom, kp.lastUsedDerivationIndex, kp.migratedToMondrel,
            kp.accounts.count, account.name, account.path, account.address, account.pubKey,
            account.emoji, account.colorId, account.icon, account.balance,
            account.balanceFetched, kp.containsPathOutOfTheDefaultVelkorDerivationTree()]
        .join("|")
  }
  function write() {
    var kp = objectAt(0).item
    kp.name = "Renamed"
    kp.setLocked(true)
    kp.pairType = 7
    kp.lastUsedDerivationIndex = 9
    kp.observedAccount.balance = 0.1
    kp.observedAccount.setEmoji("x")
    kp.setAccountAtIndexAsObservedAccount(0)
    kp.removeAccountByAddress("0XB")
    return [kp.name, kp.locked, kp.pairType, kp.lastUsedDerivationIndex, kp.accounts.count,
            kp.observedAccount.address, kp.getObservedAccountAsVariant().address].join("|")
  }
}
)";

TEST(WalletModelsQmlTest, KeyPairItemsAccountsAndModel) {
  auto item = KeyPairItem::newKeyPairItem("uid", "0xpk", false, "Seed", "img", "icon",
                                          KeyPairType::SeedImport, "0xroot", 2, false);
  item->addAccount(KeyPairAccountItem::newKeyPairAccountItem("a", "m/44'/60'/0'/0/0", "0xa"));
  // Added last, and from then on the observed account: the values read back from QML below are
  // those of "b".
  item->addAccount(KeyPairAccountItem::newKeyPairAccountItem("b", "m/1", "0xb", "0xk", "e", "C",
                                                             "wallet", 2.5, false));
  auto model = KeyPairModel::newKeyPairModel();
  model->setItems({item});
  velkor::test::QmlHarness harness;
  harness.setContextObject("keyPairs", model->vptr());
  QObject* root = harness.create(kKeyPairsQml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // SeedImport prints as 1, and the nine account values after the count of 2 belong to "b".
  EXPECT_EQ(harness.evaluate(root, "read").toString().toStdString(),
            "1|uid|0xpk|false|Seed|img|icon|1|0xroot|2|false|2|b|m/1|0xb|0xk|e|C|wallet|2.5|false|"
            "true");
  // Writing 7 to pairType leaves the earlier 1 in place, while the derivation index takes its 9.
  // Asking to remove "0XB" drops "0xb", so addresses match without regard to case, and one account
  // remains.
  EXPECT_EQ(harness.evaluate(root, "write").toString().toStdString(), "Renamed|true|1|9|1|0xa|0xa");
  // Read from C++ on the original item: QML changed the shared object, not a copy.
  EXPECT_EQ(item->getAccountsModel()->getCount(), 1);
  EXPECT_EQ(item->getObservedAccount()->getAddress(), "0xa");
}

// shownName is a binding, so it is evaluated again only when the name property announces a change.
// The read function asks for section.name directly as well.
constexpr char kAccountsQml[] = R"(
import QtQml 2.15
QtObject {
  property string shownName: section.name
  function read() {
    return [section.name, section.address, section.colorId, section.emoji, section.walletType,
            section.path, section.keyUid, section.mondrelAccount,
            send.name, send.path, send.assets.count, send.currencyBalance.amount, shownName]
        .join("|")
  }
}
)";

TEST(WalletModelsQmlTest, WalletAccountRows) {
  auto section = wallet_section::WalletSectionAccountsItem::initItem(
      "Main", "0xa", "m/0", "BLUE", "generated", CurrencyAmount::newCurrencyAmount(), "e", "uid", 1,
      true, false);
  auto send = wallet_section::AccountItem::newAccountItem(
      "Send", "0xb", "RED", "", "watch", WalletTokenModel::newModel(),
      CurrencyAmount::newCurrencyAmount(12.5, "USD", 2, false));
  // These are the class names Qt reports for the underlying objects; the first differs from its
  // C++ type, WalletSectionAccountsItem.
  EXPECT_STREQ(reinterpret_cast<QObject*>(section->vptr())->metaObject()->className(),
               "WalletAccountItem");
  EXPECT_STREQ(reinterpret_cast<QObject*>(send->vptr())->metaObject()->className(), "AccountItem");
  velkor::test::QmlHarness harness;
  harness.setContextObject("section", section->vptr());
  harness.setContextObject("send", send->vptr());
  QObject* root = harness.create(kAccountsQml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // The 0 is the count of the empty asset model and 12.5 the currency balance, read through nested
  // objects. The last "Main" comes from the binding.
  EXPECT_EQ(harness.evaluate(root, "read").toString().toStdString(),
            "Main|0xa|BLUE|e|generated|m/0|uid|true|Send||0|12.5|Main");
  // The setter alone announces nothing; the signal operation does.
  section->setName("Renamed");
  // The new name is already stored, but the binding still shows the value from its last
  // evaluation.
  EXPECT_EQ(root->property("shownName").toString(), "Main");
  // Needed after the setter: this signal is what makes QML read the name again.
  section->nameChanged();
  EXPECT_EQ(root->property("shownName").toString(), "Renamed");
}

}  // namespace
}  // namespace velkor::shared_models::test
