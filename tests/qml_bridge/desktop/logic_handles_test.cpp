// The logic's handles on the desktop services, used the way their owners use
// them: signals connected by signature to a bridged logic object's slots,
// with queued connections.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileOpenEvent>
#include <QMediaPlayer>
#include <string>
#include <vector>

#include "desktop_test_support.h"
#include "qml_bridge/desktop/app_window.h"
#include "qml_bridge/desktop/single_instance.h"
#include "qml_bridge/desktop/velkor_event.h"
#include "qml_bridge/desktop/velkor_keychain_manager.h"
#include "qml_bridge/desktop/velkor_os_notification.h"
#include "qml_bridge/desktop/velkor_sound_manager.h"
#include "qml_bridge/logic.h"
#include "sound_manager.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

// A logic object with the slots the desktop services' owners declare.
class Listener : public qml::Bridged<Listener> {
 public:
  // Built on the first call and shared by every Listener afterwards. The slots take std::string
  // here, yet the tests connect to them with QString in the signature, as in "onSuccess(QString)",
  // because the signatures follow the Qt side of the bridge.
  static const qml::BridgedType<Listener>& bridgedType() {
    using B = qml::BridgedType<Listener>;
    static const B type{
        "DesktopListener",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("onSuccess", &Listener::onSuccess), B::slot("onError", &Listener::onError),
         B::slot("onText", &Listener::onText), B::slot("onNothing", &Listener::onNothing)},
        {}};
    return type;
  }

  // The prefix keeps an answer with empty data visible: a successful store is recorded as
  // "success:".
  void onSuccess(std::string data) { texts.push_back("success:" + data); }
  void onError(std::string type, int code, std::string text) {
    texts.push_back("error:" + type + ":" + std::to_string(code) + ":" + text);
  }
  void onText(std::string text) { texts.push_back(text); }
  void onNothing() { texts.push_back("(signal)"); }

  // Holds what the slots received, in order of arrival. The tests wait on its size and then read
  // by index, so a stray extra signal shifts the later entries and fails the test.
  std::vector<std::string> texts;
};

// Returns false when the connection could not be made. Being queued, a slot runs from the event
// loop and not inside the call that emits, so a test has to wait before it looks at the listener's
// texts.
bool connectQueued(const qml::QObject& sender, std::string_view signal, const Listener& receiver,
                   std::string_view slot) {
  return qml::signalConnect(sender, signal, receiver, slot, qml::ConnectionType::Queued);
}

TEST(LogicHandles, KeychainAnswersReachTheOwnersSlots) {
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  auto manager =
      qml::VelkorKeychainManager::newVelkorKeychainManager("VelkorDesktop", "authenticate you");
  ASSERT_NE(manager->vptr(), nullptr);
  auto listener = qml::makeBridged<Listener>();
  ASSERT_TRUE(connectQueued(*manager, "success(QString)", *listener, "onSuccess(QString)"));
  ASSERT_TRUE(connectQueued(*manager, "error(QString,int,QString)", *listener,
                            "onError(QString,int,QString)"));
  // The first read expects "not found", so the key has to be one that no earlier run has stored.
  const std::string key = uniqueName(QStringLiteral("logic-")).toStdString();

  // Every request is answered before the next one is sent. That ties texts[0] to the first read,
  // texts[1] to the store, texts[2] to the second read and texts[3] to the deletion.
  manager->readDataAsync(key);
  ASSERT_TRUE(waitUntil([&] { return listener->texts.size() == 1; }));
  EXPECT_EQ(listener->texts[0],
            "error:keychain:1:Could not retrieve private key from keystore: The specified item "
            "could not be found in the keychain");
  manager->storeDataAsync(key, "pass phrase");
  ASSERT_TRUE(waitUntil([&] { return listener->texts.size() == 2; }));
  EXPECT_EQ(listener->texts[1], "success:");
  manager->readDataAsync(key);
  ASSERT_TRUE(waitUntil([&] { return listener->texts.size() == 3; }));
  EXPECT_EQ(listener->texts[2], "success:pass phrase");
  manager->deleteDataAsync(key);
  ASSERT_TRUE(waitUntil([&] { return listener->texts.size() == 4; }));
  EXPECT_EQ(listener->texts[3], "success:");

  // Disposing clears the native pointer, and a second dispose has to be harmless. The read that
  // follows must add no fifth text.
  manager->dispose();
  EXPECT_EQ(manager->vptr(), nullptr);
  manager->dispose();
  manager->readDataAsync(key);  // ignored once disposed
  // The absence of an answer cannot be waited for, so the event loop gets some time in which a
  // wrong answer could still arrive.
  settle(100);
  EXPECT_EQ(listener->texts.size(), 4U);
}

TEST(LogicHandles, ASecondInstanceIsDetectedAndItsLinkArrives) {
  TempDir dataDir{"velkor-logic-single"};
  // The MD5 digest of the folder's path with a slash at its end, as 32 hex digits. Both instances
  // below use this key, which is what makes the second one recognise the first.
  const std::string key =
      QCryptographicHash::hash(QString::fromStdString(dataDir.str() + "/").toUtf8(),
                               QCryptographicHash::Md5)
          .toHex()
          .toStdString();
  auto first = qml::SingleInstance::newSingleInstance(key, "");
  EXPECT_FALSE(first->secondInstance());
  auto listener = qml::makeBridged<Listener>();
  ASSERT_TRUE(connectQueued(*first, "secondInstanceDetected()", *listener, "onNothing()"));
  ASSERT_TRUE(connectQueued(*first, "eventReceived(QString)", *listener, "onText(QString)"));
  // QML sees the guard through a variant.
  EXPECT_TRUE(qml::QVariant(*first).isValid());

  // Both guards live in this process. The second finds the first through the shared key and passes
  // on its link, which still arrives although the second is disposed of before the event loop is
  // run by the wait.
  auto second = qml::SingleInstance::newSingleInstance(key, "velkor-app://u/abc");
  EXPECT_TRUE(second->secondInstance());
  second->dispose();
  // Two texts are expected: the detection, recorded as "(signal)", and after it the link with a
  // line feed at its end.
  ASSERT_TRUE(waitUntil([&] { return listener->texts.size() == 2; }));
  EXPECT_EQ(listener->texts[0], "(signal)");
  EXPECT_EQ(listener->texts[1], "velkor-app://u/abc\n");
  // A disposed handle answers true, so code that asks it later does not take itself for the first
  // instance.
  first->dispose();
  EXPECT_TRUE(first->secondInstance());  // no guard any more
}

TEST(LogicHandles, UrlSchemeFilterReportsLinks) {
  auto filter = qml::VelkorEvent::newVelkorUrlSchemeEventObject();
  ASSERT_NE(filter->vptr(), nullptr);
  auto listener = qml::makeBridged<Listener>();
  ASSERT_TRUE(connectQueued(*filter, "urlActivated(QString)", *listener, "onText(QString)"));
  // The handle's native pointer is the Qt object itself. The leading colons pick Qt's own QObject
  // and not the bridge's class of that name. Installed on the application, the filter sees events
  // sent to other objects, so a plain receiver is enough below.
  qApp->installEventFilter(reinterpret_cast<::QObject*>(filter->vptr()));
  QObject receiver;
  QFileOpenEvent open(QUrl(QStringLiteral("velkor-app://c/0x1")));
  QCoreApplication::sendEvent(&receiver, &open);
  ASSERT_TRUE(waitUntil([&] { return listener->texts.size() == 1; }));
  EXPECT_EQ(listener->texts[0], "velkor-app://c/0x1");

  // The same event is sent again after the disposal, and the count of texts has to stay at 1.
  filter->dispose();
  EXPECT_EQ(filter->vptr(), nullptr);
  QCoreApplication::sendEvent(&receiver, &open);
  settle(50);
  EXPECT_EQ(listener->texts.size(), 1U);
}

// Without an engine both filters must still be created, and without a window the functions must
// return: the question with false, the activation with no effect.
TEST(LogicHandles, FiltersOnAnEngineAndWindowFunctionsAcceptNull) {
  auto dock = qml::VelkorEvent::newVelkorDockShowAppEventObject(nullptr);
  auto theme = qml::VelkorEvent::newVelkorOSThemeEventObject(nullptr);
  EXPECT_NE(dock->vptr(), nullptr);
  EXPECT_NE(theme->vptr(), nullptr);
  EXPECT_FALSE(qml::app_isActive(nullptr));
  qml::app_makeItActive(nullptr);
}

TEST(LogicHandles, NotificationHandleConnectsAndDropsWithoutAServer) {
  auto notification = qml::VelkorOSNotification::newVelkorOSNotification();
  ASSERT_NE(notification->vptr(), nullptr);
  auto listener = qml::makeBridged<Listener>();
  EXPECT_TRUE(
      connectQueued(*notification, "notificationClicked(QString)", *listener, "onText(QString)"));
  // Nothing is awaited here: the calls have to return whether or not somebody on the bus takes the
  // badge or the notification.
  notification->showIconBadgeNotification(4);
  notification->dispose();
  EXPECT_EQ(notification->vptr(), nullptr);
  notification->showNotification("t", "m", "i");  // ignored once disposed
}

// Volumes set through the handle are read back from the process-wide manager, which shows that
// both drive one player. A setting of 50 arrives as 15 because the manager converts to a linear
// scale; 100 stays 100.
TEST(LogicHandles, SoundManagerForwardsToTheOnePlayer) {
  auto sound = qml::VelkorSoundManager::newVelkorSoundManager();
  sound->setup();
  sound->setPlayerVolume(100);
  EXPECT_EQ(Velkor::SoundManager::instance()->player().volume(), 100);
  sound->setPlayerVolume(50);
  EXPECT_EQ(Velkor::SoundManager::instance()->player().volume(), 15);
  sound->playSound("file:///nonexistent/velkor.wav");
  sound->dispose();
  // The player outlives the handle, so it is stopped here and not left busy for the tests that
  // follow.
  Velkor::SoundManager::instance()->stopPlayer();
}

}  // namespace
}  // namespace velkor::test
