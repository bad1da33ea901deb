// The send page follows the account the wallet's header shows: its "From",
// its balance line, its review and the transfer are that account's, also
// when the header changes while the page is open; the page's own choice
// holds until the header changes. And the header switched back and forth
// while the page is open, at every text size and window size, with the
// lists rebuilt in between, leaves the program standing (the sanitizer
// build reads every row and token model the page touches).
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QQmlContext>
#include <QSignalSpy>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/wallet_screen_walk.h"
#include "app_service/service/wallet_account/service.h"
#include "support/chain_funds.h"

namespace velkor::boot::test {
namespace {

using velkor::test::fund;
using velkor::test::waitFor;

class WalletSendHeaderWalkTest : public WalletScreenWalk<AppControllerTest> {
 protected:
  void SetUp() override {
    WalletScreenWalk<AppControllerTest>::SetUp();
    startAndLogIn();
    hearTheLibrary();
    auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
    own_ = accounts().getAddresses().front();
    savings_ = addSeedAccount(accounts(), "Savings");
    ASSERT_FALSE(savings_.empty());
    fund(1, own_, "ETH", "0.5");
    fund(1, savings_, "ETH", "1");
    accounts().reloadAccountTokens();
    openWallet();
    ASSERT_FALSE(HasFatalFailure());
    section_ = qtEngine().rootContext()->contextProperty("walletSection").value<QObject*>();
    send_ = qtEngine().rootContext()->contextProperty("walletSectionSend").value<QObject*>();
    ASSERT_NE(section_, nullptr);
    ASSERT_NE(send_, nullptr);
  }

  wallet_account::WalletAccountService& accounts() { return controller_->walletAccountService(); }

  void header(const std::string& address) {
    if (address.empty()) {
      QMetaObject::invokeMethod(section_, "setFillterAllAddresses");
    } else {
      QMetaObject::invokeMethod(section_, "setFilterAddress",
                                Q_ARG(QString, QString::fromStdString(address)));
    }
    velkor::test::drainEvents();
  }
  QString shownFrom() {
    QObject* from = find("sendFromAccount");
    return from == nullptr ? QString() : from->property("currentText").toString();
  }
  QString chosenFrom() {
    auto* row = send_->property("selectedSenderAccount").value<QObject*>();
    return row == nullptr ? QString() : row->property("name").toString();
  }
  // A choice in the form's "From", as a click on its list does.
  void pickFrom(const char* name) {
    QObject* from = find("sendFromAccount");
    ASSERT_NE(from, nullptr);
    QVariant index;
    QMetaObject::invokeMethod(from, "find", Q_RETURN_ARG(QVariant, index),
                              Q_ARG(QVariant, QString::fromLatin1(name)));
    ASSERT_GE(index.toInt(), 0) << name;
    from->setProperty("currentIndex", index.toInt());
    QMetaObject::invokeMethod(from, "activated", Q_ARG(int, index.toInt()));
    velkor::test::drainEvents();
  }
  // The lists rebuilt as the chains' balances come in.
  void rebuildLists() {
    QSignalSpy rebuilt(send_, SIGNAL(senderAccountsChanged()));
    accounts().reloadAccountTokens();
    EXPECT_TRUE(waitFor([&] { return rebuilt.count() > 0; }, 30000));
  }
  bool balanceReads(const char* amount) {
    return waitFor(
        [&] {
          return text("sendBalance") ==
                 QStringLiteral("Balance: %1 ETH on Ethereum Mainnet").arg(amount);
        },
        30000);
  }

  std::string own_;
  std::string savings_;
  QObject* section_ = nullptr;
  QObject* send_ = nullptr;
};

TEST_F(WalletSendHeaderWalkTest, TheFormSendsFromTheAccountTheHeaderShows) {
  header(savings_);
  showTab(5);
  // What the header shows, the form shows, with that account's balance.
  EXPECT_EQ(shownFrom(), "Savings");
  EXPECT_EQ(chosenFrom(), "Savings");
  EXPECT_TRUE(balanceReads("1")) << text("sendBalance").toStdString();

  // The header changed while the page is open: the form follows it.
  header(own_);
  EXPECT_EQ(shownFrom(), "Velkor account");
  EXPECT_EQ(chosenFrom(), "Velkor account");
  EXPECT_TRUE(balanceReads("0.5")) << text("sendBalance").toStdString();
  header(savings_);
  EXPECT_EQ(shownFrom(), "Savings");

  // The form's own choice holds while the lists are rebuilt and the header
  // stays as it was; what the form shows is what it sends from.
  pickFrom("Velkor account");
  EXPECT_EQ(chosenFrom(), "Velkor account");
  rebuildLists();
  EXPECT_EQ(shownFrom(), "Velkor account");
  EXPECT_EQ(chosenFrom(), "Velkor account");
  header(savings_);
  pickFrom("Savings");

  // Under "All accounts" the form names the account it sends from.
  header("");
  EXPECT_EQ(shownFrom(), chosenFrom());
  EXPECT_FALSE(shownFrom().isEmpty());

  // Sent from the account the header shows: the review, the password and
  // the transfer are Savings'.
  header(savings_);
  ASSERT_TRUE(balanceReads("1"));
  const std::string recipient = velkor::test::freshAddress();
  find("sendAmount")->setProperty("text", "0.1");
  find("sendRecipient")->setProperty("text", QString::fromStdString(recipient));
  QObject* review = reviewAndConfirm();
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(reviewed(review, "reviewFrom"), "Savings");
  QObject* password = popupField("mondrelPopupPassword");
  ASSERT_NE(password, nullptr);
  password->setProperty("text", QString(kPassword));
  click("mondrelPopupPrimary");
  ASSERT_TRUE(waitFor([&] { return text("sendOutcome").startsWith("Confirmed"); }, 60000))
      << text("sendOutcome").toStdString();
  EXPECT_EQ(find("walletSendPage")->property("sentFrom").toString().toLower(),
            QString::fromStdString(savings_).toLower());
  // Savings paid; the other account kept its half.
  rebuildLists();
  header(own_);
  EXPECT_TRUE(balanceReads("0.5")) << text("sendBalance").toStdString();
  header(savings_);
  EXPECT_TRUE(waitFor([&] { return text("sendBalance").startsWith("Balance: 0.89"); }, 30000))
      << text("sendBalance").toStdString();
}

// The walk that once ended the program: the header between one account,
// another and "All accounts" while the send page is open, its lists
// rebuilt and its pickers opened in between, at each window and text size.
TEST_F(WalletSendHeaderWalkTest, SwitchingTheHeaderWhileSendIsOpenKeepsTheProgramAndTheForm) {
  struct Size {
    int width;
    int height;
    int textSize;
  };
  const Size sizes[] = {{960, 640, 5}, {1024, 768, 3}, {1280, 900, 0}, {960, 640, 4}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " text " +
                 std::to_string(size.textSize));
    resize(size.width, size.height, size.textSize);
    showTab(5);
    for (int round = 0; round < 3; ++round) {
      header(savings_);
      EXPECT_EQ(shownFrom(), "Savings");
      pickFrom("Velkor account");
      // The pickers' lists read the rows and the token model.
      for (const char* picker : {"sendFromAccount", "sendToken"}) {
        QObject* box = find(picker);
        ASSERT_NE(box, nullptr) << picker;
        QObject* control = box->property("control").value<QObject*>();
        QMetaObject::invokeMethod(control->property("popup").value<QObject*>(), "open");
        velkor::test::drainEvents();
      }
      rebuildLists();
      EXPECT_EQ(shownFrom(), "Velkor account");
      header("");
      EXPECT_EQ(shownFrom(), chosenFrom());
      rebuildLists();
      header(own_);
      EXPECT_EQ(shownFrom(), "Velkor account");
      header("");
      showTab(7);
      showTab(5);
      EXPECT_EQ(shownFrom(), chosenFrom());
    }
  }
}

}  // namespace
}  // namespace velkor::boot::test
