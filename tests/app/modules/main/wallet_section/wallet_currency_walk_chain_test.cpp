// The display currency over the local chains: the section offers the
// currencies the backend keeps formats for, a choice in Settings is saved
// and announced at once, and the wallet's header, assets, accounts, send
// review and token chart follow it with its symbol and decimals.
#include <libvelkor.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QRegularExpression>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/wallet_screen_walk.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"
#include "support/chain_funds.h"
#include "support/slot_call.h"

namespace velkor::boot::test {
namespace {

using Json = nlohmann::json;
using velkor::test::waitFor;

class WalletCurrencyWalkTest : public WalletScreenWalk<AppControllerTest> {
 protected:
  void SetUp() override {
    WalletScreenWalk<AppControllerTest>::SetUp();
    startAndLogIn();
    hearTheLibrary();
    shell_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(waitFor([&] { return shell_->walletSectionModule().isLoaded(); }));
    section_ = qtEngine().rootContext()->contextProperty("walletSection").value<QObject*>();
    ASSERT_NE(section_, nullptr);
  }
  // The settings' currency list over the wallet section's view.
  QObject* openCurrencyList() {
    QQmlComponent component(&qtEngine());
    component.setData(R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/settings"
Window {
    width: 500; height: 400; visible: true
    property alias list: list
    SettingsCurrencyList { id: list; width: 480; wallet: walletSection }
}
)QML",
                      QUrl("qrc:/currency-walk.qml"));
    settings_.reset(component.create());
    EXPECT_NE(settings_, nullptr) << component.errorString().toStdString();
    return settings_ ? settings_->property("list").value<QObject*>() : nullptr;
  }
  void choose(QObject* list, const char* code) {
    std::set<QObject*> seen;
    QObject* choice = findIn(list, QStringLiteral("currency-%1").arg(code), seen);
    ASSERT_NE(choice, nullptr) << code;
    QMetaObject::invokeMethod(choice, "clicked");
    velkor::test::drainEvents();
  }
  QString currency() { return section_->property("currentCurrency").toString(); }

  main_module::Module* shell_ = nullptr;
  QObject* section_ = nullptr;
  std::unique_ptr<QObject> settings_;
};

// The currencies offered are the backend's formats that are no token's,
// each with its symbol and decimals, by code.
TEST_F(WalletCurrencyWalkTest, TheSectionOffersTheBackendsCurrencies) {
  const Json offered = Json::parse(
      velkor::test::callSlot(shell_->walletSectionModule().view(), "getAvailableCurrencies")
          .stringVal());
  std::vector<std::string> codes;
  for (const auto& currency : offered) codes.push_back(currency["code"]);
  EXPECT_EQ(codes, (std::vector<std::string>{"CHF", "EUR", "GBP", "JPY", "USD"})) << offered.dump();
  for (const auto& currency : offered) {
    if (currency["code"] == "JPY") {
      EXPECT_EQ(currency["symbol"], "¥");
      EXPECT_EQ(currency["displayDecimals"], 0);
    }
  }
}

TEST_F(WalletCurrencyWalkTest, AChosenCurrencyIsSavedAnnouncedAndFollowedByEveryAmount) {
  auto& accounts = controller_->walletAccountService();
  const std::string own = accounts.getAddresses().front();
  velkor::test::fund(1, own, "ETH", "1");
  accounts.reloadAccountTokens();
  openWallet();
  ASSERT_FALSE(HasFatalFailure());
  QMetaObject::invokeMethod(section_, "setFilterAddress",
                            Q_ARG(QString, QString::fromStdString(own)));
  // Written in the currency's own way: its symbol, its decimals.
  const auto writtenIn = [&](const char* name, const char* pattern) {
    return QRegularExpression(QString::fromUtf8(pattern)).match(text(name)).hasMatch();
  };
  ASSERT_TRUE(waitFor(
      [&] { return writtenIn("walletHeaderBalance", "^[1-9][0-9,]*\\.[0-9]{2} \\$$"); }, 60000))
      << text("walletHeaderBalance").toStdString();
  const QString inDollars = text("walletHeaderBalance");
  EXPECT_EQ(currency(), "USD");

  QObject* list = openCurrencyList();
  ASSERT_NE(list, nullptr);
  QSignalSpy announced(section_, SIGNAL(currentCurrencyChanged()));
  choose(list, "EUR");
  // Saved and announced at once; every amount follows once the tokens are
  // rebuilt in it.
  EXPECT_EQ(announced.count(), 1);
  EXPECT_EQ(currency(), "EUR");
  EXPECT_EQ(controller_->walletAccountService().getCurrency(), "EUR");
  ASSERT_TRUE(waitFor(
      [&] { return writtenIn("walletHeaderBalance", "^[1-9][0-9,]*\\.[0-9]{2} €$"); }, 60000))
      << text("walletHeaderBalance").toStdString();
  showTab(0);
  ASSERT_TRUE(waitFor(
      [&] {
        std::set<QObject*> seen;
        QObject* row = findIn(find("assetsList"), QStringLiteral("assetCurrencyBalance"), seen);
        return row != nullptr && row->property("text").toString().endsWith("€");
      },
      30000));
  showTab(2);
  ASSERT_TRUE(waitFor([&] { return text("accountBalance").endsWith("€"); }, 30000))
      << text("accountBalance").toStdString();

  // The send review prices its fee in the currency.
  showTab(5);
  find("sendAmount")->setProperty("text", "0.01");
  find("sendRecipient")->setProperty("text", QString::fromStdString(velkor::test::freshAddress()));
  click("sendNext");
  QObject* review = find("sendReviewDialog");
  ASSERT_TRUE(waitFor([&] { return review->property("opened").toBool(); }, 60000));
  EXPECT_TRUE(reviewed(review, "reviewFee").endsWith("€)"))
      << reviewed(review, "reviewFee").toStdString();
  QMetaObject::invokeMethod(review, "close");

  // No decimals where the currency has none.
  choose(list, "JPY");
  EXPECT_EQ(announced.count(), 2);
  ASSERT_TRUE(waitFor([&] { return writtenIn("walletHeaderBalance", "^[1-9][0-9,]* ¥$"); }, 60000))
      << text("walletHeaderBalance").toStdString();
  EXPECT_NE(text("walletHeaderBalance"), inDollars);
  // A route found in euros is not reviewed in yen: it is found again.
  EXPECT_EQ(find("walletSendPage")->property("legs").toList().size(), 0);

  // The token chart asks its prices anew in the currency chosen while it is open.
  QMetaObject::invokeMethod(wallet_, "showTokenHistory", Q_ARG(QVariant, "ETH"),
                            Q_ARG(QVariant, "Ether"), Q_ARG(QVariant, QString::fromStdString(own)));
  QObject* chart = find("tokenHistoryDialog");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->property("currency").toString(), "JPY");
  choose(list, "GBP");
  EXPECT_EQ(chart->property("currency").toString(), "GBP");
  ASSERT_TRUE(waitFor([&] { return !chart->property("prices").toMap().isEmpty(); }, 30000));
}

}  // namespace
}  // namespace velkor::boot::test
