// The wallet section after login over the local chains: two funded accounts
// show their totals and per-chain balances exactly, switching chains changes
// the totals, and the address book takes and drops an entry.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/all_tokens/module.h"
#include "app/modules/main/wallet_section/networks/module.h"
#include "app_service/service/network_connection/service.h"
#include "app_service/service/wallet_account/service.h"
#include "support/chain_funds.h"

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;

using velkor::test::fund;

std::string freshAddress() {
  std::string address = "0x";
  for (int i = 0; i < 40; ++i)
    address += "0123456789abcdef"[QRandomGenerator::global()->bounded(16)];
  return address;
}

QObject* rootObject(const char* name) {
  return reinterpret_cast<QQmlApplicationEngine*>(global::GlobalSingleton::engine().vptr())
      ->rootContext()
      ->contextProperty(name)
      .value<QObject*>();
}

QAbstractItemModel* modelOf(const char* view, const char* property) {
  QObject* object = rootObject(view);
  return object == nullptr ? nullptr : object->property(property).value<QAbstractItemModel*>();
}

int role(const QAbstractItemModel& model, const char* name) {
  return model.roleNames().key(name, -1);
}

// The row of `symbol` in the assets model; -1 when there is none.
int assetRow(const QAbstractItemModel& assets, const char* symbol) {
  for (int row = 0; row < assets.rowCount(); ++row) {
    if (assets.index(row, 0).data(role(assets, "symbol")).toString() == symbol) return row;
  }
  return -1;
}

// Chain id -> exact amount text of one token row's per-chain balances.
std::map<qint64, QString> perChain(const QAbstractItemModel& assets, int row) {
  std::map<qint64, QString> out;
  auto* balances = assets.index(row, 0).data(role(assets, "balances")).value<QAbstractItemModel*>();
  if (balances == nullptr) return out;
  for (int i = 0; i < balances->rowCount(); ++i) {
    const QModelIndex at = balances->index(i, 0);
    auto* amount = at.data(role(*balances, "balance")).value<QObject*>();
    out[at.data(role(*balances, "chainId")).toLongLong()] =
        amount == nullptr ? QString() : amount->property("amountText").toString();
  }
  return out;
}

double amountOf(const QVariant& value) {
  QObject* amount = value.value<QObject*>();
  return amount == nullptr ? -1.0 : amount->property("amount").toDouble();
}

class WalletSectionOnChainsTest : public AppControllerTest {};

TEST_F(WalletSectionOnChainsTest, FundedAccountsShowTotalsPerChainBalancesAndFollowTheChains) {
  startAndLogIn();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  auto& walletAccounts = controller_->walletAccountService();
  ASSERT_FALSE(walletAccounts.getAddresses().empty());
  const std::string first = walletAccounts.getAddresses().front();
  const std::string second = freshAddress();
  fund(1, first, "ETH", "1.1");
  fund(10, first, "ETH", "2.25");
  fund(1, second, "ETH", "0.5");
  char* minted = VelkorTestMintCollectible(
      1, Json{{"standard", "erc721"}, {"to", first}, {"count", 2}}.dump().c_str());
  const Json mint = Json::parse(std::string(minted == nullptr ? "null" : minted));
  Free(minted);
  ASSERT_EQ(mint.value("error", "missing"), "") << mint.dump();
  ASSERT_EQ(walletAccounts.addWalletAccount("", false, "Watched", second, "", "", "", "watch",
                                            "primary", ""),
            "");
  const std::string watched = walletAccounts.getAddresses().back();  // as stored
  walletAccounts.reloadAccountTokens();

  // Every view is there by name, and every model keeps Qt's model rules.
  for (const char* name : {"walletSection", "walletSectionOverview", "walletSectionAccounts",
                           "walletSectionAssets", "walletSectionAllTokens", "networksModule",
                           "walletSectionSavedAddresses", "walletSectionBuySellCrypto"}) {
    EXPECT_NE(rootObject(name), nullptr) << name;
  }
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
  for (const auto& [view, property] :
       std::vector<std::pair<const char*, const char*>>{{"walletSectionAccounts", "accounts"},
                                                        {"walletSectionAssets", "assets"},
                                                        {"networksModule", "all"},
                                                        {"networksModule", "enabled"},
                                                        {"networksModule", "layer1"},
                                                        {"networksModule", "layer2"},
                                                        {"walletSectionSavedAddresses", "model"},
                                                        {"walletSectionBuySellCrypto", "model"}}) {
    QAbstractItemModel* model = modelOf(view, property);
    ASSERT_NE(model, nullptr) << view << "." << property;
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Fatal));
  }

  // Adding the account selected it alone; all accounts again for the sums.
  QObject* section = rootObject("walletSection");
  QMetaObject::invokeMethod(section, "setFillterAllAddresses");
  QAbstractItemModel* assets = modelOf("walletSectionAssets", "assets");
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        QMetaObject::invokeMethod(section, "setFillterAllAddresses");
        const int eth = assetRow(*assets, "ETH");
        if (eth < 0) return false;
        // The two chains' balances may come in apart.
        auto chains = perChain(*assets, eth);
        return chains[1] == "1.6" && chains[10] == "2.25";
      },
      60000));
  const int eth = assetRow(*assets, "ETH");
  const auto chains = perChain(*assets, eth);
  EXPECT_EQ(chains.at(1), "1.6");
  EXPECT_EQ(chains.at(10), "2.25");
  constexpr double kEthUsd = 1850.25;
  EXPECT_NEAR(amountOf(section->property("totalCurrencyBalance")), 3.85 * kEthUsd, 1e-6);
  QObject* overview = rootObject("walletSectionOverview");
  EXPECT_TRUE(overview->property("isAllAccounts").toBool());
  EXPECT_NEAR(amountOf(overview->property("currencyBalance")), 3.85 * kEthUsd, 1e-6);
  EXPECT_EQ(modelOf("walletSectionAccounts", "accounts")->rowCount(), 2);

  // The first account's two collectibles in the grid, once each.
  QAbstractItemModel* grid = modelOf("walletSectionCollectibles", "model");
  ASSERT_NE(grid, nullptr);
  QAbstractItemModelTester gridTester(grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QMetaObject::invokeMethod(section, "setFilterAddress",
                            Q_ARG(QString, QString::fromStdString(first)));
  // Minted after the first load: the provider retry loads them.
  shell.services().events.emit(network_connection::kEventSignalRefreshCollectibles);
  auto realRows = [&] {
    int count = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
      if (!grid->index(row, 0).data(role(*grid, "isLoading")).toBool()) ++count;
    }
    return count;
  };
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return realRows() == 2 && !grid->property("isFetching").toBool(); }, 60000))
      << realRows();
  // Fetched again: the new first page replaces the rows shown from the
  // cache, so the grid holds the same two, not four.
  shell.services().events.emit(network_connection::kEventSignalRefreshCollectibles);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !grid->property("isFetching").toBool(); }, 60000));
  finishTasks();
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(realRows(), 2);
  const QModelIndex top = grid->index(0, 0);
  QObject* detail = rootObject("walletSectionCurrentCollectible");
  QMetaObject::invokeMethod(detail, "update",
                            Q_ARG(QString, top.data(role(*grid, "address")).toString()),
                            Q_ARG(QString, top.data(role(*grid, "tokenId")).toString()));
  EXPECT_EQ(detail->property("name").toString(), top.data(role(*grid, "name")).toString());
  EXPECT_NE(detail->property("id").toLongLong(), -1);
  EXPECT_FALSE(detail->property("networkShortName").toString().isEmpty());
  // The wallet's next tick re-sends the same selection: the grid stays.
  const int before = grid->rowCount();
  shell.services().events.emit(wallet_account::kEventTokensRebuilt,
                               std::make_shared<wallet_account::TokensPerAccountArgs>());
  EXPECT_EQ(grid->rowCount(), before);
  QMetaObject::invokeMethod(section, "setFillterAllAddresses");

  // One account: its name over its own sum.
  QMetaObject::invokeMethod(section, "setFilterAddress",
                            Q_ARG(QString, QString::fromStdString(watched)));
  EXPECT_EQ(overview->property("name").toString(), "Watched");
  EXPECT_TRUE(overview->property("isWatchOnlyAccount").toBool());
  EXPECT_NEAR(amountOf(overview->property("currencyBalance")), 0.5 * kEthUsd, 1e-6);
  // Hiding watch-only accounts now shows all the others, named as such.
  QMetaObject::invokeMethod(section, "toggleWatchOnlyAccounts");
  EXPECT_TRUE(overview->property("isAllAccounts").toBool());
  EXPECT_EQ(overview->property("name").toString(), "");
  EXPECT_NEAR(amountOf(section->property("totalCurrencyBalance")), 3.35 * kEthUsd, 1e-6);
  QMetaObject::invokeMethod(section, "toggleWatchOnlyAccounts");

  // With every chain on, a tap on chain 1 leaves it the only one: chain 10
  // no longer counts.
  QObject* networks = rootObject("networksModule");
  QMetaObject::invokeMethod(networks, "toggleNetwork", Q_ARG(int, 1));
  EXPECT_EQ(modelOf("networksModule", "enabled")->rowCount(), 1);
  EXPECT_NEAR(amountOf(section->property("totalCurrencyBalance")), 1.6 * kEthUsd, 1e-6);
  EXPECT_NEAR(amountOf(overview->property("currencyBalance")), 1.6 * kEthUsd, 1e-6);
  // Tapping the only chain left turns every chain on again.
  QMetaObject::invokeMethod(networks, "toggleNetwork", Q_ARG(int, 1));
  EXPECT_EQ(modelOf("networksModule", "enabled")->rowCount(), 3);
  EXPECT_NEAR(amountOf(section->property("totalCurrencyBalance")), 3.85 * kEthUsd, 1e-6);
}

TEST_F(WalletSectionOnChainsTest, SavedAddressesAreCheckedAddedAndRemoved) {
  startAndLogIn();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  QObject* book = rootObject("walletSectionSavedAddresses");
  QAbstractItemModel* model = modelOf("walletSectionSavedAddresses", "model");
  ASSERT_NE(model, nullptr);
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  auto save = [&](const QString& address) {
    QString answer;
    EXPECT_TRUE(QMetaObject::invokeMethod(
        book, "createOrUpdateSavedAddress", Q_RETURN_ARG(QString, answer), Q_ARG(QString, "Bob"),
        Q_ARG(QString, address), Q_ARG(bool, false), Q_ARG(QString, ""), Q_ARG(QString, "")));
    return answer;
  };
  for (const char* bad :
       {"", "0x12", "1111111111111111111111111111111111111111ab",
        "0x111111111111111111111111111111111111111g", "0x1111111111111111111111111111111111111111 ",
        "0x11111111111111111111111111111111111111111"}) {
    EXPECT_EQ(save(bad), "invalid address") << bad;
  }
  EXPECT_EQ(model->rowCount(), 0);
  const QString address = "0x1111111111111111111111111111111111111111";
  EXPECT_EQ(save(address), "");
  ASSERT_EQ(model->rowCount(), 1);
  QString name;
  EXPECT_TRUE(QMetaObject::invokeMethod(book, "getNameByAddress", Q_RETURN_ARG(QString, name),
                                        Q_ARG(QString, address.toUpper().replace("0X", "0x"))));
  EXPECT_EQ(name, "Bob");
  QString removed;
  EXPECT_TRUE(QMetaObject::invokeMethod(book, "deleteSavedAddress", Q_RETURN_ARG(QString, removed),
                                        Q_ARG(QString, address), Q_ARG(QString, "")));
  EXPECT_EQ(removed, "");
  EXPECT_EQ(model->rowCount(), 0);
}

// The token dialog of the wallet screen: every range of the price history,
// and the balance history of one funded account, reach the chart.
TEST_F(WalletSectionOnChainsTest, TheTokenDialogChartsPricesAndOneAccountsBalanceHistory) {
  startAndLogIn();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  const std::string address = controller_->walletAccountService().getAddresses().front();
  fund(1, address, "ETH", "0.75");
  QQmlComponent component(&qtEngine());
  component.setData(R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/common"
Window {
    width: 1000; height: 700; visible: true
    PublishedModules { id: modules }
    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource("qrc:/wallet/WalletSection.qml", { modules: modules })
    }
}
)QML",
                    QUrl("qrc:/wallet-test.qml"));
  std::unique_ptr<QObject> window(component.create());
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  QObject* section = nullptr;
  ASSERT_TRUE(velkor::test::waitFor([&] {
    section = window->findChild<QObject*>("walletSection");
    return section != nullptr;
  }));
  // The dialog is made when it first shows.
  EXPECT_EQ(window->findChild<QObject*>("tokenHistoryDialog"), nullptr);
  QMetaObject::invokeMethod(section, "showTokenHistory", Q_ARG(QVariant, "ETH"),
                            Q_ARG(QVariant, "Ether"),
                            Q_ARG(QVariant, QString::fromStdString(address)));
  QObject* dialog = window->findChild<QObject*>("tokenHistoryDialog");
  ASSERT_NE(dialog, nullptr);
  auto rangesIn = [&](const char* property) { return dialog->property(property).toMap().size(); };
  ASSERT_TRUE(velkor::test::waitFor([&] { return rangesIn("prices") == 5; }, 30000))
      << rangesIn("prices");
  EXPECT_EQ(dialog->property("stateText").toString(), "");
  const QVariantList week = dialog->property("prices").toMap().value("0").toList();
  EXPECT_EQ(week.size(), 168);

  // The balance of the one account: its funding shows as its last point.
  dialog->setProperty("graph", 1);
  ASSERT_TRUE(velkor::test::waitFor([&] { return rangesIn("balances") == 1; }, 30000));
  const QVariantList balances = dialog->property("balances").toMap().value("0").toList();
  ASSERT_FALSE(balances.isEmpty()) << dialog->property("stateText").toString().toStdString();
  EXPECT_EQ(balances.back().toMap().value("value").toString(), "0.75");
  // Another range asks once more, for that range only.
  dialog->setProperty("range", 4);
  ASSERT_TRUE(velkor::test::waitFor([&] { return rangesIn("balances") == 2; }, 30000));
  // With all accounts shown there is no balance to chart, in words.
  QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, "ETH"), Q_ARG(QVariant, "Ether"),
                            Q_ARG(QVariant, ""));
  dialog->setProperty("graph", 1);
  EXPECT_EQ(dialog->property("stateText").toString(),
            "Choose one account to see its balance history.");
  QMetaObject::invokeMethod(dialog, "close");
}

// The charts' loading flags at the module: a request sets its flag once, the
// first answer of its kind clears it, and a request that cannot go out
// clears it at once.
TEST_F(WalletSectionOnChainsTest, TheChartsLoadingFlagsFollowTheirRequestsAndAnswers) {
  startAndLogIn();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  const std::string address = controller_->walletAccountService().getAddresses().front();
  fund(1, address, "ETH", "0.5");
  auto& view = shell.walletSectionModule().allTokensModule().view();
  auto* qtView = reinterpret_cast<QObject*>(view.vptr());
  const auto flag = [&](const char* name) { return qtView->property(name).toBool(); };
  QSignalSpy balanceFlag(qtView, SIGNAL(balanceHistoryIsLoadingChanged()));
  QSignalSpy balances(qtView, SIGNAL(tokenBalanceHistoryDataReady(QString)));
  QSignalSpy marketFlag(qtView, SIGNAL(marketHistoryIsLoadingChanged()));
  QSignalSpy prices(qtView, SIGNAL(tokenHistoricalDataReady(QString)));

  // An interval outside 0..4 sends nothing and leaves no chart waiting.
  QMetaObject::invokeMethod(qtView, "fetchHistoricalBalanceForTokenAsJson",
                            Q_ARG(QString, QString::fromStdString(address)), Q_ARG(QString, "ETH"),
                            Q_ARG(QString, "USD"), Q_ARG(int, 9));
  EXPECT_FALSE(flag("balanceHistoryIsLoading"));
  EXPECT_EQ(balanceFlag.count(), 2);
  EXPECT_EQ(logs_.withMessage("unknown balance history interval").size(), 1U);

  // Two requests while loading: one change up, one down at the first answer.
  for (int i = 0; i < 2; ++i) {
    QMetaObject::invokeMethod(qtView, "fetchHistoricalBalanceForTokenAsJson",
                              Q_ARG(QString, QString::fromStdString(address)),
                              Q_ARG(QString, "ETH"), Q_ARG(QString, "USD"), Q_ARG(int, 0));
  }
  EXPECT_TRUE(flag("balanceHistoryIsLoading"));
  EXPECT_EQ(balanceFlag.count(), 3);
  ASSERT_TRUE(velkor::test::waitFor([&] { return balances.count() >= 1; }, 30000));
  EXPECT_FALSE(flag("balanceHistoryIsLoading"));
  EXPECT_EQ(balanceFlag.count(), 4);

  // The price history asks five ranges; the first answer clears the flag.
  QMetaObject::invokeMethod(qtView, "getHistoricalDataForToken", Q_ARG(QString, "ETH"),
                            Q_ARG(QString, "USD"));
  EXPECT_TRUE(flag("marketHistoryIsLoading"));
  ASSERT_TRUE(velkor::test::waitFor([&] { return prices.count() == 5; }, 30000));
  EXPECT_FALSE(flag("marketHistoryIsLoading"));
  EXPECT_EQ(marketFlag.count(), 2);
}

}  // namespace
}  // namespace velkor::boot::test
