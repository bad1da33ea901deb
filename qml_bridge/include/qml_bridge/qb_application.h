#pragma once

// The flat interface of the GUI application and the QML engine: the settings
// made before the application exists, the one application, the engine with
// its import paths, root context, translations, resource bundle and network
// cache, and the URL handle the engine loads from. Included by qb.h.
//
// Every function runs on the GUI thread. Texts follow qb.h (UTF-8 in, new
// UTF-8 out released with qb_chararray_delete). Null handles are not guarded
// except by the delete functions, which ignore null.

#include <stdbool.h>
#include <stdint.h>

#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// The application's QML engine: the pointer to the Qt engine itself (the
// desktop functions that take `void* engine` take this pointer).
typedef struct QbQmlApplicationEngine QbQmlApplicationEngine;
// A QML context of an engine or a view (owned by it).
typedef struct QbQmlContext QbQmlContext;
// A Qt QUrl on the heap.
typedef struct QbUrl QbUrl;
// The factory from which the engine obtains network access managers with a
// disk cache. Lives until the process ends.
typedef struct QbNetworkAccessManagerFactory QbNetworkAccessManagerFactory;
// A network access manager (owned by whoever made it).
typedef struct QbNetworkAccessManager QbNetworkAccessManager;
// A network configuration manager.
typedef struct QbNetworkConfigurationManager QbNetworkConfigurationManager;
// An image provider an engine can own (see qb_utilities.h).
typedef struct QbImageProvider QbImageProvider;

// ---- before the application exists ---------------------------------------------

// High-DPI scaling with pass-through rounding; when the file opens, its whole
// content (untrimmed) becomes QT_SCALE_FACTOR.
void qb_qguiapplication_enable_hdpi(const char* scaleFilePath);
// QSG_RENDER_LOOP=threaded, except on a macOS kernel.
void qb_qguiapplication_try_enable_threaded_renderer(void);
// Shared OpenGL contexts between windows.
void qb_qguiapplication_initialize_opengl(void);
// Appends the PEM text's certificates, then the system's, to the process's
// default TLS trust list.
void qb_add_self_signed_certificate(const char* pem);
// The same with the PEM text that `produce(context)` answers, called at most
// once on the thread that builds the trust list, so that making the
// certificate keeps off the caller's thread. `produce` answers a text
// allocated with malloc (the bridge frees it) or null for none. `release`
// (if not null) is called once with the context when it is no longer needed,
// whether `produce` ran or the build was dropped before it started.
void qb_add_self_signed_certificate_from(char* (*produce)(void* context),
                                         void (*release)(void* context), void* context);

// ---- the application ---------------------------------------------------------------

// Sets QV4_JS_MAX_STACK_SIZE and QT_QUICK_CONTROLS_HOVER_ENABLED, installs the
// Qt message handler (one line per message on standard error), creates the
// one QGuiApplication and registers QVector<int>.
void qb_qguiapplication_create(void);
// Runs the event loop until quit or exit and answers its exit code. After an
// entry QML file failed to load (see qb_qqmlapplicationengine_load_url) the
// answer is 1, also when the failure was seen before the loop ran.
int32_t qb_qguiapplication_exec(void);
// Queues a quit of the event loop.
void qb_qguiapplication_quit(void);
// Deletes the application when one exists.
void qb_qguiapplication_delete(void);
void qb_qguiapplication_icon(const char* imagePath);
char* qb_qguiapplication_application_dir_path(void);
// Installs a Qt object (a desktop event filter's handle) as an event filter on
// the application.
void qb_qguiapplication_installEventFilter(QbObject* filter);
// Qt's QEventLoop::ProcessEventsFlags.
void qb_qguiapplication_process_events(int32_t flags);
void qb_qguiapplication_process_events_timed(int32_t flags, int32_t maxTimeMs);
// Replaces the application-wide translation with the file at `path`; with
// `retranslate` and a non-null engine, re-evaluates translated bindings.
// A file that does not load prints "Failed to load translation file <path>"
// on standard output and leaves the application untranslated.
void qb_qguiapplication_load_translation(QbQmlApplicationEngine* engine, const char* path,
                                         bool retranslate);

// ---- the engine ------------------------------------------------------------------------

QbQmlApplicationEngine* qb_qqmlapplicationengine_create(void);
// Loads the URL. A load that creates no object writes the warning "Error while
// loading QML:" with the URL and ends the event loop with code 1. Every call
// connects one more such handler.
void qb_qqmlapplicationengine_load_url(QbQmlApplicationEngine* engine, const QbUrl* url);
// As load_url, with the initial property `property` of the new object set to
// the engine's first root object (null when it has none).
void qb_qqmlapplicationengine_load_url_with_first_root(QbQmlApplicationEngine* engine,
                                                       const QbUrl* url, const char* property);
// As load_url, with the local file <executable folder>/<fileName>.
void qb_qqmlapplicationengine_load(QbQmlApplicationEngine* engine, const char* fileName);
void qb_qqmlapplicationengine_load_data(QbQmlApplicationEngine* engine, const char* qml);
void qb_qqmlapplicationengine_add_import_path(QbQmlApplicationEngine* engine, const char* path);
QbQmlContext* qb_qqmlapplicationengine_context(QbQmlApplicationEngine* engine);
// Sets the context property to a copy of the variant. A variant holding a
// bridged object lets QML reference the object; its owner keeps it alive.
void qb_qqmlcontext_setcontextproperty(QbQmlContext* context, const char* name,
                                       const QbVariant* value);
char* qb_qqmlcontext_baseUrl(const QbQmlContext* context);
// The engine owns the provider afterwards.
void qb_qqmlapplicationengine_addImageProvider(QbQmlApplicationEngine* engine, const char* id,
                                               QbImageProvider* provider);
void qb_qqmlapplicationengine_setNetworkAccessManagerFactory(
    QbQmlApplicationEngine* engine, QbNetworkAccessManagerFactory* factory);
QbNetworkAccessManager* qb_qqmlapplicationengine_getNetworkAccessManager(
    QbQmlApplicationEngine* engine);
void qb_qqmlnetworkaccessmanager_clearconnectioncache(QbNetworkAccessManager* manager);
// Qt's numbering: -1 unknown, 0 not accessible, 1 accessible.
void qb_qqmlnetworkaccessmanager_setnetworkaccessible(QbNetworkAccessManager* manager,
                                                      int32_t accessible);
void qb_qqmlapplicationengine_delete(QbQmlApplicationEngine* engine);

// A factory whose managers keep a disk cache in `cacheFolder`. Never freed:
// the engine uses it for the rest of the process.
QbNetworkAccessManagerFactory* qb_qqmlnetworkaccessmanagerfactory_create(const char* cacheFolder);
// The managers of every factory reach over http(s) only origins added here:
// `url`'s scheme, host and port, taken only when it is http(s) on a loopback
// host. Answers 1 when it was added, else 0.
int32_t qb_network_allow_loopback_origin(const char* url);

// Registers a compiled resource bundle under "qrc:/".
void qb_qresource_register(const char* path);

// ---- URL handles ------------------------------------------------------------------------

// Parsing modes: 0 tolerant, 1 strict.
QbUrl* qb_qurl_create(const char* text, int32_t parsingMode);
void qb_qurl_delete(QbUrl* url);
char* qb_qurl_to_string(const QbUrl* url);
bool qb_qurl_isValid(const QbUrl* url);

// ---- Qt Quick Controls style --------------------------------------------------------------

void qb_qquickstyle_set_style(const char* style);
void qb_qquickstyle_set_fallback_style(const char* style);

// ---- network configurations -----------------------------------------------------------

// Logs one debug line per active network configuration.
QbNetworkConfigurationManager* qb_qncm_create(void);
void qb_qncm_delete(QbNetworkConfigurationManager* manager);

#ifdef __cplusplus
}  // extern "C"
#endif
