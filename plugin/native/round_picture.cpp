/*
 * Turns a picture address into a decoded image and paints it cut to an ellipse that fills the
 * item. A new source, or growth past the size last decoded for, goes through reload(), where
 * read() opens the bytes and decode() checks and shrinks them. The result stays in picture_, which
 * paint() merely draws, so a repaint costs no decoding.
 */
#include "native/round_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlFile>
#include <algorithm>
#include <cmath>

namespace {

// The caps of a picture from outside: the file, and the pixels it announces.
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
constexpr qint64 kMaxPixels = 64 * 1024 * 1024;

QImage decode(QImageReader& reader, int side) {
  // Only raster pictures: an SVG document would follow the files it names.
  const QByteArray format = reader.format();
  if (format.isEmpty() || format == "svg" || format == "svgz") return {};
  const QSize size = reader.size();
  if (!size.isValid() || static_cast<qint64>(size.width()) * size.height() > kMaxPixels) return {};
  // Just covering the square, never enlarged.
  const double factor = std::min(1.0, std::max(static_cast<double>(side) / size.width(),
                                               static_cast<double>(side) / size.height()));
  // For side 100, a 400 x 200 picture gets factor 0.5 and is read at 200 x 100; the smaller ratio,
  // 0.25, would leave the height uncovered. Rounding up keeps the square covered.
  if (factor < 1.0) {
    reader.setScaledSize(QSize(std::max(1, static_cast<int>(std::ceil(size.width() * factor))),
                               std::max(1, static_cast<int>(std::ceil(size.height() * factor)))));
  }
  return reader.read();
}

}  // namespace

RoundPicture::RoundPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void RoundPicture::setSource(const QUrl& source) {
  if (source_ == source) return;
  source_ = source;
  emit sourceChanged();
  reload();
}

QImage RoundPicture::read(const QUrl& source, int side) {
  if (source.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    const QByteArray encoded = source.toEncoded();
    const int comma = encoded.indexOf(',');
    // Base64 spends four characters on three bytes, so the encoded length can be held to the cap
    // before anything is decoded.
    if (comma < 0 || !encoded.left(comma).toLower().startsWith("data:image/") ||
        !encoded.left(comma).toLower().endsWith(";base64") || comma > 64 ||
        encoded.size() - comma > kMaxBytes * 4 / 3 + 4) {
      return {};
    }
    QByteArray bytes =
        QByteArray::fromBase64(QByteArray::fromPercentEncoding(encoded.mid(comma + 1)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decode(reader, side);
  }
  const QString path = QQmlFile::urlToLocalFileOrQrc(source);
  if (path.isEmpty()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) return {};
  QImageReader reader(&file);
  return decode(reader, side);
}

void RoundPicture::reload() {
  const bool wasReady = ready();
  const int side = static_cast<int>(std::ceil(std::max(width(), height()) * 2));
  // Recorded even when reading fails, so a bad source is not read again on each resize, only on
  // growth. An item without a size records 0, and its first real size then triggers the decoding.
  decodedFor_ = side;
  picture_ = source_.isEmpty() || side <= 0 ? QImage() : read(source_, side);
  if (wasReady != ready()) emit readyChanged();
  update();
}

void RoundPicture::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
  // Decoded again only when it grows past what it was decoded for.
  if (std::ceil(std::max(newGeometry.width(), newGeometry.height()) * 2) > decodedFor_) reload();
}

void RoundPicture::paint(QPainter* painter) {
  if (picture_.isNull() || width() <= 0 || height() <= 0) return;
  const QRectF disc(0, 0, width(), height());
  // Cropped to fill the disc, as the masked image is.
  const QSizeF shown = QSizeF(picture_.size()).scaled(disc.size(), Qt::KeepAspectRatioByExpanding);
  // A 200 x 100 picture on a 40 x 40 item is shown at 80 x 40 from x = -20, so its middle half is
  // visible.
  const QRectF target((disc.width() - shown.width()) / 2, (disc.height() - shown.height()) / 2,
                      shown.width(), shown.height());
  QPainterPath clip;
  clip.addEllipse(disc);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setClipPath(clip);
  painter->drawImage(target, picture_);
}
