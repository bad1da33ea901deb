// The flat functions of the keychain and notifications as the logic calls
// them: texts in and out, handles, null and foreign handles.
#include <gtest/gtest.h>

#include <QPointer>

#include "desktop/keychain_manager.h"
#include "desktop/os_notification.h"
#include "desktop_test_support.h"
#include "keychain_recorder_fixture.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::test {
namespace {

// The flat functions answer texts that are freed with qb_chararray_delete.
QString takeText(char* text) {
  const QString copy = QString::fromUtf8(text);
  qb_chararray_delete(text);
  return copy;
}

TEST(KeychainFlat, StoreReadAndDeleteThroughTheHandle) {
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  QbObject* handle = qb_keychainmanager_create("VelkorDesktop", "authenticate you");
  ASSERT_NE(handle, nullptr);
  auto* manager = reinterpret_cast<Velkor::KeychainManager*>(handle);
  KeychainRecorder recorder(*manager);
  const QByteArray key = uniqueName(QStringLiteral("flat-")).toUtf8();

  qb_keychainmanager_store_data_async(handle, key.constData(), "s\xc3\xa9same");
  ASSERT_TRUE(recorder.waitForOutcomes(1));
  EXPECT_TRUE(recorder.last().ok);
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(handle, key.constData())),
            QStringLiteral("s\u00e9same"));
  qb_keychainmanager_read_data_async(handle, key.constData());
  ASSERT_TRUE(recorder.waitForOutcomes(3));  // the synchronous read answered as well
  EXPECT_EQ(recorder.last().data, QStringLiteral("s\u00e9same"));
  qb_keychainmanager_delete_data_async(handle, key.constData());
  ASSERT_TRUE(recorder.waitForOutcomes(4));
  EXPECT_TRUE(recorder.last().ok);
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(handle, key.constData())), QString());

  QPointer<QObject> watch(manager);
  qb_keychainmanager_delete(handle);
  EXPECT_FALSE(watch.isNull());  // deferred to the event loop
  EXPECT_TRUE(waitUntil([&] { return watch.isNull(); }));
}

TEST(KeychainFlat, NullAndForeignHandlesAreIgnored) {
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(nullptr, "k")), QString());
  qb_keychainmanager_read_data_async(nullptr, "k");
  qb_keychainmanager_store_data_async(nullptr, "k", "v");
  qb_keychainmanager_delete_data_async(nullptr, "k");
  qb_keychainmanager_delete(nullptr);

  // A handle of another kind of object is not a manager.
  QObject other;
  QPointer<QObject> watch(&other);
  auto* foreign = reinterpret_cast<QbObject*>(&other);
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(foreign, "k")), QString());
  qb_keychainmanager_store_data_async(foreign, "k", "v");
  qb_keychainmanager_delete(foreign);
  settle(50);
  EXPECT_FALSE(watch.isNull());
}

TEST(NotificationFlat, NullAndForeignHandlesAreIgnored) {
  qb_osnotification_show_notification(nullptr, "t", "m", "i");
  qb_osnotification_show_badge_notification(nullptr, 3);
  qb_osnotification_delete(nullptr);
  QObject other;
  QPointer<QObject> watch(&other);
  qb_osnotification_delete(reinterpret_cast<QbObject*>(&other));
  settle(50);
  EXPECT_FALSE(watch.isNull());
}

TEST(NotificationFlat, DeleteIsDeferred) {
  QbObject* handle = qb_osnotification_create();
  ASSERT_NE(handle, nullptr);
  qb_osnotification_show_badge_notification(handle, 0);
  QPointer<QObject> watch(reinterpret_cast<QObject*>(handle));
  qb_osnotification_delete(handle);
  EXPECT_FALSE(watch.isNull());
  EXPECT_TRUE(waitUntil([&] { return watch.isNull(); }));
}

}  // namespace
}  // namespace velkor::test
