// Flat functions of pixmaps, quick views and image providers.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QQuickView>
#include <QUrl>

#include "app_handles.h"
#include "handles.h"
#include "qb_image_provider.h"

extern "C" {

// Wraps pixmaps, quick views and image providers in typed handles for C callers. Create calls put
// a new object on the heap, and the matching delete call frees it. Pixmap copy and assignment
// accept a null source, but calls such as load, fill or show use their handle unchecked, so it
// must be valid.
QbPixmap* qb_qpixmap_create(void) { return QB::toHandle(new QPixmap()); }

// QPixmap shares its pixels until one side changes, so a copy is cheap and still independent.
QbPixmap* qb_qpixmap_create_qpixmap(const QbPixmap* other) {
  return QB::toHandle(other == nullptr ? new QPixmap() : new QPixmap(*QB::toQt(other)));
}

// The pixels start out uninitialized, so fill the pixmap before showing it.
QbPixmap* qb_qpixmap_create_width_and_height(int32_t width, int32_t height) {
  return QB::toHandle(new QPixmap(width, height));
}

void qb_qpixmap_delete(QbPixmap* pixmap) { delete QB::toQt(pixmap); }

// A null format lets Qt detect it from the file. A failed load leaves a null pixmap, which
// qb_qpixmap_isNull reports.
void qb_qpixmap_load(QbPixmap* pixmap, const char* filePath, const char* format) {
  static_cast<void>(QB::toQt(pixmap)->load(QB::textOf(filePath), format));
}

bool qb_qpixmap_loadFromData(QbPixmap* pixmap, const unsigned char* data, uint32_t length) {
  if (data == nullptr) return false;
  return QB::toQt(pixmap)->loadFromData(data, length);
}

void qb_qpixmap_fill(QbPixmap* pixmap, unsigned char red, unsigned char green, unsigned char blue,
                     unsigned char alpha) {
  QB::toQt(pixmap)->fill(QColor(red, green, blue, alpha));
}

void qb_qpixmap_assign(QbPixmap* target, const QbPixmap* source) {
  if (target == nullptr) return;
  *QB::toQt(target) = source == nullptr ? QPixmap() : *QB::toQt(source);
}

bool qb_qpixmap_isNull(const QbPixmap* pixmap) { return QB::toQt(pixmap)->isNull(); }

QbQuickView* qb_qquickview_create(void) { return QB::toHandle(new QQuickView()); }

void qb_qquickview_show(QbQuickView* view) { QB::toQt(view)->show(); }

void qb_qquickview_delete(QbQuickView* view) { delete QB::toQt(view); }

char* qb_qquickview_source(const QbQuickView* view) {
  return QB::newText(QB::toQt(view)->source().toString().toUtf8());
}

void qb_qquickview_set_source(QbQuickView* view, const char* fileName) {
  // The name is relative to the executable's folder, not the working directory: "main.qml" beside
  // a program in /opt/app is found from anywhere.
  QB::toQt(view)->setSource(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                QDir::separator() + QB::textOf(fileName)));
}

void qb_qquickview_set_source_url(QbQuickView* view, const QbUrl* url) {
  QB::toQt(view)->setSource(*QB::toQt(url));
}

void qb_qquickview_set_resize_mode(QbQuickView* view, int32_t mode) {
  // The number is cast unchecked: 0 sizes the view to its root object, 1 the root object to the
  // view.
  QB::toQt(view)->setResizeMode(static_cast<QQuickView::ResizeMode>(mode));
}

// The context belongs to the view, so its handle must not be used after the view is deleted.
QbQmlContext* qb_qquickview_rootContext(QbQuickView* view) {
  return QB::toHandle(QB::toQt(view)->rootContext());
}

QbImageProvider* qb_qquickimageprovider_create(QbPixmapCallback callback) {
  return QB::toHandle(new QB::QbImageProvider(callback));
}

// A QML engine takes ownership of a provider added to it, so this is for one that was never added.
void qb_qquickimageprovider_delete(QbImageProvider* provider) { delete QB::toQt(provider); }

}  // extern "C"
