// The desktop services module (Qt D-Bus, QtKeychain and the bus libraries) is
// loaded at the first keychain request, not when the keychain manager is made
// during the app's start. This program does not link it, as the app does not.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QUuid>

#include "desktop/keychain_manager_proxy.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::test {
namespace {

bool libraryLoaded(const char* fileName) {
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

TEST(DBusModule, LoadsAtTheFirstKeychainRequestAndAnswersThroughTheProxy) {
  ASSERT_FALSE(libraryLoaded("libvelkor_dbus.so"));
  QbObject* handle = qb_keychainmanager_create("VelkorDesktop", "authenticate you");
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(libraryLoaded("libvelkor_dbus.so"));
  EXPECT_FALSE(libraryLoaded("libqt5keychain.so.1"));

  // The logic connects to these signals by signature.
  auto* proxy = reinterpret_cast<Velkor::KeychainManagerProxy*>(handle);
  EXPECT_GE(proxy->metaObject()->indexOfSignal("success(QString)"), 0);
  EXPECT_GE(proxy->metaObject()->indexOfSignal("error(QString,int,QString)"), 0);
  int outcomes = 0;
  QString type;
  QObject::connect(proxy, &Velkor::KeychainManagerProxy::success, [&] { ++outcomes; });
  QObject::connect(proxy, &Velkor::KeychainManagerProxy::error,
                   [&](const QString& errorType, int, const QString&) {
                     ++outcomes;
                     type = errorType;
                   });

  // A key that is nowhere: without a bus the authentication fails, with a
  // keyring the read does; either way one error arrives.
  const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
  qb_keychainmanager_read_data_async(handle, key.constData());
  EXPECT_TRUE(libraryLoaded("libvelkor_dbus.so"));
  EXPECT_EQ(outcomes, 0);  // later, from the event loop
  EXPECT_TRUE(QTest::qWaitFor([&] { return outcomes > 0; }, 15000));
  EXPECT_TRUE(type == QStringLiteral("keychain") || type == QStringLiteral("authentication"))
      << type.toStdString();

  QPointer<QObject> watchProxy(proxy);
  QPointer<QObject> watchManager(proxy->manager());
  ASSERT_FALSE(watchManager.isNull());
  qb_keychainmanager_delete(handle);
  EXPECT_TRUE(QTest::qWaitFor([&] { return watchProxy.isNull(); }, 5000));
  EXPECT_TRUE(watchManager.isNull());
  // Once the manager is gone nothing more can report: one outcome in all.
  EXPECT_EQ(outcomes, 1);
}

}  // namespace
}  // namespace velkor::test
