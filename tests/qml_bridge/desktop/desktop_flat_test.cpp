// The flat functions of the keychain and notifications as the logic calls
// them: texts in and out, handles, null and foreign handles.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <vector>

#include "desktop/keychain_manager_proxy.h"
#include "desktop/lazy_module.h"
#include "desktop_test_support.h"
#include "keychain_errors.h"
#include "keychain_manager.h"
#include "keychain_recorder_fixture.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::test {
namespace {

// The flat functions answer texts that are freed with qb_chararray_delete.
QString takeText(char* text) {
  // The copy must come before the free, since the QString is built from the buffer. A null text
  // gives a null QString, which compares equal to an empty one, so checks against QString() accept
  // both.
  const QString copy = QString::fromUtf8(text);
  qb_chararray_delete(text);
  return copy;
}

TEST(KeychainFlat, StoreReadAndDeleteThroughTheHandle) {
  ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  QbObject* handle = qb_keychainmanager_create("VelkorDesktop", "authenticate you");
  ASSERT_NE(handle, nullptr);
  auto* manager = reinterpret_cast<Velkor::KeychainManagerProxy*>(handle);
  KeychainRecorder recorder(*manager);
  // A fresh key keeps entries left in the keyring by other runs out of this test.
  const QByteArray key = uniqueName(QStringLiteral("flat-")).toUtf8();
  EXPECT_EQ(manager->manager(), nullptr);  // made by the first request

  // The bytes c3 a9 are the UTF-8 form of U+00E9, so the comparisons below check the conversion on
  // the way in and on the way out.
  qb_keychainmanager_store_data_async(handle, key.constData(), "s\xc3\xa9same");
  // The guarded pointer is taken now because the proxy will be gone when the end of the test asks
  // whether the real manager was destroyed too.
  QPointer<QObject> real(manager->manager());
  ASSERT_NE(qobject_cast<Velkor::KeychainManager*>(real.data()), nullptr);
  ASSERT_TRUE(recorder.waitForOutcomes(1));
  EXPECT_TRUE(recorder.last().ok);
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(handle, key.constData())),
            QStringLiteral("s\u00e9same"));
  qb_keychainmanager_read_data_async(handle, key.constData());
  // Outcomes so far are the store, the synchronous read and this read, which makes three. Waiting
  // for two would return too early and look at the wrong outcome.
  ASSERT_TRUE(recorder.waitForOutcomes(3));  // the synchronous read answered as well
  EXPECT_EQ(recorder.last().data, QStringLiteral("s\u00e9same"));
  qb_keychainmanager_delete_data_async(handle, key.constData());
  ASSERT_TRUE(recorder.waitForOutcomes(4));
  EXPECT_TRUE(recorder.last().ok);
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(handle, key.constData())), QString());

  EXPECT_EQ(manager->manager(), real.data());  // one real manager for all requests

  QPointer<QObject> watch(manager);
  qb_keychainmanager_delete(handle);
  // Still alive right after the call: the object goes once the wait below handles deferred
  // deletions.
  EXPECT_FALSE(watch.isNull());  // deferred to the event loop
  EXPECT_TRUE(waitUntil([&] { return watch.isNull(); }));
  EXPECT_TRUE(real.isNull());  // the real manager goes with its proxy
}

// Without the module every request still answers, later, through the error
// signal, with the keychain's own "not available" code and operation text.
TEST(KeychainFlat, RequestsFailThroughTheSignalWithoutTheModule) {
  struct Case {
    const char* name;
    std::function<void(Velkor::KeychainManagerProxy&)> request;
    const char* textTemplate;
  };
  const std::vector<Case> cases{
      {"read", [](auto& proxy) { proxy.readDataAsync(QStringLiteral("k")); },
       Velkor::kReadFailedTemplate},
      {"read sync",
       [](auto& proxy) { EXPECT_EQ(proxy.readDataSync(QStringLiteral("k")), QString()); },
       Velkor::kReadFailedTemplate},
      {"store", [](auto& proxy) { proxy.storeDataAsync(QStringLiteral("k"), QStringLiteral("v")); },
       Velkor::kStoreFailedTemplate},
      {"delete", [](auto& proxy) { proxy.deleteDataAsync(QStringLiteral("k")); },
       Velkor::kDeleteFailedTemplate},
  };
  // Declared before the loop so that it outlives each proxy using it. All cases share it, so the
  // later ones also cover requests made after loading has already failed.
  Velkor::LazyModule missing("libvelkor_no_such_module.so");
  // The expected code comes from the same mapping the keychain uses, so no number is repeated
  // here.
  const Velkor::KeychainFailure notAvailable =
      Velkor::mapKeychainResult(Velkor::KeychainResult::NotAvailable);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Velkor::KeychainManagerProxy proxy(QStringLiteral("VelkorDesktop"), QStringLiteral("r"),
                                       missing);
    // This counter is connected directly, so it would show an error emitted while the request is
    // still on the stack. The synchronous read is held to this as well: it returns an empty text
    // first and reports afterwards.
    int direct = 0;
    QObject::connect(&proxy, &Velkor::KeychainManagerProxy::error, [&] { ++direct; });
    KeychainRecorder recorder(proxy);
    c.request(proxy);
    EXPECT_EQ(direct, 0);  // never from inside the call
    ASSERT_TRUE(recorder.waitForOutcomes(1));
    // The wait ends at the first outcome. Running the loop a little longer gives a second,
    // unwanted one time to show up before the exact count is checked.
    settle(20);
    ASSERT_EQ(recorder.outcomes().size(), 1U);
    const KeychainOutcome& outcome = recorder.last();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.type, QStringLiteral("keychain"));
    EXPECT_EQ(outcome.code, notAvailable.code);
    // Removing the placeholder leaves the fixed wording. Using that as a prefix relies on the
    // placeholder closing the template; the text put in its place must name the library.
    const QString prefix = QString::fromUtf8(c.textTemplate).remove(QStringLiteral("%1"));
    EXPECT_TRUE(outcome.text.startsWith(prefix)) << outcome.text.toStdString();
    EXPECT_TRUE(outcome.text.contains(QStringLiteral("libvelkor_no_such_module.so")));
    // A failed load leaves the proxy without a real manager.
    EXPECT_EQ(proxy.manager(), nullptr);
  }
}

TEST(KeychainFlat, NullAndForeignHandlesAreIgnored) {
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(nullptr, "k")), QString());
  qb_keychainmanager_read_data_async(nullptr, "k");
  qb_keychainmanager_store_data_async(nullptr, "k", "v");
  qb_keychainmanager_delete_data_async(nullptr, "k");
  qb_keychainmanager_delete(nullptr);

  // A handle of another kind of object is not a manager.
  QObject other;
  // The object lives on the stack, so deleting it through the handle would be an error. The
  // guarded pointer turns null if that happens.
  QPointer<QObject> watch(&other);
  auto* foreign = reinterpret_cast<QbObject*>(&other);
  EXPECT_EQ(takeText(qb_keychainmanager_read_data_sync(foreign, "k")), QString());
  qb_keychainmanager_store_data_async(foreign, "k", "v");
  qb_keychainmanager_delete(foreign);
  // Handles are deleted from the event loop, so the pointer says nothing until the loop has run
  // for a while.
  settle(50);
  EXPECT_FALSE(watch.isNull());
}

TEST(NotificationFlat, NullAndForeignHandlesAreIgnored) {
  qb_osnotification_show_notification(nullptr, "t", "m", "i");
  qb_osnotification_show_badge_notification(nullptr, 3);
  qb_osnotification_delete(nullptr);
  QObject other;
  QPointer<QObject> watch(&other);
  // As with the keychain, a plain QObject must be refused, and the loop has to run before the
  // check means anything.
  qb_osnotification_delete(reinterpret_cast<QbObject*>(&other));
  settle(50);
  EXPECT_FALSE(watch.isNull());
}

TEST(NotificationFlat, DeleteIsDeferred) {
  QbObject* handle = qb_osnotification_create();
  ASSERT_NE(handle, nullptr);
  qb_osnotification_show_badge_notification(handle, 0);
  // Watched before the delete call, so the two checks can tell a deferred deletion from an
  // immediate one.
  QPointer<QObject> watch(reinterpret_cast<QObject*>(handle));
  qb_osnotification_delete(handle);
  EXPECT_FALSE(watch.isNull());
  EXPECT_TRUE(waitUntil([&] { return watch.isNull(); }));
}

}  // namespace
}  // namespace velkor::test
