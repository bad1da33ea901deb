#pragma once

// The flat interface of the desktop services: keychain behind owner
// authentication, desktop notifications and launcher badge, single-instance
// guard, application-wide event filters, main-window activation and the
// notification sound. Plain C functions over the bridge's object handles
// (the pointer to the Qt object itself), so that the logic can connect to
// their signals by signature and wrap them in variants.
//
// Texts are NUL-terminated UTF-8; a null text reads as a null (empty) text.
// Every function runs on the GUI thread. Null handles are ignored (functions
// with a result answer false or an empty text). An engine is the handle of the
// application's QML engine.

#include <stdbool.h>
#include <stdint.h>

#include "qml_bridge/qb.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---- keychain ------------------------------------------------------------------
// Signals: success(QString data), error(QString type, int code, QString errorString),
// and for the same answers, naming the request's key and serial:
// requestSucceeded(QString key, int serial, QString data),
// requestFailed(QString key, int serial, QString type, int code, QString errorString).
// The signals are emitted from the event loop, never inside one of these calls.
// Answers need not come in the order of the requests (each has its own prompt).

QbObject* qb_keychainmanager_create(const char* service, const char* authenticationReason);
// The value, or an empty text on any failure; free it with qb_chararray_delete.
// Runs a nested event loop until the answer is in.
char* qb_keychainmanager_read_data_sync(QbObject* manager, const char* key);
// Each answers the request's serial (0 for a null handle).
int32_t qb_keychainmanager_read_data_async(QbObject* manager, const char* key);
int32_t qb_keychainmanager_store_data_async(QbObject* manager, const char* key, const char* data);
int32_t qb_keychainmanager_delete_data_async(QbObject* manager, const char* key);
// Deferred to the event loop; requests still pending are dropped unanswered.
void qb_keychainmanager_delete(QbObject* manager);

// ---- notifications and badge ------------------------------------------------------
// Signal: notificationClicked(QString identifier).

QbObject* qb_osnotification_create(void);
void qb_osnotification_show_notification(QbObject* notification, const char* title,
                                         const char* message, const char* identifier);
void qb_osnotification_show_badge_notification(QbObject* notification, int32_t count);
void qb_osnotification_delete(QbObject* notification);

// ---- single instance ------------------------------------------------------------------
// Signals: secondInstanceDetected(), eventReceived(QString eventStr).

QbObject* qb_singleinstance_create(const char* uniqueName, const char* eventStr);
bool qb_singleinstance_isfirst(QbObject* guard);
// Why the guard could not be set up (empty when it was); free it with
// qb_chararray_delete.
char* qb_singleinstance_failure(QbObject* guard);
// Deletes at once.
void qb_singleinstance_delete(QbObject* guard);

// ---- event filters and the main window -------------------------------------------------
// The URL-scheme filter's signal: urlActivated(QString url).

QbObject* qb_event_create_urlSchemeEvent(void);
QbObject* qb_event_create_showAppEvent(void* engine);
QbObject* qb_event_create_osThemeEvent(void* engine);
// Takes the filter off the application and deletes it at once.
void qb_event_delete(QbObject* filter);

bool qb_app_is_active(void* engine);
void qb_app_make_it_active(void* engine);

// ---- notification sound ---------------------------------------------------------------

void qb_soundmanager_play_sound(const char* url);
// Perceived loudness from 0 to 100.
void qb_soundmanager_set_player_volume(int32_t volume);
void qb_soundmanager_stop_player(void);

#ifdef __cplusplus
}  // extern "C"
#endif
