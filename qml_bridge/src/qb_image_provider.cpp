#include "qb_image_provider.h"

#include "app_handles.h"

namespace QB {

QbImageProvider::QbImageProvider(QbPixmapCallback callback)
    : QQuickImageProvider(QQuickImageProvider::Pixmap, QQmlImageProviderBase::Flags()),
      callback_(callback) {}

QPixmap QbImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) {
  QPixmap pixmap;
  if (callback_ == nullptr) return pixmap;
  int32_t width = size == nullptr ? 0 : size->width();
  int32_t height = size == nullptr ? 0 : size->height();
  const QByteArray latin1 = id.toLatin1();
  callback_(latin1.constData(), &width, &height, requestedSize.width(), requestedSize.height(),
            toHandle(&pixmap));
  if (size != nullptr) *size = QSize(width, height);
  return pixmap;
}

}  // namespace QB
