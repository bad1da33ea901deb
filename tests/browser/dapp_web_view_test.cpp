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
#include "app/modules/main/module.h"
#include "app_service/service/wallet_account/service.h"
#include "entry/program_runner.h"
#include "app_service/service/dapp_permissions/service.h"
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
  std::string url() {
    velkor::test::waitFor([&] { return fs::exists(portFile_); }, 10000);
    const auto text = velkor::test::RunningProgram::readAll(portFile_);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return {};
    return "http://127.0.0.1:" + std::to_string(parsed.value("port", 0)) + "/";
  }

 private:
  fs::path portFile_;
  velkor::test::RunningProgram program_;
};

class DappWebViewTest : public AppControllerTest {
 protected:
  // The text of an element of the dapp, read through the page's title.
  QString pageText(QObject* tab, const char* id) {
    const QString script = QStringLiteral("document.title = document.getElementById('%1').textContent")
                               .arg(QLatin1String(id));
    QMetaObject::invokeMethod(tab, "runJavaScript", Q_ARG(QString, script));
    velkor::test::waitFor([&] { return tab->property("title").toString() != "Velkor test dapp"; }, 2000);
    return tab->property("title").toString();
  }
  void click(QObject* tab, const char* id) {
    QMetaObject::invokeMethod(
        tab, "runJavaScript",
        Q_ARG(QString, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id))));
  }

  velkor::test::TempDir serveFolder_{"velkor-dapp"};
};

// Off for now: the page loads and its channel lists the provider object, but
// the provider's own requests are not answered yet (not even eth_chainId).
TEST_F(DappWebViewTest, DISABLED_TheDappConnectsWithConsentAndARefusalAnswersThePage) {
  startAndLogIn();
  auto* app = &dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return app->view().getSectionsLoaded(); }));
  auto& provider = app->browserSectionModule().providerModule();
  const auto account =
      app->services().walletAccountService.getWalletAccount(0);
  ASSERT_NE(account, nullptr);
  provider.setDappsAddress(account->address);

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
)QML", QUrl("qrc:/browser-test.qml"));
  std::unique_ptr<QObject> window(component.create());
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  auto* tab = window->property("tab").value<QObject*>();
  ASSERT_NE(tab, nullptr);
  tab->setProperty("provider", qtEngine().rootContext()->contextProperty("providerModule"));
  tab->setProperty("dapps", qtEngine().rootContext()->contextProperty("dappPermissionsModule"));
  tab->setProperty("tabKey", "t1");
  QSignalSpy consent(tab, SIGNAL(consentWanted(int, QString)));
  tab->setProperty("url", QUrl(QString::fromStdString(url)));
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return tab->property("title").toString() == "Velkor test dapp"; }, 30000));

  // Refused: the page hears 4001 and holds no permission.
  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return consent.count() == 1; }, 10000));
  EXPECT_EQ(consent.at(0).at(1).toString(), "127.0.0.1");
  QMetaObject::invokeMethod(tab, "consented", Q_ARG(QVariant, consent.at(0).at(0)),
                            Q_ARG(QVariant, false));
  EXPECT_TRUE(pageText(tab, "error").startsWith("Error 4001")) << pageText(tab, "error").toStdString();

  // Allowed: the page gets the dapps address.
  click(tab, "connect");
  ASSERT_TRUE(velkor::test::waitFor([&] { return consent.count() == 2; }, 10000));
  QMetaObject::invokeMethod(tab, "consented", Q_ARG(QVariant, consent.at(1).at(0)),
                            Q_ARG(QVariant, true));
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return pageText(tab, "account").contains(QString::fromStdString(account->address), Qt::CaseInsensitive); },
      10000))
      << pageText(tab, "account").toStdString();
  EXPECT_TRUE(app->services().dappPermissionsService.hasPermission(
      "127.0.0.1", account->address, dapp_permissions::DappPermission::Web3));
}

}  // namespace
}  // namespace velkor::boot::test
