#pragma once

// The flat interface of settings files, timers and text-to-text URL helpers.
// Included by qb.h. Every function runs on the GUI thread; settings and timer
// functions ignore a null handle (readers answer null, false or -1).

#include <stdbool.h>
#include <stdint.h>

#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---- settings files -------------------------------------------------------------------
// A settings handle is the pointer to a Qt QSettings bound to one file.

// Format 1 is the INI format; any other number the platform's native one.
QbObject* qb_qsettings_create(const char* fileName, int32_t format);
// A new variant with the value under the key (relative to the current group),
// or a copy of the default when the key is absent; null when the handle or
// the default is null.
QbVariant* qb_qsettings_value(QbObject* settings, const char* key, const QbVariant* defaultValue);
void qb_qsettings_set_value(QbObject* settings, const char* key, const QbVariant* value);
// Removes the key and every key below it.
void qb_qsettings_remove(QbObject* settings, const char* key);
void qb_qsettings_begin_group(QbObject* settings, const char* group);
void qb_qsettings_end_group(QbObject* settings);
// Writes pending changes to the file, then releases the object: at the next
// turn of the event loop while one runs, at once otherwise.
void qb_qsettings_delete(QbObject* settings);

// ---- timers ------------------------------------------------------------------------------
// A timer handle is the pointer to a Qt QTimer; connect its "timeout()" signal
// to a slot of a bridged object to receive it.

QbObject* qb_qtimer_create(void);
void qb_qtimer_set_interval(QbObject* timer, int32_t milliseconds);
int32_t qb_qtimer_interval(QbObject* timer);
void qb_qtimer_set_single_shot(QbObject* timer, bool singleShot);
bool qb_qtimer_is_single_shot(QbObject* timer);
// Starts with the set interval, restarting a running timer.
void qb_qtimer_start(QbObject* timer);
void qb_qtimer_stop(QbObject* timer);
bool qb_qtimer_is_active(QbObject* timer);
// Stops the timer, then releases it: at the next turn of the event loop while
// one runs, at once otherwise.
void qb_qtimer_delete(QbObject* timer);

// ---- URL helpers (each answers a new text) --------------------------------------------------

// Qt's reading of text typed by a user: an absolute local path becomes a file
// URL, a text without a scheme a web address.
char* qb_qurl_fromUserInput(const char* text);
// The host, fully decoded; empty for a text without scheme and authority.
char* qb_qurl_host(const char* url);
// The web origin of an http or https URL: lower-case scheme, the host in its
// ASCII form (IPv6 in brackets) and the port unless it is the scheme's
// default. Empty for any other URL, which has no origin a grant can name.
char* qb_qurl_origin(const char* url);
// Sets the host (also when empty); sets the scheme when `newScheme` is not
// empty; puts `pathPrefix` in front of the path when it is not empty.
char* qb_qurl_replaceHostAndAddPath(const char* url, const char* newScheme, const char* newHost,
                                    const char* pathPrefix);
// The local path a file URL names; empty for any other URL.
char* qb_to_local_file(const char* url);
// The file URL of a local path.
char* qb_from_local_file(const char* path);

#ifdef __cplusplus
}  // extern "C"
#endif
