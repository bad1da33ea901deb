/*
 * Keeps a process-wide set of loopback origins as normalised strings. Adding and asking both build
 * their key with originOf, so they agree on case and default ports, and one mutex guards the set.
 */
#include "network_origins.h"

#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace QB {

namespace {

QMutex& originsMutex() {
  static QMutex mutex;
  return mutex;
}
QSet<QString>& origins() {
  static auto* set = new QSet<QString>();
  return *set;
}

bool isWeb(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString originOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
  return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') +
         QString::number(port);
}

bool isLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  // Only a literal IP address parses; another host name gives a null address and is refused
  // without a DNS lookup.
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

bool allowLoopbackOrigin(const QUrl& url) {
  if (!url.isValid() || !isWeb(url) || !isLoopback(url.host())) return false;
  QMutexLocker lock(&originsMutex());
  origins().insert(originOf(url));
  return true;
}

bool originAllowed(const QUrl& url) {
  if (!isWeb(url)) return false;
  QMutexLocker lock(&originsMutex());
  return origins().contains(originOf(url));
}

void forgetAllowedOrigins() {
  QMutexLocker lock(&originsMutex());
  origins().clear();
}

}  // namespace QB
