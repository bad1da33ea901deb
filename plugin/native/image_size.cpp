#include "native/image_size.h"

#include <QFile>
#include <QImageReader>
#include <QQmlFile>

namespace {

// The canvas a GIF's logical screen announces, which every frame is drawn
// on; Qt's reader reports the first image's size for some files instead.
QSize gifCanvas(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(10);
  if (head.size() < 10 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a"))) return {};
  const auto twoBytes = [&head](int at) {
    return static_cast<unsigned char>(head[at]) | (static_cast<unsigned char>(head[at + 1]) << 8);
  };
  return {twoBytes(6), twoBytes(8)};
}

}  // namespace

QSize ImageSize::of(const QUrl& url) {
  const QString path = QQmlFile::urlToLocalFileOrQrc(url);
  if (path.isEmpty()) return {};
  const QSize read = QImageReader(path).size();
  const QSize canvas = gifCanvas(path);
  return canvas.isValid() ? read.expandedTo(canvas) : read;
}
