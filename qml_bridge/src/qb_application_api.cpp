// Flat functions of the GUI application: the settings made before it
// exists, its creation, event loop and translations.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QSignalBlocker>
#include <QSysInfo>
#include <QTranslator>
#include <QVector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app_delegate.h"
#include "app_handles.h"
#include "cursor_blink_rest.h"
#include "handles.h"
#include "message_output.h"
#include "qml_load_failure.h"
#include "scene_graph_backend.h"
#include "trust_store.h"
#include "web_engine_setup.h"
#include "whole_frames.h"

namespace {

// The application's arguments live as long as the process (Qt keeps
// references to them); they are built once.
int& applicationArgc() {
  static int argc = 1;
  return argc;
}

char** applicationArgv() {
  static char** argv = [] {
    const QByteArray name = QStringLiteral("Velkor").toLocal8Bit();
    auto** list = new char*[2];
    list[0] = new char[static_cast<std::size_t>(name.size()) + 1];
    std::memcpy(list[0], name.constData(), static_cast<std::size_t>(name.size()) + 1);
    list[1] = nullptr;
    return list;
  }();
  return argv;
}

// The one application-wide translator; it lives until the process ends.
QTranslator& applicationTranslator() {
  static auto* translator = new QTranslator();
  return *translator;
}

}  // namespace

extern "C" {

void qb_qguiapplication_enable_hdpi(const char* scaleFilePath) {
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QFile file(QB::textOf(scaleFilePath));
  if (file.open(QIODevice::ReadOnly)) {
    // Exactly the file's bytes: the user's own scale text, not parsed.
    qputenv("QT_SCALE_FACTOR", file.readAll());
  }
}

void qb_qguiapplication_try_enable_threaded_renderer(void) {
  if (QSysInfo::kernelType() != QLatin1String("darwin")) {
    qputenv("QSG_RENDER_LOOP", "threaded");
  }
}

void qb_qguiapplication_initialize_opengl(void) {
  // Nothing shares a context where nothing draws with OpenGL.
  if (QB::chooseSoftwareRendererForDisplay()) return;
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
}

void qb_add_self_signed_certificate(const char* pem) {
  QB::loadTrustStore(QByteArray(pem == nullptr ? "" : pem));
}

void qb_add_self_signed_certificate_from(char* (*produce)(void* context),
                                         void (*release)(void* context), void* context) {
  // Released with the last copy of the job, run or dropped.
  const std::shared_ptr<void> held(context, [release](void* c) {
    if (release != nullptr) release(c);
  });
  QB::loadTrustStore([produce, held] {
    if (produce == nullptr) return QByteArray();
    char* pem = produce(held.get());
    const QByteArray text(pem == nullptr ? "" : pem);
    std::free(pem);
    return text;
  });
}

void qb_qguiapplication_create(void) {
  int& argc = applicationArgc();
  char** argv = applicationArgv();
  qputenv("QV4_JS_MAX_STACK_SIZE", "10485760");
  qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
  // Before the application, so that Qt's own start-up messages pass too.
  qInstallMessageHandler(&QB::myMessageOutput);
  if (QCoreApplication::instance() != nullptr) {
    QB::bridgeWarning(QStringLiteral("qb_qguiapplication_create: an application already exists"));
    return;
  }
  QB::initialiseWebEngine();
  new QGuiApplication(argc, argv);
  QB::chooseSceneGraphBackend();
  QB::WholeFrames::install();
  QB::app_delegate::install();
  QB::CursorBlinkRest::install();
  qRegisterMetaType<QVector<int>>();
}

int32_t qb_qguiapplication_exec(void) {
  if (QCoreApplication::instance() == nullptr) {
    QB::bridgeWarning(QStringLiteral("qb_qguiapplication_exec: no application"));
    return 1;
  }
  if (QB::qmlLoadFailed()) {
    // Seen before the loop ran: end it as soon as it runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  }
  int code = QCoreApplication::exec();
  if (code == 0 && QB::qmlLoadFailed()) code = 1;
  return code;
}

void qb_qguiapplication_quit(void) {
  if (QCoreApplication::instance() == nullptr) return;
  QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

void qb_qguiapplication_delete(void) {
  // The trust store's thread must not outlive the application; a build
  // that never started is not started now.
  QB::finishTrustStore();
  delete QCoreApplication::instance();
}

void qb_qguiapplication_icon(const char* imagePath) {
  QGuiApplication::setWindowIcon(QIcon(QB::textOf(imagePath)));
}

char* qb_qguiapplication_application_dir_path(void) {
  return QB::newText(QCoreApplication::applicationDirPath().toUtf8());
}

void qb_qguiapplication_installEventFilter(QbObject* filter) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || filter == nullptr) return;
  application->installEventFilter(QB::toQt(filter));
}

void qb_qguiapplication_process_events(int32_t flags) {
  QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags(flags));
}

void qb_qguiapplication_process_events_timed(int32_t flags, int32_t maxTimeMs) {
  QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags(flags), maxTimeMs);
}

void qb_qguiapplication_load_translation(QbQmlApplicationEngine* engine, const char* path,
                                         bool retranslate) {
  QTranslator& translator = applicationTranslator();
  if (!translator.isEmpty()) QCoreApplication::removeTranslator(&translator);
  if (translator.load(QB::textOf(path))) {
    const bool installed = QCoreApplication::installTranslator(&translator);
    if (installed && engine != nullptr) {
      QQmlApplicationEngine* screens = QB::toQt(engine);
      // Dates in words (a weekday, a month) follow the catalogue's language:
      // the screens read it as Qt.uiLanguage. Qt retranslates the screens
      // when it changes, which only a caller asking for it may have; else
      // they change language at the next start.
      const QString language = translator.language();
      if (!retranslate) {
        const QSignalBlocker quiet(screens);
        screens->setUiLanguage(language);
      } else if (screens->uiLanguage() != language) {
        screens->setUiLanguage(language);
      } else {
        screens->retranslate();
      }
    }
  } else {
    std::printf("Failed to load translation file %s\n", path == nullptr ? "" : path);
    std::fflush(stdout);
  }
}

}  // extern "C"
