/*
 * Drives a test page in a real QML browser tab from login to a confirmed transaction and checks
 * the answers in the page's own elements. A node script serves the page, the tab raises consent
 * and confirmation signals, and the test replies by invoking the tab's methods with the first
 * argument of the signal. Passwords come separately, as an event on the application's bus. The
 * steps share one tab, one account and signal spies that are not cleared, so order matters: later
 * steps rely on the permission and the counts left by earlier ones.
 */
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
#include "app/modules/main/browser_section/provider/controller.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/wallet_account/service.h"
#include "entry/program_runner.h"
#include "support/chain_funds.h"
#include "support/test_paths.h"

namespace velkor::boot::test {
namespace {

namespace fs = std::filesystem;

// Our test dapp served by its own script on loopback.
class DappServer {
 public:
  explicit DappServer(const fs::path& folder)
      : portFile_(folder / "dapp.port"),
        program_("/usr/bin/env",
                 {"node", (velkor::test::sourceDir() / "platform" / "dapp" / "serve.js").string(),
                  "--port-file", portFile_.string()},
                 {}, folder, "dapp") {}
  // The port is learnt from the file the script was told to write, so the call blocks until that
  // file appears or the wait runs out. A file holding {"port":8123} gives a loopback address on
  // port 8123.
  std::string url() {
    velkor::test::waitFor([&] { return fs::exists(portFile_); }, 10000);
    const auto text = velkor::test::RunningProgram::readAll(portFile_);
    // With exceptions turned off, invalid JSON becomes a discarded value. That is not an object
    // either, so it takes the same empty return as JSON of the wrong shape, and the caller stops
    // on the empty address.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return {};
    return "http://127.0.0.1:" + std::to_string(parsed.value("port", 0)) + "/";
  }

 private:
  // Declared before program_ because members are built in declaration order and the constructor
  // puts this path into the program's arguments.
  fs::path portFile_;
  velkor::test::RunningProgram program_;
};

class DappWebViewTest : public AppControllerTest {
 protected:
  // The text of an element of the dapp, read through the page's title under
  // a mark of its own, so an earlier read is never taken for this one.
  QString pageText(QObject* tab, const char* id) {
    // The counter goes up before use: the first read gets #1#, the second #2#.
    const QString mark = QStringLiteral("#%1#").arg(++reads_);
    const QString script =
        QStringLiteral("document.title = '%1' + document.getElementById('%2').textContent")
            .arg(mark, QLatin1String(id));
    QMetaObject::invokeMethod(tab, "runJavaScript", Q_ARG(QString, script));
    velkor::test::waitFor([&] { return tab->property("title").toString().startsWith(mark); }, 2000);
    const QString title = tab->property("title").toString();
    // With mark #1#, a title of #1#0xabc gives back 0xabc. If the script fails, for instance
    // because the element does not exist, the title keeps its old text and the result is empty, so
    // a caller polling inside waitFor sees no match and tries again.
    return title.startsWith(mark) ? title.mid(mark.size()) : QString();
  }
  // Fires the element's click handler by script, so the test does not depend on layout, focus or
  // mouse position. What the click causes arrives later, so callers wait for a signal or for a
  // page text afterwards.
  void click(QObject* tab, const char* id) {
    QMetaObject::invokeMethod(
        tab, "runJavaScript",
        Q_ARG(QString,
              QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id))));
  }

  // A fixture member outlives the locals of the test body, so the folder is still there while the
  // server, which runs in it and keeps its port file there, shuts down.
  velkor::test::TempDir serveFolder_{"velkor-dapp"};
  int reads_ = 0;
};

// The dapp in a real web view: a refused consent and a cancelled password
// answer the page with errors; with consent it gets the account, and a signed
// message recovers to that account in the page itself, and an exact amount
// sent on the local chain comes back with its receipt.
TEST_F(DappWebViewTest, TheDappConnectsWithConsentSignsAndRefusalsAnswerThePage) {
  startAndLogIn();
  // The cast is to a reference, so a module of another type throws std::bad_cast here instead of
  // leaving a null pointer to be used below.
  auto* app = &dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return app->view().getSectionsLoaded(); }));
  auto& provider = app->browserSectionModule().providerModule();
  const auto account = app->services().walletAccountService.getWalletAccount(0);
  ASSERT_NE(account, nullptr);
  provider.setDappsAddress(account->address);

  // Created before the component and the window, and so destroyed after them: the page keeps its
  // server for as long as the tab exists.
  DappServer server(serveFolder_.path());
  const std::string url = server.url();
  ASSERT_FALSE(url.empty());

  QQmlComponent component(&qtEngine());
  component.setData(R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 640; height: 480; visible: true
    property alias tab: loader.item
    Loader { id: loader; anchors.fill: parent; source: "qrc:/browser/BrowserTab.qml" }
}
)QML",
                    QUrl("qrc:/browser-test.qml"));
  std::unique_ptr<QObject> window(component.create());
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  // The loader is not asynchronous and its source is a local resource, so the item is there once
  // create returns. A tab that could not be loaded leaves the alias null and ends the test at the
  // next check.
  auto* tab = window->property("tab").value<QObject*>();
  ASSERT_NE(tab, nullptr);
  tab->setProperty("provider", qtEngine().rootContext()->contextProperty("providerModule"));
  tab->setProperty("dapps", qtEngine().rootContext()->contextProperty("dappPermissionsModule"));
  tab->setProperty("tabKey", "t1");
  // The spy is attached before the address is set, so a request made while the page loads would be
  // counted too.
  QSignalSpy consent(tab, SIGNAL(consentWanted(int, QString)));
  // Set after the provider, the permissions object and the tab key, so that the page starts
  // loading in a tab that already has them.
  tab->setProperty("url", QUrl(QString::fromStdString(url)));
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        // This title can be compared only before the first pageText call, because pageText
        // overwrites the page's title.
        return tab->property("title").toString() == "Velkor test dapp" &&
               !tab->property("loading").toBool() && tab->property("loadProgress").toInt() == 100;
      },
      30000));

  // Refused: the page hears 4001 and holds no permission.
  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return consent.count() == 1; }, 10000));
  // The second argument is the host alone, without the port. Permissions are stored and looked up
  // under this same name below.
  EXPECT_EQ(consent.at(0).at(1).toString(), "127.0.0.1");
  // The signal's first argument is handed back unchanged to tie the answer to its request. Both
  // values travel as QVariant because invokeMethod matches argument types exactly and untyped QML
  // function parameters are QVariant.
  QMetaObject::invokeMethod(tab, "consented", Q_ARG(QVariant, consent.at(0).at(0)),
                            Q_ARG(QVariant, false));
  EXPECT_TRUE(pageText(tab, "error").startsWith("Error 4001"))
      << pageText(tab, "error").toStdString();

  // Allowed: the page gets the dapps address.
  click(tab, "connect");
  // The spy still holds the refused request, so the second one is count 2 and index 1.
  ASSERT_TRUE(velkor::test::waitFor([&] { return consent.count() == 2; }, 10000));
  QMetaObject::invokeMethod(tab, "consented", Q_ARG(QVariant, consent.at(1).at(0)),
                            Q_ARG(QVariant, true));
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        // Hex addresses may differ in the case of their letters and still be the same, so case is
        // ignored.
        return pageText(tab, "account")
            .contains(QString::fromStdString(account->address), Qt::CaseInsensitive);
      },
      10000))
      << pageText(tab, "account").toStdString();
  EXPECT_TRUE(app->services().dappPermissionsService.hasPermission(
      "127.0.0.1", account->address, dapp_permissions::DappPermission::Web3));

  // Signing asks for a confirmation, then the password; the shell's answer
  // for the browser carries it.
  QSignalSpy confirmation(tab, SIGNAL(confirmationWanted(int, QString, QString)));
  // Plays the part of the password popup. The identifier marks the answer as meant for the browser
  // section, and an empty password stands for a cancelled prompt. It is called after the tab's
  // confirmed method, since the password is the second of the two steps.
  auto authenticate = [&](const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = std::string(browser_section::kBrowserAuthenticationId);
    args->password = password;
    app->services().events.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  };
  // A cancelled password: the page hears 4001.
  click(tab, "sign");
  ASSERT_TRUE(velkor::test::waitFor([&] { return confirmation.count() == 1; }, 10000));
  EXPECT_EQ(confirmation.at(0).at(1).toString(), "personal_sign");
  EXPECT_EQ(confirmation.at(0).at(2).toString(), "Hello from the Velkor test dapp");
  QMetaObject::invokeMethod(tab, "confirmed", Q_ARG(QVariant, confirmation.at(0).at(0)),
                            Q_ARG(QVariant, true));
  authenticate("");
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "error").startsWith("Error 4001"); }, 10000))
      << pageText(tab, "error").toStdString();
  // The password: the signature recovers to the account in the page.
  click(tab, "sign");
  ASSERT_TRUE(velkor::test::waitFor([&] { return confirmation.count() == 2; }, 10000));
  QMetaObject::invokeMethod(tab, "confirmed", Q_ARG(QVariant, confirmation.at(1).at(0)),
                            Q_ARG(QVariant, true));
  authenticate(kPassword);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return pageText(tab, "signature").startsWith("Signed by 0x"); }, 20000))
      << pageText(tab, "signature").toStdString() << " / " << pageText(tab, "error").toStdString();
  // The page prints the recovered address in lower case, so the expected address is lowered as
  // well, but not the words in front of it.
  EXPECT_TRUE(pageText(tab, "signature")
                  .startsWith("Signed by " + QString::fromStdString(account->address).toLower()))
      << pageText(tab, "signature").toStdString();

  // An exact amount sent on the local chain, its receipt read by the page.
  velkor::test::fund(1, account->address, "ETH", "1");
  // A fatal assertion inside a helper function returns from that helper alone, so the test has to
  // ask for the failure itself before it sends money the account may not have.
  ASSERT_FALSE(HasFatalFailure());
  click(tab, "send");
  ASSERT_TRUE(velkor::test::waitFor([&] { return confirmation.count() == 3; }, 10000));
  EXPECT_EQ(confirmation.at(2).at(1).toString(), "eth_sendTransaction");
  QMetaObject::invokeMethod(tab, "confirmed", Q_ARG(QVariant, confirmation.at(2).at(0)),
                            Q_ARG(QVariant, true));
  authenticate(kPassword);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return pageText(tab, "sent").startsWith("Confirmed 0x"); }, 60000))
      << pageText(tab, "sent").toStdString() << " / " << pageText(tab, "error").toStdString();
  // The amount is 10^15 wei, or 0.001 ETH, which leaves the rest of the 1 ETH for gas. Comparing
  // whole wei would show any rounding on the way. Status 0x1 is a successful receipt.
  EXPECT_TRUE(pageText(tab, "sent").endsWith("with status 0x1, value 1000000000000000 wei"))
      << pageText(tab, "sent").toStdString();

  // A page that writes to the channel itself and names another site is still
  // asked about as itself: that site's permission does not reach it.
  auto& permissions = app->services().dappPermissionsService;
  // The consent given earlier has to go first. With it in place the site would rightly get the
  // account, and the empty answer expected below would prove nothing.
  ASSERT_TRUE(permissions.disconnect("127.0.0.1"));
  (void)permissions.addPermission("other.example", account->address,
                                  dapp_permissions::DappPermission::Web3);
  // The script opens its own channel to the bridge instead of using the page's provider object.
  // The answered signal carries an id, and 9001 picks out the reply to this request from others on
  // the same signal.
  QMetaObject::invokeMethod(
      tab, "runJavaScript",
      Q_ARG(QString,
            QStringLiteral(
                "new QWebChannel(qt.webChannelTransport, function (channel) {"
                "  var bridge = channel.objects.velkorProvider;"
                "  bridge.answered.connect(function (id, text) {"
                "    if (id === 9001) document.getElementById('account').textContent = 'claimed ' "
                "+ text;"
                "  });"
                "  bridge.request(9001, JSON.stringify({method: 'eth_accounts', params: [],"
                "                                     hostname: 'other.example', origin: "
                "'https://other.example'}));"
                "})")));
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return pageText(tab, "account").startsWith("claimed "); }, 10000))
      << pageText(tab, "account").toStdString();
  // A site without permission gets an empty list as a normal result, not an error.
  EXPECT_EQ(pageText(tab, "account"), "claimed {\"result\":[]}");
  EXPECT_FALSE(permissions.hasPermission("127.0.0.1", account->address,
                                         dapp_permissions::DappPermission::Web3));
}

}  // namespace
}  // namespace velkor::boot::test
