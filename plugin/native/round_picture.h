#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

// A picture cut to a disc, drawn with a painter (type `RoundPicture` of
// module VelkorQ.Internal): round where the scene graph has no shaders to
// mask with (the software renderer). It reads local files, the resource
// tree and data:image addresses itself, decoded no larger than twice the
// disc, cropped to fill it; any other address draws nothing (`ready` stays
// false), as does a picture beyond the caps. GUI thread only.
class RoundPicture : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

 public:
  explicit RoundPicture(QQuickItem* parent = nullptr);

  [[nodiscard]] const QUrl& source() const { return source_; }
  void setSource(const QUrl& source);
  [[nodiscard]] bool ready() const { return !picture_.isNull(); }

  // The picture at `source`, decoded to cover a square of `side` pixels at
  // most (the whole picture when smaller); a null image when it cannot be.
  static QImage read(const QUrl& source, int side);

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void readyChanged();

 protected:
  void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void reload();

  QUrl source_;
  QImage picture_;
  int decodedFor_ = 0;
};
