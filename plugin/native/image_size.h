#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

// The size a picture file announces in its header, read without decoding
// it (singleton `ImageSize` of module VelkorQ.Internal): a GIF of a few
// bytes may announce a canvas of millions of pixels, which every frame
// played would hold. Local files and the resource tree only. Any thread.
class ImageSize : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The announced size; an invalid one when unreadable.
  static QSize of(const QUrl& url);
  Q_INVOKABLE QSize announced(const QUrl& url) const { return of(url); }
};
