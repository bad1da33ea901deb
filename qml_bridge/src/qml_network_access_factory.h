#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QNetworkAccessManager;
class QObject;

namespace QB {

// Gives the QML engine network access managers that keep a disk cache in
// one folder (Qt's default size limit) and reach over http(s) only the
// allowed origins (network_origins.h); besides they read only qrc: and
// data:image/… addresses, a raster one only when its bytes are a picture
// within the caps. A refused request fails at once and its host is logged
// once. The folder is class-wide: the latest factory made
// sets it, before any engine uses a factory.
class QMLNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
 public:
  // Qt may call this from the engine's threads; it only reads tmpPath.
  QNetworkAccessManager* create(QObject* parent) override;

  static QString tmpPath;
};

}  // namespace QB
