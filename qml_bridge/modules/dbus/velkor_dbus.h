#pragma once

#include <stdint.h>

// The desktop services module: the keychain manager and the desktop
// notifications. The bridge loads it on first use, so that Qt D-Bus,
// QtKeychain and the bus libraries stay out of the app's start. Objects are
// QObjects passed as void*; texts are UTF-8. Every call runs on the GUI
// thread. A call on an object of another kind does nothing.
#ifdef __cplusplus
extern "C" {
#endif

// A new keychain manager, a child of `parent` (a QObject, may be null). It
// answers every request through its signals "success(QString)" and
// "error(QString,int,QString)", and again through
// "requestSucceeded(QString,int,QString)" and
// "requestFailed(QString,int,QString,int,QString)" with the request's key and
// serial, always from the event loop.
void* velkor_dbus_keychain_manager_create(const char* service, const char* authenticationReason,
                                          void* parent);
// The value, or an empty text on any failure; runs a nested event loop. The
// caller frees the text with velkor_dbus_text_delete.
char* velkor_dbus_keychain_manager_read_data_sync(void* manager, const char* key);
// Each answers the request's serial (from 1 up), 0 for an object of another kind.
int32_t velkor_dbus_keychain_manager_read_data_async(void* manager, const char* key);
int32_t velkor_dbus_keychain_manager_store_data_async(void* manager, const char* key,
                                                      const char* data);
int32_t velkor_dbus_keychain_manager_delete_data_async(void* manager, const char* key);

// A new notifications object without a parent; its signal
// "notificationClicked(QString)" reports clicks.
void* velkor_dbus_os_notification_create(void);
void velkor_dbus_os_notification_show_notification(void* notification, const char* title,
                                                   const char* message, const char* identifier);
void velkor_dbus_os_notification_show_badge_notification(void* notification, int32_t count);

void velkor_dbus_text_delete(char* text);

#ifdef __cplusplus
}
#endif
