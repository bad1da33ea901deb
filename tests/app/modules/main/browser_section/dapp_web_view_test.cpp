#include <QRegularExpression>

#include "app/modules/main/browser_section/dapp_web_view_fixture.h"
#include "app_service/common/utils.h"

namespace velkor::boot::test {
namespace {

// The dapp in a real web view: a refused consent and a cancelled password
// answer the page with errors; with consent it gets the account, a signed
// message recovers to that account in the page itself, and an exact amount
// sent on the local chain comes back with its receipt. Each dialog names the
// origin and shows what is signed or sent.
TEST_F(DappWebViewTest, TheDappConnectsWithConsentSignsAndSendsAndRefusalsAnswerThePage) {
  DappServer server(serveFolder_.path(), "dapp");
  const std::string origin = server.origin();
  QObject* tab = openTab(server.url());
  ASSERT_NE(tab, nullptr);
  QObject* consent = dialog("browserConsentDialog");
  QObject* signing = dialog("browserSigningDialog");

  // Refused: the page hears 4001 and holds no permission.
  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(consent); }, 10000));
  EXPECT_EQ(shown(consent).value("origin").toString().toStdString(), origin);
  EXPECT_EQ(line("browserConsentOrigin").toStdString(), origin);
  EXPECT_EQ(line("browserConsentAccount").toStdString(), common::checksumAddress(address_));
  press("browserConsentDeny");
  EXPECT_TRUE(velkor::test::waitFor([&] {
    return pageText(tab, "error").startsWith("Error 4001");
  })) << pageText(tab, "error").toStdString();
  EXPECT_FALSE(connected(origin));

  // Allowed: the page gets the dapps address; the grant is its origin's.
  connect(tab);
  EXPECT_TRUE(connected(origin));
  EXPECT_FALSE(connected("127.0.0.1"));

  // Signing shows the message, then asks for the password; a cancelled one
  // answers 4001.
  click(tab, "sign");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  EXPECT_EQ(line("browserSigningMessage"), "Hello from the Velkor test dapp");
  EXPECT_EQ(line("browserSigningOrigin").toStdString(), origin);
  EXPECT_EQ(line("browserSigningAccount").toLower(), namedAddress_);
  press("browserSigningConfirm");
  EXPECT_EQ(provider().pendingAuthentications(), 1u);
  // The shell's own password popup, shown by the browser.
  QObject* password = dialog("browserAuthPopup");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(password); }, 10000));
  press("mondrelPopupCancel");
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "error").startsWith("Error 4001"); }, 10000))
      << pageText(tab, "error").toStdString();
  // With the password the signature recovers to the account in the page.
  click(tab, "sign");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  press("browserSigningConfirm");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(password); }, 10000));
  find("mondrelPopupPassword")->setProperty("text", QString(kPassword));
  press("mondrelPopupPrimary");
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return pageText(tab, "signature").startsWith("Signed by 0x"); }, 20000))
      << pageText(tab, "signature").toStdString() << " / " << pageText(tab, "error").toStdString();
  EXPECT_TRUE(pageText(tab, "signature").startsWith("Signed by " + lowerAddress_))
      << pageText(tab, "signature").toStdString();

  // An exact amount sent on the local chain: the dialog shows who sends what
  // to whom on which chain and for what fee; the page reads the receipt.
  velkor::test::fund(1, address_, "ETH", "1");
  ASSERT_FALSE(HasFatalFailure());
  click(tab, "send");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  EXPECT_EQ(shown(signing).value("kind").toString(), "send");
  EXPECT_EQ(line("browserSigningAccount").toLower(), namedAddress_);
  EXPECT_EQ(line("browserSigningTo").toLower(), namedAddress_);
  EXPECT_EQ(line("browserSigningAmount"), "0.001 ETH");
  EXPECT_TRUE(line("browserSigningChain").endsWith("(chain 1)"))
      << line("browserSigningChain").toStdString();
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return line("browserSigningFee").startsWith("At most 0.0000"); }, 10000))
      << line("browserSigningFee").toStdString();
  // The amount and the most the fee can be, summed exactly, with its worth
  // in the currency when the coin's price is known.
  EXPECT_TRUE(line("browserSigningTotal").startsWith("At most 0.001"))
      << line("browserSigningTotal").toStdString();
  EXPECT_TRUE(QRegularExpression(R"(^At most 0\.001[0-9]* ETH( \(.+\))?$)")
                  .match(line("browserSigningTotal"))
                  .hasMatch())
      << line("browserSigningTotal").toStdString();
  press("browserSigningConfirm");
  authenticate(kPassword);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return pageText(tab, "sent").startsWith("Confirmed 0x"); }, 60000))
      << pageText(tab, "sent").toStdString() << " / " << pageText(tab, "error").toStdString();
  // The browser says so too, once the chain's receipt is in, with the way to
  // the history row.
  QObject* outcome = find("browserOutcome");
  ASSERT_NE(outcome, nullptr);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        return outcome->property("text").toString() ==
               "Confirmed: the chain carried out the transfer.";
      },
      60000))
      << outcome->property("text").toString().toStdString();
  EXPECT_EQ(outcome->property("txHash").toString().left(2), "0x");
  EXPECT_TRUE(find("outcomeHistoryLink")->property("visible").toBool());
  EXPECT_TRUE(pageText(tab, "sent").endsWith("with status 0x1, value 1000000000000000 wei"))
      << pageText(tab, "sent").toStdString();

  // A token transfer shows the token's receiver and amount, not the call data.
  const auto contracts = app_->services().tokenService.getContractAddressesForToken("VLK");
  ASSERT_TRUE(contracts.contains(1));
  const std::string receiver = "0x00000000000000000000000000000000000000bb";
  // transfer(receiver, 12.5 VLK at 18 decimals)
  const std::string data = "0xa9059cbb" + std::string(24, '0') + receiver.substr(2) +
                           std::string(48, '0') + "ad78ebc5ac620000";
  run(tab, QStringLiteral("ethereum.request({method: 'eth_sendTransaction', params: [{from: '%1', "
                          "to: '%2', data: '%3'}]}).catch(function (e) {"
                          "  document.getElementById('error').textContent = 'Error ' + e.code; })")
               .arg(QString::fromStdString(address_), QString::fromStdString(contracts.at(1)),
                    QString::fromStdString(data)));
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  EXPECT_EQ(line("browserSigningAmount"), "12.5 VLK");
  EXPECT_EQ(line("browserSigningTo").toStdString(), common::checksumAddress(receiver));
  EXPECT_EQ(line("browserSigningContract").toLower(),
            QString::fromStdString(contracts.at(1)).toLower());
  EXPECT_EQ(line("browserSigningData"), "");
  press("browserSigningReject");
  EXPECT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "error").startsWith("Error 4001"); }));

  // A page that writes to the channel itself and names another site is still
  // asked about as itself: that site's permission does not reach it.
  ASSERT_TRUE(permissions().disconnect(origin));
  (void)permissions().addPermission("https://other.example", address_, DappPermission::Web3);
  run(tab, QStringLiteral(
               "new QWebChannel(qt.webChannelTransport, function (channel) {"
               "  var bridge = channel.objects.velkorProvider;"
               "  bridge.answered.connect(function (id, text) {"
               "    if (id === 9001) document.getElementById('account').textContent = 'claimed ' "
               "+ text;"
               "  });"
               "  bridge.request(9001, JSON.stringify({method: 'eth_accounts', params: [],"
               "                                     hostname: 'other.example', origin: "
               "'https://other.example'}));"
               "})"));
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "account").startsWith("claimed "); }, 10000))
      << pageText(tab, "account").toStdString();
  EXPECT_EQ(pageText(tab, "account"), "claimed {\"result\":[]}");
  EXPECT_FALSE(connected(origin));
}

// A page asks to connect, then its tab goes to another site before the
// person answers: the dialog closes, the request is answered 4001 and no one
// is connected; the site the tab shows now asks under its own name.
TEST_F(DappWebViewTest, APageThatAsksThenNavigatesAwayIsAnsweredAndGrantsNothing) {
  DappServer first(serveFolder_.path(), "first");
  DappServer second(serveFolder_.path(), "second");
  QObject* tab = openTab(first.url());
  ASSERT_NE(tab, nullptr);
  QObject* consent = dialog("browserConsentDialog");
  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(consent); }, 10000));
  EXPECT_EQ(shown(consent).value("origin").toString().toStdString(), first.origin());

  // Moving within the page keeps the page, and the question.
  run(tab, QStringLiteral("location.hash = 'part'; history.pushState({}, '', '/elsewhere')"));
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return tab->property("url").toString().endsWith("/elsewhere"); }));
  velkor::test::waitFor([&] { return !isOpen(consent); }, 500);
  EXPECT_TRUE(isOpen(consent));
  EXPECT_EQ(answeredCode("tab1", 1), -1);

  navigate(tab, second.url());
  EXPECT_TRUE(velkor::test::waitFor([&] { return !isOpen(consent); }));
  EXPECT_EQ(answeredCode("tab1", 1), 4001);
  EXPECT_FALSE(connected(first.origin()));
  EXPECT_FALSE(connected(second.origin()));
  EXPECT_EQ(pageText(tab, "account"), "");

  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(consent); }, 10000));
  EXPECT_EQ(line("browserConsentOrigin").toStdString(), second.origin());
  press("browserConsentAllow");
  ASSERT_TRUE(velkor::test::waitFor([&] { return connected(second.origin()); }));
  EXPECT_FALSE(connected(first.origin()));
}

// A grant holds for its port only: the same host on another port sees no
// account and must ask for itself.
TEST_F(DappWebViewTest, AGrantForOnePortIsNotReadFromAnother) {
  DappServer granted(serveFolder_.path(), "granted");
  DappServer other(serveFolder_.path(), "other");
  QObject* grantedTab = openTab(granted.url());
  ASSERT_NE(grantedTab, nullptr);
  connect(grantedTab);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(connected(granted.origin()));

  QObject* otherTab = openTab(other.url());
  ASSERT_NE(otherTab, nullptr);
  run(otherTab, QStringLiteral("ethereum.request({method: 'eth_accounts'}).then(function (a) {"
                               "  document.getElementById('account').textContent = 'accounts ' + "
                               "JSON.stringify(a); })"));
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return pageText(otherTab, "account").startsWith("accounts "); }, 10000));
  EXPECT_EQ(pageText(otherTab, "account"), "accounts []");

  click(otherTab, "connect");
  QObject* consent = dialog("browserConsentDialog");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(consent); }, 10000));
  EXPECT_EQ(line("browserConsentOrigin").toStdString(), other.origin());
  press("browserConsentDeny");
  EXPECT_TRUE(
      velkor::test::waitFor([&] { return pageText(otherTab, "error").startsWith("Error 4001"); }));
  EXPECT_FALSE(connected(other.origin()));
  EXPECT_TRUE(connected(granted.origin()));
}

// Two personal_sign requests in a row: the first stays on screen while the
// second waits; each is shown with its own text and answered by itself.
TEST_F(DappWebViewTest, TwoSignRequestsInARowAreShownAndAnsweredOneByOne) {
  DappServer server(serveFolder_.path(), "dapp");
  QObject* tab = openTab(server.url());
  ASSERT_NE(tab, nullptr);
  connect(tab);
  ASSERT_FALSE(HasFatalFailure());
  QObject* signing = dialog("browserSigningDialog");

  signFromPage(tab, "first", "The first text");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  EXPECT_EQ(line("browserSigningMessage"), "The first text");
  const QString firstKey = shown(signing).value("payloadMethod").toString();
  signFromPage(tab, "second", "The second text");
  // The second is in the queue, not on screen.
  ASSERT_TRUE(velkor::test::waitFor([&] { return provider().waitingRequests("tab1") == 2; }));
  EXPECT_EQ(shown(signing).value("payloadMethod").toString(), firstKey);
  EXPECT_EQ(line("browserSigningMessage"), "The first text");

  press("browserSigningConfirm");
  EXPECT_FALSE(isOpen(signing));  // while its password is asked for
  authenticate(kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return pageText(tab, "first") == "ok"; }, 20000))
      << pageText(tab, "first").toStdString();
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  EXPECT_EQ(line("browserSigningMessage"), "The second text");
  EXPECT_NE(shown(signing).value("payloadMethod").toString(), firstKey);
  EXPECT_EQ(pageText(tab, "second"), "");

  press("browserSigningConfirm");
  authenticate(kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return pageText(tab, "second") == "ok"; }, 20000))
      << pageText(tab, "second").toStdString();
  EXPECT_FALSE(isOpen(signing));
}

// A closed tab answers what it still waited for: the request on screen and
// the one queued behind it, and a background tab's queued request, all 4001.
TEST_F(DappWebViewTest, AClosedTabsQueuedRequestsAreAnswered4001) {
  DappServer server(serveFolder_.path(), "dapp");
  QObject* front = openTab(server.url());
  ASSERT_NE(front, nullptr);
  connect(front);
  ASSERT_FALSE(HasFatalFailure());
  QObject* back = openTab(server.url());
  ASSERT_NE(back, nullptr);
  selectTab(0);

  // The background tab's request waits unseen behind the current tab.
  QObject* signing = dialog("browserSigningDialog");
  signFromPage(back, "queued", "Behind the current tab");
  ASSERT_TRUE(velkor::test::waitFor([&] { return provider().waitingRequests("tab2") == 1; }));
  EXPECT_FALSE(isOpen(signing));
  QMetaObject::invokeMethod(browser_, "closeTab", Q_ARG(QVariant, 1));
  ASSERT_TRUE(velkor::test::waitFor([&] { return answeredCode("tab2", 2) != -1; }, 10000));
  EXPECT_EQ(answeredCode("tab2", 2), 4001);

  signFromPage(front, "shownOne", "On screen");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(signing); }, 10000));
  signFromPage(front, "queuedOne", "Waiting behind it");
  ASSERT_TRUE(velkor::test::waitFor([&] { return provider().waitingRequests("tab1") == 2; }));
  QMetaObject::invokeMethod(browser_, "closeTab", Q_ARG(QVariant, 0));
  EXPECT_TRUE(velkor::test::waitFor([&] { return !isOpen(signing); }));
  // The page's ids: its connect, then a request for its accounts before each
  // message.
  EXPECT_EQ(answeredCode("tab1", 3), 4001);  // the one on screen
  EXPECT_EQ(answeredCode("tab1", 5), 4001);  // the one behind it
  EXPECT_EQ(provider().pendingAuthentications(), 0u);
}

// A page's request text longer than the browser takes is refused before it
// is read on the GUI thread; one within it is read and answered.
TEST_F(DappWebViewTest, APagesOversizedRequestIsRefusedUnread) {
  DappServer server(serveFolder_.path(), "dapp");
  QObject* tab = openTab(server.url());
  ASSERT_NE(tab, nullptr);
  const auto call = [&](int dataBytes) {
    run(tab,
        QStringLiteral("ethereum.request({method: 'eth_call', params: [{to: "
                       "'0x00000000000000000000000000000000000000c1', data: '0x' + "
                       "'ab'.repeat(%1)}]}).then(function (r) {"
                       "  document.getElementById('account').textContent = 'Result ' + r; },"
                       "function (e) {"
                       "  document.getElementById('account').textContent = 'Error ' + e.code; })")
            .arg(dataBytes));
  };
  call(600 * 1024);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !pageText(tab, "account").isEmpty(); }, 10000));
  EXPECT_EQ(pageText(tab, "account"), "Error -32600");
  run(tab, "document.getElementById('account').textContent = ''");
  call(100 * 1024);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !pageText(tab, "account").isEmpty(); }, 20000));
  EXPECT_EQ(pageText(tab, "account"), "Result 0x");
}

// What a page stores lands in the logged-in profile's own folder of its data
// folder, on disk, and nowhere in the web engine's shared default store.
TEST_F(DappWebViewTest, APagesStorageLandsInTheProfilesOwnFolder) {
  const std::string keyUid = global::GlobalSingleton::userProfile().getKeyUid();
  ASSERT_FALSE(keyUid.empty());
  const fs::path folder = fs::path(constants::dataPaths().appDataDir) / "browser" / keyUid;
  QObject* profile = browser_->property("webProfile").value<QObject*>();
  ASSERT_NE(profile, nullptr);
  EXPECT_FALSE(profile->property("offTheRecord").toBool());
  EXPECT_EQ(fs::path(profile->property("persistentStoragePath").toString().toStdString()), folder);
  EXPECT_EQ(fs::path(profile->property("cachePath").toString().toStdString()), folder / "cache");

  DappServer server(serveFolder_.path(), "dapp");
  QObject* tab = openTab(server.url());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->property("profile").value<QObject*>(), profile);
  run(tab, QStringLiteral("localStorage.setItem('kept', 'yes'); "
                          "document.cookie = 'kept=yes; max-age=3600'"));
  EXPECT_TRUE(
      velkor::test::waitFor([&] { return fs::is_directory(folder / "Local Storage"); }, 15000));
  // The shared default store sits under the user's data home.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  ASSERT_NE(dataHome, nullptr);
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(dataHome, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    EXPECT_NE(it->path().filename(), "Local Storage") << it->path();
  }
}

}  // namespace
}  // namespace velkor::boot::test
