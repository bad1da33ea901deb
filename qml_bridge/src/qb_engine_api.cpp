// Flat functions of the QML engine, its root context, the URL handle it
// loads from, the network access it uses, resources and styles.
#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkConfiguration>
#include <QNetworkConfigurationManager>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickImageProvider>
#include <QResource>
#include <QUrl>
#include <memory>
#include <vector>

#include "app_handles.h"
#include "desktop/lazy_module.h"
#include "first_frame.h"
#include "handles.h"
#include "local_file_guard.h"
#include "message_output.h"
#include "modules/style/velkor_style.h"
#include "network_origins.h"
#include "qml_bridge/qb_first_frame.h"
#include "qml_load_failure.h"
#include "qml_network_access_factory.h"
#include "trust_store.h"

namespace {

// Loads `url`; a file that creates no object ends the event loop with code
// 1 (and exec answers it). The handler is queued on the application, so a
// failure seen before the loop runs ends it at its start.
void loadOrNoteFailure(QQmlApplicationEngine* engine, const QUrl& url) {
  QObject::connect(
      engine, &QQmlApplicationEngine::objectCreated, QCoreApplication::instance(),
      [](QObject* object, const QUrl& objectUrl) {
        if (object != nullptr) return;
        QB::bridgeWarning(QStringLiteral("Error while loading QML: ") + objectUrl.toString());
        QB::noteQmlLoadFailure();
      },
      Qt::QueuedConnection);
  engine->load(url);
}

// As loadOrNoteFailure; the trust store is built after the first frame.
void loadWithFailureHandler(QQmlApplicationEngine* engine, const QUrl& url) {
  loadOrNoteFailure(engine, url);
  // The certificates are read once the first screen is up.
  QB::afterFirstFrame(*engine, &QB::startTrustStore);
}

QUrl besideExecutable(const char* fileName) {
  return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QDir::separator() +
                             QB::textOf(fileName));
}

}  // namespace

namespace {

Velkor::LazyModule& styleModule() {
  static Velkor::LazyModule module("libvelkor_style.so");
  return module;
}

}  // namespace

extern "C" {

QbQmlApplicationEngine* qb_qqmlapplicationengine_create(void) {
  auto* engine = new QQmlApplicationEngine();
  engine->setUrlInterceptor(QB::localFileGuard());
  return QB::toHandle(engine);
}

void qb_qqmlapplicationengine_load_url(QbQmlApplicationEngine* engine, const QbUrl* url) {
  loadWithFailureHandler(QB::toQt(engine), *QB::toQt(url));
}

void qb_qqmlapplicationengine_load_url_with_first_root(QbQmlApplicationEngine* engine,
                                                       const QbUrl* url, const char* property) {
  QQmlApplicationEngine* qt = QB::toQt(engine);
  const QList<QObject*> roots = qt->rootObjects();
  QObject* first = roots.isEmpty() ? nullptr : roots.first();
  qt->setInitialProperties({{QB::textOf(property), QVariant::fromValue(first)}});
  loadOrNoteFailure(qt, *QB::toQt(url));
  qt->setInitialProperties({});
}

void qb_qqmlapplicationengine_load(QbQmlApplicationEngine* engine, const char* fileName) {
  loadWithFailureHandler(QB::toQt(engine), besideExecutable(fileName));
}

void qb_qqmlapplicationengine_after_first_frame(QbQmlApplicationEngine* engine,
                                                void (*task)(void* context),
                                                void (*release)(void* context), void* context) {
  // Releases the context with the last copy of the task, run or not.
  struct Context {
    Context(void (*releaseFunction)(void*), void* contextValue)
        : release(releaseFunction), value(contextValue) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
      if (release != nullptr) release(value);
    }
    void (*release)(void*);
    void* value;
  };
  auto held = std::make_shared<Context>(release, context);
  auto run = [task, held] {
    if (task != nullptr) task(held->value);
  };
  if (engine == nullptr) {
    run();
    return;
  }
  QB::afterFirstFrame(*QB::toQt(engine), std::move(run));
}

void qb_qqmlapplicationengine_load_data(QbQmlApplicationEngine* engine, const char* qml) {
  QB::toQt(engine)->loadData(QByteArray(qml == nullptr ? "" : qml));
}

void qb_qqmlapplicationengine_add_import_path(QbQmlApplicationEngine* engine, const char* path) {
  QB::toQt(engine)->addImportPath(QB::textOf(path));
}

QbQmlContext* qb_qqmlapplicationengine_context(QbQmlApplicationEngine* engine) {
  return QB::toHandle(QB::toQt(engine)->rootContext());
}

void qb_qqmlcontext_setcontextproperty(QbQmlContext* context, const char* name,
                                       const QbVariant* value) {
  QB::toQt(context)->setContextProperty(QB::textOf(name), QB::variantOf(value));
}

char* qb_qqmlcontext_baseUrl(const QbQmlContext* context) {
  return QB::newText(QB::toQt(context)->baseUrl().toString().toUtf8());
}

void qb_qqmlapplicationengine_addImageProvider(QbQmlApplicationEngine* engine, const char* id,
                                               QbImageProvider* provider) {
  QB::toQt(engine)->addImageProvider(QB::textOf(id), QB::toQt(provider));
}

void qb_qqmlapplicationengine_setNetworkAccessManagerFactory(
    QbQmlApplicationEngine* engine, QbNetworkAccessManagerFactory* factory) {
  QB::toQt(engine)->setNetworkAccessManagerFactory(QB::toQt(factory));
}

QbNetworkAccessManager* qb_qqmlapplicationengine_getNetworkAccessManager(
    QbQmlApplicationEngine* engine) {
  return QB::toHandle(QB::toQt(engine)->networkAccessManager());
}

void qb_qqmlnetworkaccessmanager_clearconnectioncache(QbNetworkAccessManager* manager) {
  QB::toQt(manager)->clearConnectionCache();
}

// Network accessibility and bearer configurations are deprecated in Qt 5.15
// but still offered here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

void qb_qqmlnetworkaccessmanager_setnetworkaccessible(QbNetworkAccessManager* manager,
                                                      int32_t accessible) {
  QB::toQt(manager)->setNetworkAccessible(
      static_cast<QNetworkAccessManager::NetworkAccessibility>(accessible));
}

}  // extern "C"

namespace {

QNetworkConfigurationManager* toQt(QbNetworkConfigurationManager* m) {
  return reinterpret_cast<QNetworkConfigurationManager*>(m);
}
QbNetworkConfigurationManager* toHandle(QNetworkConfigurationManager* m) {
  return reinterpret_cast<QbNetworkConfigurationManager*>(m);
}

}  // namespace

extern "C" {

QbNetworkConfigurationManager* qb_qncm_create(void) {
  auto* manager = new QNetworkConfigurationManager();
  const auto configurations = manager->allConfigurations(QNetworkConfiguration::Active);
  for (const QNetworkConfiguration& configuration : configurations) {
    QB::bridgeDebug(QStringLiteral("Connection type: ") + configuration.bearerTypeName() +
                    QStringLiteral(" - name: ") + configuration.name() +
                    QStringLiteral(" -purpose: ") +
                    QString::number(static_cast<int>(configuration.purpose())));
  }
  return toHandle(manager);
}

void qb_qncm_delete(QbNetworkConfigurationManager* manager) { delete toQt(manager); }

#pragma GCC diagnostic pop

void qb_qqmlapplicationengine_delete(QbQmlApplicationEngine* engine) { delete QB::toQt(engine); }

QbNetworkAccessManagerFactory* qb_qqmlnetworkaccessmanagerfactory_create(const char* cacheFolder) {
  // Engines keep using a factory after the logic dropped its handle, so every
  // factory lives (and stays reachable) until the process ends.
  static auto* factories = new std::vector<QB::QMLNetworkAccessFactory*>();
  QB::QMLNetworkAccessFactory::tmpPath = QB::textOf(cacheFolder);
  factories->push_back(new QB::QMLNetworkAccessFactory());
  return QB::toHandle(factories->back());
}

int32_t qb_network_allow_loopback_origin(const char* url) {
  return QB::allowLoopbackOrigin(QUrl(QB::textOf(url), QUrl::StrictMode)) ? 1 : 0;
}

void qb_qresource_register(const char* path) {
  // A bundle that does not register shows up as a failed QML load.
  static_cast<void>(QResource::registerResource(QB::textOf(path)));
}

QbUrl* qb_qurl_create(const char* text, int32_t parsingMode) {
  return QB::toHandle(
      new QUrl(QB::textOf(text), parsingMode == 1 ? QUrl::StrictMode : QUrl::TolerantMode));
}

void qb_qurl_delete(QbUrl* url) { delete QB::toQt(url); }

char* qb_qurl_to_string(const QbUrl* url) {
  return QB::newText(QB::toQt(url)->toString().toUtf8());
}

bool qb_qurl_isValid(const QbUrl* url) { return QB::toQt(url)->isValid(); }

void qb_qquickstyle_set_style(const char* style) {
  if (auto* set = styleModule().function<decltype(velkor_style_set)>("velkor_style_set")) {
    set(style);
  }
}

void qb_qquickstyle_set_fallback_style(const char* style) {
  if (auto* set = styleModule().function<decltype(velkor_style_set_fallback)>(
          "velkor_style_set_fallback")) {
    set(style);
  }
}

}  // extern "C"
