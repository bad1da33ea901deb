#include "qml_network_access_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>

#include "message_output.h"
#include "trust_store.h"

namespace QB {

QString QMLNetworkAccessFactory::tmpPath;

QNetworkAccessManager* QMLNetworkAccessFactory::create(QObject* parent) {
  awaitTrustStore();
  auto* manager = new QNetworkAccessManager(parent);
  auto* cache = new QNetworkDiskCache(manager);
  bridgeDebug(QStringLiteral("Network Cache Dir: ") + tmpPath);
  cache->setCacheDirectory(tmpPath);
  manager->setCache(cache);
  return manager;
}

}  // namespace QB
