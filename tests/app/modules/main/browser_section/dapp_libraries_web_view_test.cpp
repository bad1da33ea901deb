#include <QJsonDocument>
#include <QJsonObject>

#include "app/modules/main/browser_section/dapp_web_view_fixture.h"
#include "app_service/common/utils.h"
#include "codecs/uint256.h"

namespace velkor::boot::test {
namespace {

// A watched account of the wallet: the second account the browser can show.
constexpr const char* kWatched = "0x00000000000000000000000000000000000000d7";
constexpr const char* kReceiver = "0x00000000000000000000000000000000000000c9";
constexpr const char* kSentWei = "1234567890123456789";

class DappLibrariesTest : public DappWebViewTest {
 protected:
  QObject* openLibraries(DappServer& server) {
    return openTab(server.origin() + "/libraries.html", "Velkor dapp libraries");
  }
  // The page's last event line ("accountsChanged [...]").
  QString lastEvent(QObject* tab) {
    return pageValue(tab, "document.getElementById('events').textContent.split('\\n').pop()");
  }
  static QString accountsEvent(const std::vector<std::string>& accounts) {
    QString list;
    for (const auto& a : accounts) {
      list += (list.isEmpty() ? "\"" : ",\"") + QString::fromStdString(a).toLower() + "\"";
    }
    return "accountschanged [" + list + "]";
  }
  bool heard(QObject* tab, const QString& lowered) {
    return velkor::test::waitFor([&] { return lastEvent(tab).toLower() == lowered; }, 10000);
  }
  // Confirms the request on screen once its fee is known, with the password.
  void confirmWithPassword() {
    QObject* confirm = find("browserSigningConfirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(
        velkor::test::waitFor([&] { return confirm->property("enabled").toBool(); }, 20000));
    press("browserSigningConfirm");
    authenticate(kPassword);
  }
  QString checksummed() const { return QString::fromStdString(common::checksumAddress(address_)); }
  // The page's `button` connects it through the consent dialog, for the
  // account the dialog names; `output` then reads "Connected: <account>".
  void connectWith(QObject* tab, const char* button, const char* output) {
    click(tab, button);
    ASSERT_TRUE(
        velkor::test::waitFor([&] { return isOpen(dialog("browserConsentDialog")); }, 10000));
    EXPECT_EQ(line("browserConsentAccount").toStdString(), common::checksumAddress(address_));
    press("browserConsentAllow");
    ASSERT_TRUE(velkor::test::waitFor(
        [&] { return pageText(tab, output) == "Connected: " + checksummed(); }, 10000))
        << pageText(tab, output).toStdString();
  }
  // The page's `button` signs `message`, confirmed with the password; the
  // library verifies it and `output` reads "Verified: <account>".
  void signWith(QObject* tab, const char* button, const char* output, const QString& message) {
    click(tab, button);
    ASSERT_TRUE(
        velkor::test::waitFor([&] { return isOpen(dialog("browserSigningDialog")); }, 10000));
    EXPECT_EQ(line("browserSigningMessage"), message);
    press("browserSigningConfirm");
    authenticate(kPassword);
    ASSERT_TRUE(velkor::test::waitFor(
        [&] { return pageText(tab, output) == "Verified: " + checksummed(); }, 20000))
        << pageText(tab, output).toStdString();
  }
  // A send shown in the dialog: the exact amount to the receiver.
  void expectSendShown() {
    ASSERT_TRUE(
        velkor::test::waitFor([&] { return isOpen(dialog("browserSigningDialog")); }, 10000));
    EXPECT_EQ(shown(dialog("browserSigningDialog")).value("kind").toString(), "send");
    EXPECT_EQ(line("browserSigningAmount"), "1.234567890123456789 ETH");
    EXPECT_EQ(line("browserSigningTo").toStdString(), common::checksumAddress(kReceiver));
    EXPECT_EQ(line("browserSigningAccount").toLower(), namedAddress_);
  }
};

// ethers v6 and web3.js v4, their browser builds as npm ships them, in the
// web view over the local chains: the provider is ready with its chain;
// ethers connects through consent, signs a message it verifies, reads fee
// data and blocks, sends an exact amount and waits for it to be mined;
// web3.js sends without setting gas. The page hears its accounts change when
// it is granted, when another account is chosen in the browser's picker, and
// when it is disconnected by itself or in Settings.
TEST_F(DappLibrariesTest, EthersAndWeb3ConnectSignReadSendAndHearTheirAccounts) {
  ASSERT_EQ(app_->services().walletAccountService.addWalletAccount(
                "", false, "Watched", kWatched, "", "", "", "watch", "primary", ""),
            "");
  DappServer server(serveFolder_.path(), "libraries");
  const std::string origin = server.origin();
  QObject* tab = openLibraries(server);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(velkor::test::waitFor([&] { return lastEvent(tab) == "connect 0x1"; }, 10000))
      << pageText(tab, "events").toStdString();

  // Connected with consent: the page gets the account and hears it.
  connectWith(tab, "connect", "account");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(heard(tab, accountsEvent({address_}))) << lastEvent(tab).toStdString();

  // A signed message that ethers verifies as the account's.
  signWith(tab, "sign", "signature", "Signed with ethers in the Velkor browser");
  ASSERT_FALSE(HasFatalFailure());

  // Fee data, the latest block by number and by hash, the nonce and balance.
  velkor::test::fund(1, address_, "ETH", "3");
  ASSERT_FALSE(HasFatalFailure());
  click(tab, "reads");
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "reads-out").startsWith("{"); }, 20000))
      << pageText(tab, "reads-out").toStdString();
  const QJsonObject reads = QJsonDocument::fromJson(pageText(tab, "reads-out").toUtf8()).object();
  EXPECT_EQ(reads.value("chainId").toString(), "1");
  EXPECT_FALSE(reads.value("gasPrice").toString().isEmpty());
  EXPECT_FALSE(reads.value("maxFeePerGas").toString().isEmpty());
  EXPECT_FALSE(reads.value("maxPriorityFeePerGas").toString().isEmpty());
  EXPECT_GT(reads.value("block").toInt(), 0);
  EXPECT_TRUE(reads.value("sameBlockByHash").toBool());
  EXPECT_GE(codecs::UInt256(reads.value("balance").toString().toStdString()),
            codecs::UInt256("3000000000000000000"));

  // ethers sends an exact amount and its wait ends with the receipt.
  run(tab, QStringLiteral("document.getElementById('to').value = '%1'").arg(kReceiver));
  click(tab, "send");
  expectSendShown();
  confirmWithPassword();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "sent").startsWith("Mined "); }, 60000))
      << pageText(tab, "sent").toStdString();
  EXPECT_TRUE(
      pageText(tab, "sent").endsWith(QStringLiteral("with status 1, value %1 wei").arg(kSentWei)))
      << pageText(tab, "sent").toStdString();
  // The bar says so for this page.
  QObject* outcome = find("browserOutcome");
  ASSERT_NE(outcome, nullptr);
  EXPECT_TRUE(velkor::test::waitFor(
      [&] {
        return outcome->property("text").toString() ==
               "Confirmed: the chain carried out the transfer.";
      },
      60000))
      << outcome->property("text").toString().toStdString();

  // web3.js sends the same without setting gas.
  click(tab, "web3-send");
  expectSendShown();
  confirmWithPassword();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "web3-sent").startsWith("Mined "); }, 60000))
      << pageText(tab, "web3-sent").toStdString();
  EXPECT_TRUE(pageText(tab, "web3-sent")
                  .endsWith(QStringLiteral("with status 1, value %1 wei").arg(kSentWei)))
      << pageText(tab, "web3-sent").toStdString();

  // Another account chosen in the picker: sites see that one. Not granted
  // to it, the page sees none; connected again, it sees it; back to the
  // first account, granted both, it sees the first.
  // The provider's listener methods, as EIP-1193 gives them.
  EXPECT_EQ(pageValue(tab, "window.ethereum.isConnected()"), "true");
  run(tab, QStringLiteral(R"JS(
window.heard = { once: 0, off: 0, all: 0 };
var dropped = function () { heard.off++; };
ethereum.once('accountsChanged', function () { heard.once++; });
ethereum.on('accountsChanged', dropped);
ethereum.off('accountsChanged', dropped);
ethereum.addListener('accountsChanged', function () { heard.all++; });
ethereum.on('chainChanged', dropped);
ethereum.removeAllListeners('chainChanged');
)JS"));
  chooseAccount(1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(common::checksumAddress(provider().view().dappsAddress()),
            common::checksumAddress(kWatched));
  EXPECT_TRUE(heard(tab, accountsEvent({}))) << lastEvent(tab).toStdString();
  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(dialog("browserConsentDialog")); }, 10000));
  EXPECT_EQ(line("browserConsentAccount").toStdString(), common::checksumAddress(kWatched));
  press("browserConsentAllow");
  EXPECT_TRUE(heard(tab, accountsEvent({kWatched}))) << lastEvent(tab).toStdString();
  chooseAccount(0);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(heard(tab, accountsEvent({address_}))) << lastEvent(tab).toStdString();
  // Three changes heard: the "once" listener heard the first only, the one
  // taken off none.
  EXPECT_EQ(pageValue(tab, "JSON.stringify(heard)"), R"({"once":1,"off":0,"all":3})");
  EXPECT_EQ(pageValue(tab, "ethereum.listenerCount('chainChanged')"), "0");

  // The page disconnects itself: its grant goes for both accounts.
  click(tab, "disconnect");
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "disconnected") == "Disconnected"; }, 10000))
      << pageText(tab, "disconnected").toStdString();
  EXPECT_TRUE(heard(tab, accountsEvent({}))) << lastEvent(tab).toStdString();
  EXPECT_FALSE(connected(origin));
  EXPECT_FALSE(permissions().hasPermission(origin, kWatched, DappPermission::Web3));

  // Disconnected in Settings: the page hears it too.
  connect(tab);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(heard(tab, accountsEvent({address_}))) << lastEvent(tab).toStdString();
  app_->browserSectionModule().dappsModule().disconnect(origin);
  EXPECT_TRUE(heard(tab, accountsEvent({}))) << lastEvent(tab).toStdString();

  // The bar went with the page that sent: a reload is another page.
  EXPECT_FALSE(outcome->property("text").toString().isEmpty());
  QMetaObject::invokeMethod(tab, "reload");
  EXPECT_TRUE(velkor::test::waitFor([&] { return outcome->property("text").toString() == ""; }));
}

// viem 2, its own build from npm bundled into one script: the engine's
// missing built-ins (an error's cause among them) are there before the
// page's scripts, as the language defines them; viem's wallet and public
// clients over the page's provider connect, sign a message they verify,
// estimate gas, and send with EIP-1559 fees a transaction that pays the base
// fee plus the tip and is waited for.
TEST_F(DappLibrariesTest, ViemConnectsSignsEstimatesAndSendsWithEip1559Fees) {
  DappServer server(serveFolder_.path(), "viem");
  QObject* tab = openLibraries(server);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(pageText(tab, "viem-ready"), "viem ready");
  EXPECT_EQ(pageValue(tab, R"JS(['Object.hasOwn', 'Array.prototype.at', 'String.prototype.at',
      'Array.prototype.findLast'].map(function (path) {
        var parts = path.split('.'), name = parts.pop();
        var owner = parts.reduce(function (o, p) { return o[p]; }, window);
        var d = Object.getOwnPropertyDescriptor(owner, name);
        return name + ':' + typeof d.value + d.writable + d.enumerable + d.configurable;
      }).join(' '))JS"),
            "hasOwn:functiontruefalsetrue at:functiontruefalsetrue at:functiontruefalsetrue "
            "findLast:functiontruefalsetrue");
  EXPECT_EQ(pageValue(tab,
                      "[[1, 2, 3].at(-1), 'abc'.at(-3), new Uint8Array([7, 8]).at(-1), "
                      "Object.hasOwn({ a: 1 }, 'a'), [1, 2, 3].findLast(function (x) { "
                      "return x < 3; })].join(' ')"),
            "3 a 8 true 2");
  // An error made with a cause holds it, as the language has it since ES2022,
  // for every kind of error and a class of a library's own; the engine's
  // errors are still what they were.
  EXPECT_EQ(pageValue(tab, R"JS((function () {
        class Own extends Error {}
        var made = [new Error('e', { cause: 1 }), TypeError('t', { cause: 2 }),
                    new RangeError('r', { cause: 3 }), new Own('o', { cause: 4 }),
                    new AggregateError([], 'a', { cause: 5 })];
        var d = Object.getOwnPropertyDescriptor(made[0], 'cause');
        var thrown; try { null.x; } catch (e) { thrown = e; }
        return made.map(function (e) { return e.cause; }).join(',') + ' '
            + d.writable + d.enumerable + d.configurable + ' '
            + ('cause' in new Error('none')) + ' ' + (made[3] instanceof Own && made[3] instanceof Error) + ' '
            + (thrown instanceof TypeError && thrown instanceof Error) + ' '
            + (made[1].constructor === TypeError && Object.getPrototypeOf(TypeError) === Error) + ' '
            + (typeof made[0].stack === 'string') + ' ' + Error.name + Error.length;
      })())JS"),
            "1,2,3,4,5 truefalsetrue false true true true true Error1");

  connectWith(tab, "viem-connect", "viem-account");
  ASSERT_FALSE(HasFatalFailure());
  signWith(tab, "viem-sign", "viem-signature", "Signed with viem in the Velkor browser");
  ASSERT_FALSE(HasFatalFailure());

  velkor::test::fund(1, address_, "ETH", "3");
  ASSERT_FALSE(HasFatalFailure());
  run(tab, QStringLiteral("document.getElementById('to').value = '%1'").arg(kReceiver));
  click(tab, "viem-estimate");
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "viem-gas") == "Gas 21000"; }, 20000))
      << pageText(tab, "viem-gas").toStdString();

  click(tab, "viem-send");
  expectSendShown();
  confirmWithPassword();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "viem-sent").startsWith("Mined "); }, 60000))
      << pageText(tab, "viem-sent").toStdString();
  EXPECT_TRUE(pageText(tab, "viem-sent")
                  .endsWith(QStringLiteral("with status success, type eip1559, value %1 wei, "
                                           "paying base fee plus tip, max fee as given")
                                .arg(kSentWei)))
      << pageText(tab, "viem-sent").toStdString();
}

}  // namespace
}  // namespace velkor::boot::test
