// Flat text-to-text URL helpers.
#include <QUrl>

#include "app_handles.h"
#include "handles.h"

namespace {

// Takes URLs and paths as C strings, runs them through QUrl and answers with UTF-8 text made by
// newText, keeping no state between calls. Host lookup, rewriting and the local file conversion
// parse tolerantly, while the origin is parsed strictly and comes out empty for input it does not
// accept.
QUrl tolerant(const char* text) { return QUrl(QB::textOf(text), QUrl::TolerantMode); }

char* answer(const QString& text) { return QB::newText(text.toUtf8()); }

}  // namespace

extern "C" {

char* qb_qurl_fromUserInput(const char* text) {
  return answer(QUrl::fromUserInput(QB::textOf(text)).toString());
}

char* qb_qurl_host(const char* url) { return answer(tolerant(url).host(QUrl::FullyDecoded)); }

char* qb_qurl_origin(const char* url) {
  const QUrl parsed(QB::textOf(url), QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  const int defaultPort = scheme == QLatin1String("https")  ? 443
                          : scheme == QLatin1String("http") ? 80
                                                            : -1;
  QString host = parsed.host(QUrl::FullyEncoded).toLower();
  if (!parsed.isValid() || defaultPort < 0 || host.isEmpty()) return answer({});
  // QUrl gives an IPv6 host without its brackets, and they must be back before a port follows: ::1
  // with port 8080 ends as [::1]:8080.
  if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');
  QString origin = scheme + QLatin1String("://") + host;
  const int port = parsed.port(defaultPort);
  // An https URL that spells out port 443 thus has the same origin as one without a port, while
  // 8443 is kept.
  if (port != defaultPort) origin += QLatin1Char(':') + QString::number(port);
  return answer(origin);
}

char* qb_qurl_replaceHostAndAddPath(const char* url, const char* newScheme, const char* newHost,
                                    const char* pathPrefix) {
  QUrl result = tolerant(url);
  // The host is replaced even by empty text, unlike the scheme and prefix below.
  result.setHost(QB::textOf(newHost), QUrl::DecodedMode);
  const QString scheme = QB::textOf(newScheme);
  if (!scheme.isEmpty()) result.setScheme(scheme);
  const QString prefix = QB::textOf(pathPrefix);
  if (!prefix.isEmpty()) {
    // The prefix is joined as it stands, with no slash added: "/proxy" and "/a" give "/proxy/a".
    result.setPath(prefix + result.path(QUrl::FullyDecoded), QUrl::DecodedMode);
  }
  return answer(result.toString());
}

char* qb_to_local_file(const char* url) { return answer(tolerant(url).toLocalFile()); }

char* qb_from_local_file(const char* path) {
  return answer(QUrl::fromLocalFile(QB::textOf(path)).toString());
}

}  // extern "C"
