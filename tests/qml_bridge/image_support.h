/*
 * Encodes a single-colour image into bytes without touching the disk, and lists the files directly
 * inside a folder in name order.
 */
#pragma once

// Image bytes and folder listings for the image tests.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QStringList>

namespace velkor::test {

// A format Qt cannot write leaves the returned array empty.
inline QByteArray encodedImage(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 90));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

inline QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace velkor::test
