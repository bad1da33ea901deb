#pragma once

// The flat interface of the clipboard, image and text helpers, and the
// offered pixmap, quick-view and image-provider families. Included by qb.h.
// Everything runs on the GUI thread.

#include <stdbool.h>
#include <stdint.h>

#include "qml_bridge/qb_application.h"
#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// A Qt QPixmap on the heap.
typedef struct QbPixmap QbPixmap;
// A Qt QQuickView.
typedef struct QbQuickView QbQuickView;

// Fills `pixmap` for the image `id` (Latin-1); may report the image's size
// through `width` and `height`.
typedef void (*QbPixmapCallback)(const char* id, int32_t* width, int32_t* height,
                                 int32_t requestedWidth, int32_t requestedHeight, QbPixmap* pixmap);

// ---- clipboard -------------------------------------------------------------------------

void qb_qguiapplication_clipboard_setText(const char* text);
char* qb_qguiapplication_clipboard_getText(void);
// The image in the base64 data after the first "base64," marker (up to a
// second marker). A text without the marker leaves the clipboard as it is.
void qb_qguiapplication_clipboard_setImage(const char* dataUrlImage);
// Downloads the image and puts it on the clipboard once it has arrived; a
// download failure leaves the clipboard as it is (and logs a warning).
void qb_qguiapplication_clipboard_setImageByUrl(const char* url);

// ---- saving and resizing images ------------------------------------------------------------

// Saves a data-URL image as "<folder>/image_<dd-MM-yyyy_hh-mm-ss>.png".
void qb_qguiapplication_download_image(const char* dataUrlImage, const char* folder);
// Downloads the URL and, once the body has arrived, saves it unchanged as
// "<folder>/image_<time stamp>.<suffix>": the suffix is the detected image
// type's, "jpg" for a body that is no image. An empty folder text means the
// home folder.
void qb_qguiapplication_download_imageByUrl(const char* url, const char* folder);
// Scales the image at `source` (a "data:image/jpeg;base64," text, a local
// path or a URL, fetched while a nested event loop runs, for at most 30 s)
// down to fit `maxSide` and saves it as "<folder><random uuid>.jpg". Answers
// the new file's path, or null when the image cannot be had or saved.
char* qb_image_resizer(const char* source, int32_t maxSide, const char* folder);

// ---- text ----------------------------------------------------------------------------------

// The plain text of an HTML fragment.
char* qb_plain_text(const char* html);
// <, >, & and " as HTML entities.
char* qb_escape_html(const char* text);

// ---- web pages -----------------------------------------------------------------------------

// Every request the pages of `profile` (the browser's QML WebEngineProfile)
// make, documents, frames, images, styles, scripts, fetches and WebSockets
// alike, first passes `rule` (the URL as UTF-8; zero refuses it, and it is
// blocked). Loads the web module on first use. Answers non-zero when the
// filter is in place.
int32_t qb_web_profile_filter_requests(QbObject* profile, int32_t (*rule)(const char* url));

// ---- pixmaps (offered) ---------------------------------------------------------------------

QbPixmap* qb_qpixmap_create(void);
QbPixmap* qb_qpixmap_create_qpixmap(const QbPixmap* other);
QbPixmap* qb_qpixmap_create_width_and_height(int32_t width, int32_t height);
void qb_qpixmap_delete(QbPixmap* pixmap);
void qb_qpixmap_load(QbPixmap* pixmap, const char* filePath, const char* format);
bool qb_qpixmap_loadFromData(QbPixmap* pixmap, const unsigned char* data, uint32_t length);
void qb_qpixmap_fill(QbPixmap* pixmap, unsigned char red, unsigned char green, unsigned char blue,
                     unsigned char alpha);
void qb_qpixmap_assign(QbPixmap* target, const QbPixmap* source);
bool qb_qpixmap_isNull(const QbPixmap* pixmap);

// ---- quick views (offered) ------------------------------------------------------------------

QbQuickView* qb_qquickview_create(void);
void qb_qquickview_show(QbQuickView* view);
void qb_qquickview_delete(QbQuickView* view);
char* qb_qquickview_source(const QbQuickView* view);
void qb_qquickview_set_source(QbQuickView* view, const char* fileName);
void qb_qquickview_set_source_url(QbQuickView* view, const QbUrl* url);
// 0 sizes the view to the root object, 1 the root object to the view.
void qb_qquickview_set_resize_mode(QbQuickView* view, int32_t mode);
QbQmlContext* qb_qquickview_rootContext(QbQuickView* view);

// ---- image providers (offered) ----------------------------------------------------------------

QbImageProvider* qb_qquickimageprovider_create(QbPixmapCallback callback);
// Not after the provider was given to an engine, which then owns it.
void qb_qquickimageprovider_delete(QbImageProvider* provider);

#ifdef __cplusplus
}  // extern "C"
#endif
