#pragma once

#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/boot/display_picture.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/wallet_account/service.h"
#include "entry/signal_target.h"

namespace velkor::boot::test {

// By object name through children, child items (a repeater's rows) and
// popups' content.
inline QObject* findObjectIn(QObject* object, const QString& name, std::set<QObject*>& seen) {
  if (object == nullptr || !seen.insert(object).second) return nullptr;
  if (object->objectName() == name) return object;
  std::vector<QObject*> next(object->children().begin(), object->children().end());
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) next.push_back(child);
  }
  if (auto* window = qobject_cast<QQuickWindow*>(object)) next.push_back(window->contentItem());
  if (object->metaObject()->indexOfProperty("contentItem") >= 0) {
    next.push_back(object->property("contentItem").value<QObject*>());
  }
  for (QObject* child : next) {
    if (QObject* found = findObjectIn(child, name, seen)) return found;
  }
  return nullptr;
}

// The logged-in app's wallet screen in a window of its own, walked as a
// person does: items found by object name, buttons clicked, texts read.
template <class Base>
class WalletScreenWalk : public Base {
 protected:
  void TearDown() override {
    // The theme is one for the whole program: the next test starts at the usual size.
    if (window_ != nullptr)
      QMetaObject::invokeMethod(window_.get(), "textSize", Q_ARG(QVariant, 2));
    window_.reset();
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    Base::TearDown();
  }
  // As the program: the library's signals (the activity's answers) reach
  // the bus.
  void hearTheLibrary() {
    entry::signalsManagerTarget().set(this->foundation_->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
  }
  // The wallet screen in a window of its own, over the logged-in app's views.
  void openWallet() {
    QQmlComponent component(&Base::qtEngine());
    component.setData(R"QML(
import QtQuick 2.15
import QtQuick.Window 2.15
import VelkorQ.Core.Theme 0.1
import "qrc:/common"
Window {
    width: 1000; height: 760; visible: true
    property alias page: loader.item
    // 0 the smallest text, 5 the largest, as the settings' choice.
    function textSize(size) { Theme.updateFontSize(size) }
    PublishedModules { id: modules }
    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: setSource("qrc:/wallet/WalletSection.qml", { modules: modules })
    }
}
)QML",
                      QUrl("qrc:/wallet-walk.qml"));
    window_.reset(component.create());
    ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
    wallet_ = window_->property("page").value<QObject*>();
    ASSERT_NE(wallet_, nullptr);
  }
  QObject* find(const char* name) {
    std::set<QObject*> seen;
    return findIn(window_.get(), QString::fromLatin1(name), seen);
  }
  static QObject* findIn(QObject* object, const QString& name, std::set<QObject*>& seen) {
    return findObjectIn(object, name, seen);
  }
  void click(const char* name) {
    QObject* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->property("enabled").toBool()) << name;
    QMetaObject::invokeMethod(button, "clicked");
  }
  // Shows a tab as a click on its button does: 0 assets, 1 collectibles,
  // 2 accounts, 3 networks, 4 saved addresses, 5 send, 6 history, 7 activity.
  void showTab(int index) {
    static constexpr const char* kTabs[] = {"assets", "collectibles", "accounts", "networks",
                                            "saved",  "send",         "history",  "activity"};
    // A click checks the tab, which the bar follows, then says it was clicked.
    QObject* tab = find((std::string("walletTab-") + kTabs[index]).c_str());
    ASSERT_NE(tab, nullptr) << kTabs[index];
    tab->setProperty("checked", true);
    QMetaObject::invokeMethod(tab, "clicked");
    velkor::test::drainEvents();
  }
  // Resizes the window as a person would and picks a text size.
  void resize(int width, int height, int textSize) {
    window_->setProperty("width", width);
    window_->setProperty("height", height);
    QMetaObject::invokeMethod(window_.get(), "textSize", Q_ARG(QVariant, textSize));
    velkor::test::drainEvents();
  }
  QString text(const char* name) {
    QObject* item = find(name);
    return item == nullptr ? QString() : item->property("text").toString();
  }
  // The send's review: opened by the page's one "Next" unless it is open,
  // checked to be open and confirmed by its own button, which then asks for
  // the password or PIN.
  QObject* reviewAndConfirm() {
    QObject* review = find("sendReviewDialog");
    EXPECT_NE(review, nullptr);
    if (review == nullptr) return nullptr;
    if (!review->property("opened").toBool()) click("sendNext");
    velkor::test::waitFor([&] { return review->property("opened").toBool(); }, 60000);
    EXPECT_TRUE(review->property("opened").toBool());
    std::set<QObject*> seen;
    QObject* confirm = findIn(review, QStringLiteral("reviewConfirm"), seen);
    EXPECT_NE(confirm, nullptr);
    if (confirm != nullptr) QMetaObject::invokeMethod(confirm, "clicked");
    return review;
  }
  // What the open review shows on one of its lines ("reviewTo", ...).
  static QString reviewed(QObject* review, const char* line) {
    std::set<QObject*> seen;
    QObject* field = findIn(review, QString::fromLatin1(line), seen);
    if (field == nullptr) return {};
    std::set<QObject*> inField;
    QObject* value = findIn(field, QStringLiteral("reviewValue"), inField);
    return value == nullptr ? QString() : value->property("text").toString();
  }
  // A field of the shared smart-card popup once it shows it.
  QObject* popupField(const char* name) {
    QObject* field = nullptr;
    velkor::test::waitFor(
        [&] {
          field = find(name);
          return field != nullptr && field->property("visible").toBool();
        },
        20000);
    return field;
  }

  // A second spendable account on a seed key pair of its own; its address,
  // "" when its keys could not be made.
  static std::string addSeedAccount(wallet_account::WalletAccountService& accounts,
                                    const std::string& name) {
    using Json = nlohmann::json;
    const std::string phrase = accounts.getRandomMnemonic();
    const std::string path = "m/44'/60'/0'/0/0";
    std::string request =
        Json{{"mnemonicPhrase", phrase}, {"paths", {path}}, {"Bip39Passphrase", ""}}.dump();
    char* text = CreateAccountFromMnemonicAndDeriveAccountsForPaths(request.data());
    const Json keys = Json::parse(std::string(text == nullptr ? "null" : text), nullptr, false);
    Free(text);
    if (!keys.is_object() || !keys.contains("derived")) return {};
    auto account = std::make_shared<wallet_account::WalletAccountDto>();
    account->name = name;
    account->address = keys["derived"][path]["address"];
    account->path = path;
    account->publicKey = keys["derived"][path]["publicKey"];
    account->walletType = "seed";
    account->colorId = "army";
    EXPECT_EQ(accounts.addNewSeedPhraseKeypair(phrase, kPassword, true, keys["keyUid"], name,
                                               keys["address"], {account}),
              "");
    return account->address;
  }

  // A picture of the X display (Xvfb), when the run names a folder for them.
  static void picture(const std::string& name) { velkor::test::pictureOfDisplay(name + ".png"); }

  std::unique_ptr<QObject> window_;
  QObject* wallet_ = nullptr;
};

}  // namespace velkor::boot::test
