/*
 * Wraps two QObject classes in C functions, so that a caller needs no C++ types, only opaque
 * pointers and UTF-8 text. The create functions hand out a QObject address as void*, and the other
 * object calls turn it back through objectOf, which yields null for an object of another class.
 * Incoming text passes through fromText, so a null pointer reads as an empty string. The text
 * going out is a new[] array that velkor_dbus_text_delete must release.
 */
#include "velkor_dbus.h"

#include <QString>
#include <cstring>

#include "keychain_manager.h"
#include "os_notification.h"

namespace {

QString fromText(const char* text) { return text == nullptr ? QString() : QString::fromUtf8(text); }

// The static_cast trusts that the pointer was a QObject* when it became void*; the qobject_cast
// after it then checks the real class. A null handle stays null through both casts.
template <class T>
T* objectOf(void* handle) {
  return qobject_cast<T*>(static_cast<QObject*>(handle));
}

}  // namespace

extern "C" {

void* velkor_dbus_keychain_manager_create(const char* service, const char* authenticationReason,
                                          void* parent) {
  // The cast to QObject* comes before the conversion to void*, because objectOf reads the address
  // back as a QObject*.
  return static_cast<QObject*>(new Velkor::KeychainManager(
      fromText(service), fromText(authenticationReason), static_cast<QObject*>(parent)));
}

char* velkor_dbus_keychain_manager_read_data_sync(void* manager, const char* key) {
  QString value;
  if (auto* keychain = objectOf<Velkor::KeychainManager>(manager)) {
    value = keychain->readDataSync(fromText(key));
  }
  const QByteArray bytes = value.toUtf8();
  auto* copy = new char[static_cast<std::size_t>(bytes.size()) + 1];
  // The extra byte is the terminator that QByteArray keeps behind its data, so an empty value
  // still gives a valid one-byte text.
  std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
  return copy;
}

int32_t velkor_dbus_keychain_manager_read_data_async(void* manager, const char* key) {
  auto* keychain = objectOf<Velkor::KeychainManager>(manager);
  return keychain == nullptr ? 0 : keychain->readDataAsync(fromText(key));
}

int32_t velkor_dbus_keychain_manager_store_data_async(void* manager, const char* key,
                                                      const char* data) {
  auto* keychain = objectOf<Velkor::KeychainManager>(manager);
  return keychain == nullptr ? 0 : keychain->storeDataAsync(fromText(key), fromText(data));
}

int32_t velkor_dbus_keychain_manager_delete_data_async(void* manager, const char* key) {
  auto* keychain = objectOf<Velkor::KeychainManager>(manager);
  return keychain == nullptr ? 0 : keychain->deleteDataAsync(fromText(key));
}

void* velkor_dbus_os_notification_create(void) {
  return static_cast<QObject*>(new Velkor::OSNotification());
}

void velkor_dbus_os_notification_show_notification(void* notification, const char* title,
                                                   const char* message, const char* identifier) {
  if (auto* os = objectOf<Velkor::OSNotification>(notification)) {
    os->showNotification(fromText(title), fromText(message), fromText(identifier));
  }
}

void velkor_dbus_os_notification_show_badge_notification(void* notification, int32_t count) {
  if (auto* os = objectOf<Velkor::OSNotification>(notification)) {
    os->showIconBadgeNotification(count);
  }
}

void velkor_dbus_text_delete(char* text) { delete[] text; }

}  // extern "C"
