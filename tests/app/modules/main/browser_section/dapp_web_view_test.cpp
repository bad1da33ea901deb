#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVariant>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/browser_section/provider/controller.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "constants/process_values.h"
#include "entry/program_runner.h"
#include "support/chain_funds.h"
#include "support/test_paths.h"

namespace velkor::boot::test {
namespace {

namespace fs = std::filesystem;
using dapp_permissions::DappPermission;

// Our test dapp served by its own script on loopback, at a port of its own.
class DappServer {
 public:
  DappServer(const fs::path& folder, const std::string& name)
      : portFile_(folder / (name + ".port")),
        program_("/usr/bin/env",
                 {"node", (velkor::test::sourceDir() / "platform" / "dapp" / "serve.js").string(),
                  "--port-file", portFile_.string()},
                 {}, folder, name) {}
  // "http://127.0.0.1:<port>": what grants are stored under.
  std::string origin() {
    velkor::test::waitFor([&] { return fs::exists(portFile_); }, 10000);
    const auto text = velkor::test::RunningProgram::readAll(portFile_);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return {};
    return "http://127.0.0.1:" + std::to_string(parsed.value("port", 0));
  }
  std::string url() { return origin() + "/"; }

 private:
  fs::path portFile_;
  velkor::test::RunningProgram program_;
};

// The browser section as the app shows it, in a window of its own, over a
// logged-in profile; the tests drive its tabs and dialogs by object name.
class DappWebViewTest : public AppControllerTest {
 protected:
  void SetUp() override {
    AppControllerTest::SetUp();
    startAndLogIn();
    app_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(velkor::test::waitFor([&] { return app_->view().getSectionsLoaded(); }));
    const auto account = app_->services().walletAccountService.getWalletAccount(0);
    ASSERT_NE(account, nullptr);
    address_ = account->address;
    lowerAddress_ = QString::fromStdString(address_).toLower();
    // An own address is shown with the account's name.
    namedAddress_ = (QString::fromStdString(account->name) + " (" + lowerAddress_ + ")").toLower();
    provider().setDappsAddress(address_);
    results_ = std::make_unique<QSignalSpy>(reinterpret_cast<QObject*>(provider().view().vptr()),
                                            SIGNAL(postMessageResult(QString, QString, QString)));

    QQmlComponent component(&qtEngine());
    component.setData(R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/common"
Window {
    width: 1000; height: 760; visible: true
    property alias browser: loader.item
    PublishedModules { id: modules }
    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: setSource("qrc:/browser/BrowserSection.qml", { modules: modules })
    }
}
)QML",
                      QUrl("qrc:/browser-test.qml"));
    window_.reset(component.create());
    ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
    browser_ = window_->property("browser").value<QObject*>();
    ASSERT_NE(browser_, nullptr);
  }
  void TearDown() override {
    window_.reset();
    AppControllerTest::TearDown();
  }

  // By object name: in the browser's object tree, else among the window's
  // items (a repeater's tabs, a dialog's content in the overlay).
  QObject* find(const QString& name) {
    if (auto* found = browser_->findChild<QObject*>(name)) return found;
    auto* window = qobject_cast<QQuickWindow*>(window_.get());
    return window == nullptr ? nullptr : findItem(window->contentItem(), name);
  }
  static QObject* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QObject* found = findItem(child, name)) return found;
    }
    return nullptr;
  }

  browser_section::ProviderModule& provider() {
    return app_->browserSectionModule().providerModule();
  }
  dapp_permissions::DappPermissionsService& permissions() {
    return app_->services().dappPermissionsService;
  }
  bool connected(const std::string& origin) {
    return permissions().hasPermission(origin, address_, DappPermission::Web3);
  }

  // Opens a tab (it becomes the current one) and waits for the dapp in it.
  QObject* openTab(const std::string& url) {
    const std::string key = "tab" + std::to_string(++tabs_);
    QMetaObject::invokeMethod(browser_, "newTab", Q_ARG(QVariant, QString::fromStdString(url)));
    QObject* tab = nullptr;
    velkor::test::waitFor(
        [&] {
          tab = find(QString::fromStdString("browserTab-" + key));
          return tab != nullptr;
        },
        5000);
    if (tab != nullptr) waitForDapp(tab);
    return tab;
  }
  void waitForDapp(QObject* tab) {
    EXPECT_TRUE(velkor::test::waitFor(
        [&] {
          return tab->property("title").toString() == "Velkor test dapp" &&
                 !tab->property("loading").toBool() && tab->property("loadProgress").toInt() == 100;
        },
        30000));
  }
  // The old page still reads as loaded until the new one commits, so this
  // waits for the new document itself, whole and with its buttons (the read
  // marks the title, so the title is not waited on here).
  void navigate(QObject* tab, const std::string& url) {
    tab->setProperty("url", QUrl(QString::fromStdString(url)));
    const QString expected = QString::fromStdString(url) + " complete";
    EXPECT_TRUE(velkor::test::waitFor(
        [&] {
          return pageValue(tab,
                           "location.href + ' ' + document.readyState + "
                           "(document.getElementById('connect') ? '' : ' without buttons')") ==
                 expected;
        },
        30000))
        << url;
    EXPECT_TRUE(velkor::test::waitFor([&] {
      return !tab->property("loading").toBool() && tab->property("loadProgress").toInt() == 100;
    }));
  }
  void selectTab(int index) { find("browserTabs")->setProperty("currentIndex", index); }

  // The text of an element of the dapp, read through the page's title under
  // a mark of its own, so an earlier read is never taken for this one.
  QString pageText(QObject* tab, const char* id) {
    return pageValue(tab,
                     QStringLiteral("((document.getElementById('%1') || {}).textContent || '')")
                         .arg(QLatin1String(id)));
  }
  // What a script expression gives in the tab's page, read the same way.
  QString pageValue(QObject* tab, const QString& expression) {
    const QString mark = QStringLiteral("#%1#").arg(++reads_);
    const QString script = QStringLiteral("document.title = '%1' + (%2)").arg(mark, expression);
    QMetaObject::invokeMethod(tab, "runJavaScript", Q_ARG(QString, script));
    velkor::test::waitFor([&] { return tab->property("title").toString().startsWith(mark); }, 2000);
    const QString title = tab->property("title").toString();
    return title.startsWith(mark) ? title.mid(mark.size()) : QString();
  }
  void run(QObject* tab, const QString& script) {
    QMetaObject::invokeMethod(tab, "runJavaScript", Q_ARG(QString, script));
  }
  void click(QObject* tab, const char* id) {
    run(tab, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)));
  }
  // Signs `text` from the page itself; the outcome lands in an element named
  // `id`: "ok" when the signature recovers to the account, else the error.
  void signFromPage(QObject* tab, const char* id, const char* text) {
    run(tab, QStringLiteral(R"JS(
(function () {
  var out = document.createElement('output');
  out.id = '%1';
  document.body.appendChild(out);
  var hex = '0x' + Array.from(new TextEncoder().encode('%2'))
      .map(function (b) { return b.toString(16).padStart(2, '0'); }).join('');
  ethereum.request({ method: 'eth_requestAccounts' }).then(function (accounts) {
    return ethereum.request({ method: 'personal_sign', params: [hex, accounts[0]] }).then(function (sig) {
      out.textContent = Recover.personalSigner(hex, sig) === accounts[0].toLowerCase() ? 'ok' : 'wrong signer';
    });
  }).catch(function (e) { out.textContent = 'Error ' + e.code; });
})())JS")
                 .arg(QLatin1String(id), QLatin1String(text)));
  }

  QObject* dialog(const char* name) { return find(name); }
  static bool isOpen(QObject* dialog) {
    return dialog != nullptr && dialog->property("opened").toBool();
  }
  static QVariantMap shown(QObject* dialog) {
    return dialog == nullptr ? QVariantMap() : dialog->property("request").toMap();
  }
  // What a line of a dialog reads.
  QString line(const char* name) {
    QObject* text = find(name);
    return text == nullptr ? QString() : text->property("text").toString();
  }
  void press(const char* button) {
    QObject* found = find(button);
    ASSERT_NE(found, nullptr) << button;
    ASSERT_TRUE(found->property("enabled").toBool()) << button;
    QMetaObject::invokeMethod(found, "clicked");
  }
  void authenticate(const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = std::string(browser_section::kBrowserAuthenticationId);
    args->password = password;
    app_->services().events.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  }
  // The error code the bridge answered a tab's request with, whenever it came.
  int answeredCode(const QString& tabKey, int pageRequestId) {
    for (const auto& row : *results_) {
      const QString method = row.at(0).toString();
      if (!method.startsWith(tabKey + "/") ||
          !method.endsWith("/" + QString::number(pageRequestId))) {
        continue;
      }
      const auto answer = nlohmann::json::parse(row.at(1).toString().toStdString(), nullptr, false);
      if (answer.is_object() && answer.contains("error")) return answer["error"].value("code", 0);
      return 0;
    }
    return -1;
  }
  // Connects the page in `tab` through its own consent dialog.
  void connect(QObject* tab) {
    click(tab, "connect");
    ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(dialog("browserConsentDialog")); }));
    press("browserConsentAllow");
    ASSERT_TRUE(velkor::test::waitFor(
        [&] {
          return pageText(tab, "account")
              .contains(QString::fromStdString(address_), Qt::CaseInsensitive);
        },
        10000));
  }

  velkor::test::TempDir serveFolder_{"velkor-dapp"};
  main_module::Module* app_ = nullptr;
  std::string address_;
  QString lowerAddress_;
  QString namedAddress_;
  std::unique_ptr<QSignalSpy> results_;
  std::unique_ptr<QObject> window_;
  QObject* browser_ = nullptr;
  int tabs_ = 0;
  int reads_ = 0;
};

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
  EXPECT_EQ(line("browserConsentAccount").toStdString(), address_);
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
  // The amount and the most the fee can be, summed exactly.
  EXPECT_TRUE(line("browserSigningTotal").startsWith("At most 0.001"))
      << line("browserSigningTotal").toStdString();
  EXPECT_TRUE(line("browserSigningTotal").endsWith(" ETH"));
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
  EXPECT_EQ(line("browserSigningTo").toStdString(), receiver);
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
