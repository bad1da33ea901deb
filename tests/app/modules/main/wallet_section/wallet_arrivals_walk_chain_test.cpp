// Funds arriving, as a person sees them over the local chains: a transfer
// from outside into a second account shows in its balance, its history and
// the activity, every wei of it, without the page being opened again or
// Apply pressed, and one toast says it came ("… DAI arrived in Savings").
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlContext>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/wallet_screen_walk.h"
#include "app_service/service/wallet_account/service.h"
#include "support/chain_funds.h"

namespace velkor::boot::test {
namespace {

using velkor::test::waitFor;

constexpr const char* kArriving = "0.250000000000000001";

int role(const QAbstractItemModel& model, const char* name) {
  return model.roleNames().key(name, -1);
}

class WalletArrivalsWalkTest : public WalletScreenWalk<AppControllerTest> {
 protected:
  void TearDown() override {
    arrivals_.reset();
    WalletScreenWalk<AppControllerTest>::TearDown();
  }
  // The shell's part that turns the history's news into toasts.
  void hearArrivals() {
    QQmlComponent component(&qtEngine());
    component.setData(R"QML(
import QtQuick 2.15
import "qrc:/shell"
TransferArrivals {
    transactions: walletSectionTransactions
    main: mainModule
    networks: walletSectionNetworks ? walletSectionNetworks.all : null
}
)QML",
                      QUrl("qrc:/arrivals-walk.qml"));
    arrivals_.reset(component.create());
    ASSERT_NE(arrivals_, nullptr) << component.errorString().toStdString();
  }
  std::vector<QString> toasts() {
    auto* main = qtEngine().rootContext()->contextProperty("mainModule").value<QObject*>();
    auto* model = main->property("ephemeralNotificationModel").value<QAbstractItemModel*>();
    std::vector<QString> titles;
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
      titles.push_back(model->index(row, 0).data(role(*model, "title")).toString());
    return titles;
  }
  // The exact DAI balance of the account the header shows.
  QString daiBalance() {
    auto* assets = qtEngine()
                       .rootContext()
                       ->contextProperty("walletSectionAssets")
                       .value<QObject*>()
                       ->property("assets")
                       .value<QAbstractItemModel*>();
    for (int row = 0; assets != nullptr && row < assets->rowCount(); ++row) {
      const QModelIndex at = assets->index(row, 0);
      if (at.data(role(*assets, "symbol")).toString() != "DAI") continue;
      auto* amount = at.data(role(*assets, "enabledNetworkBalance")).value<QObject*>();
      return amount == nullptr ? QString() : amount->property("amountText").toString();
    }
    return {};
  }
  std::vector<QString> shownTexts(const char* within, const char* name) {
    std::vector<QString> out;
    std::set<QObject*> seen;
    QObject* root = find(within);
    collect(root, QString::fromLatin1(name), seen, out);
    return out;
  }
  static void collect(QObject* object, const QString& name, std::set<QObject*>& seen,
                      std::vector<QString>& out) {
    if (object == nullptr || !seen.insert(object).second) return;
    if (object->objectName() == name && object->property("visible").toBool())
      out.push_back(object->property("text").toString());
    for (QObject* child : object->children()) collect(child, name, seen, out);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      for (QQuickItem* child : item->childItems()) collect(child, name, seen, out);
    }
  }
  static bool holds(const std::vector<QString>& texts, const QString& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& t) { return t.contains(part); });
  }

  std::unique_ptr<QObject> arrivals_;
};

TEST_F(WalletArrivalsWalkTest, ATransferIntoASecondAccountShowsEverywhereAndSaysItCameOnce) {
  startAndLogIn();
  hearTheLibrary();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  const std::string savings = addSeedAccount(controller_->walletAccountService(), "Savings");
  ASSERT_FALSE(savings.empty());
  openWallet();
  ASSERT_FALSE(HasFatalFailure());
  hearArrivals();
  ASSERT_FALSE(HasFatalFailure());
  QObject* section = qtEngine().rootContext()->contextProperty("walletSection").value<QObject*>();
  QMetaObject::invokeMethod(section, "setFilterAddress",
                            Q_ARG(QString, QString::fromStdString(savings)));
  // The account's history has come once (and with it whatever the chains
  // gave it at its start) before anything new arrives.
  showTab(6);
  showTab(7);
  ASSERT_TRUE(waitFor([&] { return !daiBalance().isEmpty(); }, 60000));
  ASSERT_TRUE(waitFor(
      [&] {
        const QString before = daiBalance();
        return velkor::test::waitFor([&] { return daiBalance() != before; }, 3000) == false;
      },
      60000));
  const QString before = daiBalance();
  ASSERT_FALSE(before.contains('.')) << before.toStdString();
  const std::size_t toastsBefore = toasts().size();

  velkor::test::fund(1, savings, "DAI", kArriving);

  // The activity on show takes it in; no Apply, no other tab.
  ASSERT_TRUE(waitFor(
      [&] {
        return holds(shownTexts("activityRows", "transferAmount"),
                     QStringLiteral("+%1 DAI").arg(kArriving));
      },
      60000));
  // Its balance, every wei.
  const QString after = before + QString::fromLatin1(kArriving).mid(1);
  ASSERT_TRUE(waitFor([&] { return daiBalance() == after; }, 60000))
      << daiBalance().toStdString() << " for " << after.toStdString();
  // One toast said it came.
  const QString said = QStringLiteral("%1 DAI arrived in Savings").arg(kArriving);
  ASSERT_TRUE(waitFor([&] { return holds(toasts(), said); }, 30000));
  // Its history has it.
  showTab(6);
  ASSERT_TRUE(waitFor(
      [&] {
        return holds(shownTexts("historyRows", "transferAmount"),
                     QStringLiteral("+%1 DAI").arg(kArriving));
      },
      30000));
  // The history asked again later brings no second toast.
  QMetaObject::invokeMethod(find("walletHistoryPage"), "reload");
  velkor::test::drainEvents();
  const auto titles = toasts();
  EXPECT_EQ(std::count(titles.begin() + static_cast<long>(toastsBefore), titles.end(), said), 1);
}

}  // namespace
}  // namespace velkor::boot::test
