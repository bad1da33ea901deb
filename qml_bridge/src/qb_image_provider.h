#pragma once

#include <QQuickImageProvider>

#include "qml_bridge/qb.h"

namespace QB {

// A pixmap image provider whose pixmaps the logic draws through one callback.
// Owned by the engine it is given to (or deleted through the flat interface
// before that).
class QbImageProvider : public QQuickImageProvider {
 public:
  explicit QbImageProvider(QbPixmapCallback callback);

  QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QbPixmapCallback callback_;
};

}  // namespace QB
