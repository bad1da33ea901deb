#include "velkor_web.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngine/QQuickWebEngineProfile>

namespace {

// Runs on the GUI thread for every request of the profile's pages, before
// it leaves.
class RequestFilter final : public QWebEngineUrlRequestInterceptor {
 public:
  RequestFilter(VelkorWebRequestRule rule, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), rule_(rule) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QByteArray url = info.requestUrl().toEncoded();
    if (rule_(url.constData()) == 0) info.block(true);
  }

 private:
  VelkorWebRequestRule rule_;
};

}  // namespace

extern "C" int32_t velkor_web_filter_requests(void* profile, VelkorWebRequestRule rule) {
  auto* quick = qobject_cast<QQuickWebEngineProfile*>(static_cast<QObject*>(profile));
  if (quick == nullptr || rule == nullptr) return 0;
  // Owned by the profile, which outlives every page that uses it.
  quick->setUrlRequestInterceptor(new RequestFilter(rule, quick));
  return 1;
}
