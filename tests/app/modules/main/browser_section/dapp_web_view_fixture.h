#pragma once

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
  QObject* openTab(const std::string& url, const QString& title = "Velkor test dapp") {
    const std::string key = "tab" + std::to_string(++tabs_);
    QMetaObject::invokeMethod(browser_, "newTab", Q_ARG(QVariant, QString::fromStdString(url)));
    QObject* tab = nullptr;
    velkor::test::waitFor(
        [&] {
          tab = find(QString::fromStdString("browserTab-" + key));
          return tab != nullptr;
        },
        5000);
    if (tab != nullptr) waitForDapp(tab, title);
    return tab;
  }
  void waitForDapp(QObject* tab, const QString& title = "Velkor test dapp") {
    EXPECT_TRUE(velkor::test::waitFor(
        [&] {
          return tab->property("title").toString() == title && !tab->property("loading").toBool() &&
                 tab->property("loadProgress").toInt() == 100;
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
    velkor::test::waitFor([&] { return tab->property("title").toString().startsWith(mark); });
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

  // Chooses the wallet's account at `index` in the browser's picker, as its
  // list does when a row is clicked.
  void chooseAccount(int index) {
    QObject* picker = find("browserAccountPicker");
    ASSERT_NE(picker, nullptr);
    auto* list = picker->property("control").value<QObject*>();
    ASSERT_NE(list, nullptr);
    list->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(list, "activated", Q_ARG(int, index));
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

}  // namespace velkor::boot::test
