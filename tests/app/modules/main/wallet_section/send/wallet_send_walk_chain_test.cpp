// The wallet screen over the local chains, as a person uses it: balances on
// two chains, 1.1 of the 18-decimal token sent to a saved address with one
// "Next", the password typed into the shell's popup, the row pending and
// then confirmed in the history, in the activity and on the send page.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <nlohmann/json.hpp>
#include <set>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/wallet_screen_walk.h"
#include "app_service/service/wallet_account/service.h"
#include "entry/signal_target.h"
#include "support/chain_funds.h"
#include "support/chain_set_scope.h"
#include "support/held_blocks.h"

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRecipient = "0x7e57000000000000000000000000000000000058";

using velkor::test::fund;

int role(const QAbstractItemModel& model, const char* name) {
  return model.roleNames().key(name, -1);
}

// Blocks are held on chain 1 while the row is pending: on a set of the test's
// own, so no other test's sends wait for them.
class WalletSendWalkTest : public WalletScreenWalk<AppControllerTest> {
 protected:
  velkor::test::ChainSetScope chains_{{1, 10, 42161}};
};

TEST_F(WalletSendWalkTest, ATokenSentByHandToASavedAddressConfirmsInHistoryAndActivity) {
  startAndLogIn();
  hearTheLibrary();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  auto& accounts = controller_->walletAccountService();
  const std::string address = accounts.getAddresses().front();
  fund(1, address, "ETH", "1");
  fund(1, address, "DAI", "5");
  fund(10, address, "ETH", "0.25");
  accounts.reloadAccountTokens();
  openWallet();
  ASSERT_FALSE(HasFatalFailure());

  // Both chains' balances of the account, exactly.
  QObject* section = qtEngine().rootContext()->contextProperty("walletSection").value<QObject*>();
  QMetaObject::invokeMethod(section, "setFilterAddress",
                            Q_ARG(QString, QString::fromStdString(address)));
  auto* assets = qtEngine()
                     .rootContext()
                     ->contextProperty("walletSectionAssets")
                     .value<QObject*>()
                     ->property("assets")
                     .value<QAbstractItemModel*>();
  ASSERT_NE(assets, nullptr);
  auto chainBalances = [&](const char* symbol) {
    std::map<qint64, QString> out;
    for (int row = 0; row < assets->rowCount(); ++row) {
      const QModelIndex at = assets->index(row, 0);
      if (at.data(role(*assets, "symbol")).toString() != symbol) continue;
      auto* balances = at.data(role(*assets, "balances")).value<QAbstractItemModel*>();
      for (int i = 0; balances != nullptr && i < balances->rowCount(); ++i) {
        auto* amount = balances->index(i, 0).data(role(*balances, "balance")).value<QObject*>();
        out[balances->index(i, 0).data(role(*balances, "chainId")).toLongLong()] =
            amount == nullptr ? QString() : amount->property("amountText").toString();
      }
    }
    return out;
  };
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        const auto eth = chainBalances("ETH");
        return eth.count(1) > 0 && eth.at(1) == "1" && eth.count(10) > 0 && eth.at(10) == "0.25";
      },
      60000));
  ASSERT_TRUE(velkor::test::waitFor([&] { return chainBalances("DAI")[1] == "5"; }, 60000));
  showTab(0);

  // Bob goes into the address book, then the send page picks him.
  QObject* book =
      qtEngine().rootContext()->contextProperty("walletSectionSavedAddresses").value<QObject*>();
  QString saved;
  QMetaObject::invokeMethod(book, "createOrUpdateSavedAddress", Q_RETURN_ARG(QString, saved),
                            Q_ARG(QString, "Bob"), Q_ARG(QString, kRecipient), Q_ARG(bool, false),
                            Q_ARG(QString, ""), Q_ARG(QString, ""));
  ASSERT_EQ(saved, "");
  showTab(5);
  QObject* sendPage = find("walletSendPage");
  ASSERT_NE(sendPage, nullptr);
  QObject* token = find("sendToken");
  ASSERT_NE(token, nullptr);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        QVariant found;
        QMetaObject::invokeMethod(token, "find", Q_RETURN_ARG(QVariant, found),
                                  Q_ARG(QVariant, QStringLiteral("DAI")));
        const int index = found.isValid() ? found.toInt() : -1;
        if (index < 0) return false;
        token->setProperty("currentIndex", index);
        QMetaObject::invokeMethod(token, "activated", Q_ARG(int, index));
        return true;
      },
      30000));
  EXPECT_EQ(sendPage->property("symbol").toString(), "DAI");
  EXPECT_EQ(sendPage->property("decimals").toInt(), 18);
  // The token is on one chain: its balance there, the chain named.
  EXPECT_EQ(text("sendBalance"), "Balance: 5 DAI on Ethereum Mainnet");
  find("sendAmount")->setProperty("text", "1.1");
  ASSERT_TRUE(velkor::test::waitFor([&] { return find("savedAddress-Bob") != nullptr; }));
  click("savedAddress-Bob");
  EXPECT_EQ(sendPage->property("recipient").toString(), kRecipient);
  EXPECT_EQ(text("sendAmountError"), "");

  // One "Next": the route is found and its review opens.
  click("sendNext");
  ASSERT_TRUE(velkor::test::waitFor([&] { return sendPage->property("legs").toList().size() == 1; },
                                    60000));
  QObject* reviewDialog = find("sendReviewDialog");
  ASSERT_TRUE(velkor::test::waitFor([&] { return reviewDialog->property("opened").toBool(); }));
  const QVariantMap leg = sendPage->property("legs").toList().front().toMap();
  EXPECT_EQ(leg.value("amountIn").toString(), "1100000000000000000");
  // The leg says what it costs: its gas fee exactly in ETH, and in the
  // currency; the route its total.
  const QVariantMap fee = leg.value("fee").toMap();
  EXPECT_EQ(fee.value("symbol").toString(), "ETH");
  EXPECT_FALSE(fee.value("amountText").toString().isEmpty());
  EXPECT_TRUE(leg.value("fiatFee").toMap().contains("amount"));

  // The review names Bob, the exact amount and the fee before the password
  // goes into the shell's popup, typed as a person would.
  EXPECT_TRUE(reviewed(reviewDialog, "reviewFee").contains(" ETH ("))
      << reviewed(reviewDialog, "reviewFee").toStdString();
  velkor::test::HeldBlocks heldBlocks(1);
  ASSERT_TRUE(heldBlocks.held());
  QObject* review = reviewAndConfirm();
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(reviewed(review, "reviewTo"), "Bob");
  EXPECT_EQ(reviewed(review, "reviewAmount"), "1.1 DAI");
  EXPECT_EQ(reviewed(review, "reviewChains"), "Ethereum Mainnet");
  QObject* password = nullptr;
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        password = find("mondrelPopupPassword");
        return password != nullptr && password->property("visible").toBool();
      },
      10000));
  password->setProperty("text", QString(kPassword));
  click("mondrelPopupPrimary");
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return text("sendOutcome") == "Sent, waiting for the chain."; }, 60000))
      << text("sendOutcome").toStdString();
  // Nothing is left to send twice.
  EXPECT_EQ(text("sendAmount"), "");
  EXPECT_FALSE(find("sendNext")->property("enabled").toBool());

  // Pending in the history, then confirmed once blocks go on.
  showTab(6);
  auto* history = find("historyRows")->property("model").value<QAbstractItemModel*>();
  ASSERT_NE(history, nullptr);
  auto firstRow = [&](const char* name) {
    return history->rowCount() == 0 ? QVariant() : history->index(0, 0).data(role(*history, name));
  };
  auto rowsText = [&] {
    std::string out = "rows:";
    for (int row = 0; row < history->rowCount(); ++row) {
      const QModelIndex at = history->index(row, 0);
      out += " [" + at.data(role(*history, "symbol")).toString().toStdString() + " block '" +
             at.data(role(*history, "blockNumber")).toString().toStdString() + "' loading " +
             at.data(role(*history, "loadingTransaction")).toString().toStdString() + "]";
    }
    return out + " address " +
           find("walletHistoryPage")->property("address").toString().toStdString();
  };
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        return firstRow("symbol").toString() == "DAI" &&
               firstRow("blockNumber").toString().isEmpty();
      },
      60000))
      << rowsText();
  // Opening the tab asks for the entries; no Apply needed.
  showTab(7);
  auto* activity = find("activityRows")->property("model").value<QAbstractItemModel*>();
  ASSERT_NE(activity, nullptr);
  auto firstEntry = [&](const char* property) {
    if (activity->rowCount() == 0) return QVariant();
    auto* entry = activity->index(0, 0).data(role(*activity, "activityEntry")).value<QObject*>();
    return entry == nullptr ? QVariant() : entry->property(property);
  };
  auto entriesText = [&] {
    std::string out = "entries:";
    for (int row = 0; row < activity->rowCount(); ++row) {
      auto* entry =
          activity->index(row, 0).data(role(*activity, "activityEntry")).value<QObject*>();
      out += entry == nullptr ? " [none]"
                              : " [" + entry->property("symbol").toString().toStdString() + " " +
                                    entry->property("duduve").toString().toStdString() + "]";
    }
    QObject* controller = section->property("activityController").value<QObject*>();
    return out + " loading " + controller->property("loadingData").toString().toStdString() +
           " code " + controller->property("errorCode").toString().toStdString();
  };
  ASSERT_TRUE(velkor::test::waitFor([&] { return firstEntry("duduve").toInt() == 1; }, 60000))
      << entriesText();
  EXPECT_EQ(firstEntry("valueText").toString(), "1.1");
  EXPECT_EQ(firstEntry("symbol").toString(), "DAI");
  ASSERT_TRUE(heldBlocks.release());

  showTab(6);
  // The funding rows can be of the same second, so the sent row is found by
  // its amount rather than by its place.
  auto sentRow = [&](const char* name) {
    for (int row = 0; row < history->rowCount(); ++row) {
      const QModelIndex at = history->index(row, 0);
      auto* amount = at.data(role(*history, "value")).value<QObject*>();
      if (amount != nullptr && amount->property("amountText").toString() == "1.1" &&
          at.data(role(*history, "symbol")).toString() == "DAI")
        return at.data(role(*history, name));
    }
    return QVariant();
  };
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        QMetaObject::invokeMethod(find("walletHistoryPage"), "reload");
        return velkor::test::waitFor([&] { return !sentRow("blockNumber").toString().isEmpty(); },
                                     2000);
      },
      60000))
      << rowsText();
  showTab(7);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        click("activityApply");
        return velkor::test::waitFor([&] { return firstEntry("duduve").toInt() >= 2; }, 2000);
      },
      60000));
  // The send page followed the transfer to the chain's receipt.
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return text("sendOutcome").startsWith("Confirmed"); }, 60000))
      << text("sendOutcome").toStdString();
  EXPECT_EQ(text("sendOutcome"), "Confirmed: the chain carried out the transfer.");

  // The sender's balance fell by exactly 1.1; Bob holds exactly its base units.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        accounts.reloadAccountTokens();
        return velkor::test::waitFor([&] { return chainBalances("DAI")[1] == "3.9"; }, 2000);
      },
      60000));
  // The token's contract as the confirmed row names it.
  const std::string dai = sentRow("contract").toString().toStdString();
  ASSERT_FALSE(dai.empty());
  std::string request =
      Json{{"jsonrpc", "2.0"},
           {"id", 1},
           {"method", "wallet_getTokensBalancesForChainIDs"},
           {"params",
            Json::array({Json::array({1}), Json::array({kRecipient}), Json::array({dai})})}}
          .dump();
  char* reply = CallPrivateRPC(request.data());
  const Json held = Json::parse(std::string(reply == nullptr ? "null" : reply));
  Free(reply);
  ASSERT_TRUE(held.contains("result")) << held.dump();
  // 1.1 × 10^18 as a hexadecimal quantity.
  EXPECT_EQ(held["result"][kRecipient][dai], "0xf43fc2c04ee0000") << held.dump();
}

}  // namespace
}  // namespace velkor::boot::test
