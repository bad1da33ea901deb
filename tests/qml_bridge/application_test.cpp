// How the GUI application is made: the settings made before it exists, its
// environment, its message handler and its release. Each test runs in a
// child process that starts without an application.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageLogger>
#include <QMetaType>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVector>
#include <string>

#include "process_helpers.h"
#include "qml_bridge/logic.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

void creationSetsTheEnvironmentAndRoutesQtMessagesAsLinesChild() {
  qputenv("QV4_JS_MAX_STACK_SIZE", "1");  // an inherited value is overwritten
  qml::QGuiApplication app;
  childCheck(QCoreApplication::instance() != nullptr, "no application");
  childCheck(qgetenv("QV4_JS_MAX_STACK_SIZE") == "10485760", "QV4_JS_MAX_STACK_SIZE");
  childCheck(qgetenv("QT_QUICK_CONTROLS_HOVER_ENABLED") == "1", "hover");
  childCheck(QCoreApplication::arguments() == QStringList{QStringLiteral("Velkor")}, "arguments");
  childCheck(QMetaType::type("QVector<int>") != QMetaType::UnknownType, "QVector<int>");
  QMessageLogger("view.cpp", 12, "render").warning("probe %d", 7);
  QMessageLogger(nullptr, 0, nullptr).debug("bare");
  childDone();
}

TEST(ApplicationExitTest, CreationSetsTheEnvironmentAndRoutesQtMessagesAsLines) {
  EXPECT_EXIT(creationSetsTheEnvironmentAndRoutesQtMessagesAsLinesChild(),
              testing::ExitedWithCode(0),
              "Warning: probe 7 \\(view.cpp:12, render\\)\nDebug: bare \\(:0, \\)\n");
}

void deletingTheHandleTwiceDeletesTheApplicationOnceChild() {
  qml::QGuiApplication app = qml::newQGuiApplication();
  app.dispose();
  childCheck(QCoreApplication::instance() == nullptr, "first delete");
  childCheck(app.isDeleted(), "marked deleted");
  static int argc = 1;
  static char name[] = "second";
  static char* argv[] = {name, nullptr};
  auto* second = new QGuiApplication(argc, argv);
  app.dispose();
  childCheck(QCoreApplication::instance() == second, "second delete reached the new app");
  childDone();
}

TEST(ApplicationExitTest, DeletingTheHandleTwiceDeletesTheApplicationOnce) {
  EXPECT_EXIT(deletingTheHandleTwiceDeletesTheApplicationOnceChild(), testing::ExitedWithCode(0),
              "");
}

void scaleFileContentBecomesTheScaleFactorUnparsedChild() {
  QTemporaryDir folder;
  struct Case {
    const char* name;
    const char* content;  // null: no file
    bool set;
    QByteArray expected;
  };
  const Case cases[] = {
      {.name = "with-newline", .content = "1.5\n", .set = true, .expected = "1.5\n"},
      {.name = "empty", .content = "", .set = true, .expected = ""},
      {.name = "missing", .content = nullptr, .set = false, .expected = ""},
  };
  for (const Case& c : cases) {
    qunsetenv("QT_SCALE_FACTOR");
    const QString path = folder.filePath(QString::fromLatin1(c.name));
    if (c.content != nullptr) {
      QFile file(path);
      file.open(QIODevice::WriteOnly);
      file.write(c.content);
    }
    qml::enableHDPI(path.toStdString());
    childCheck(qEnvironmentVariableIsSet("QT_SCALE_FACTOR") == c.set, c.name);
    childCheck(qgetenv("QT_SCALE_FACTOR") == c.expected, c.name);
  }
  childCheck(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling), "hdpi attribute");
  childCheck(QGuiApplication::highDpiScaleFactorRoundingPolicy() ==
                 Qt::HighDpiScaleFactorRoundingPolicy::PassThrough,
             "rounding");
  childDone();
}

TEST(ApplicationExitTest, ScaleFileContentBecomesTheScaleFactorUnparsed) {
  EXPECT_EXIT(scaleFileContentBecomesTheScaleFactorUnparsedChild(), testing::ExitedWithCode(0), "");
}

void renderLoopAndOpenGlSharingAreSetBeforeTheApplicationChild() {
  qunsetenv("QSG_RENDER_LOOP");
  qunsetenv("LIBGL_ALWAYS_SOFTWARE");
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display to ask
  qml::tryEnableThreadedRenderer();
  qml::initializeOpenGL();
  childCheck(qgetenv("QSG_RENDER_LOOP") == "threaded", "render loop");  // not macOS
  childCheck(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts), "gl sharing");
  childDone();
}

TEST(ApplicationExitTest, RenderLoopAndOpenGlSharingAreSetBeforeTheApplication) {
  EXPECT_EXIT(renderLoopAndOpenGlSharingAreSetBeforeTheApplicationChild(),
              testing::ExitedWithCode(0), "");
}

// A display whose OpenGL Mesa was told to give in software only: the software
// renderer on the GUI thread, no context to share, and a whole screen scale
// (that renderer draws cleanly only at whole device pixels). A backend the
// user chose is kept, with sharing and the scale as the screen gives it, and
// so is OpenGL where Mesa was told otherwise (the display itself cannot be
// reached here, so it tells nothing).
struct SoftwareOpenGlCase {
  const char* libglAlwaysSoftware;
  const char* quickBackend;  // nullptr: none chosen
  bool software;
};

void softwareOnlyOpenGlDrawsWithTheSoftwareRendererChild(const SoftwareOpenGlCase& c) {
  qputenv("DISPLAY", ":4711");
  qunsetenv("QT_QPA_PLATFORM");
  qunsetenv("QMLSCENE_DEVICE");
  qputenv("LIBGL_ALWAYS_SOFTWARE", c.libglAlwaysSoftware);
  if (c.quickBackend != nullptr) {
    qputenv("QT_QUICK_BACKEND", c.quickBackend);
  } else {
    qunsetenv("QT_QUICK_BACKEND");
  }
  qml::enableHDPI("");
  qml::tryEnableThreadedRenderer();
  qml::initializeOpenGL();
  const bool software = QQuickWindow::sceneGraphBackend() == QLatin1String("software");
  childCheck(software == c.software, "backend");
  childCheck(QGuiApplication::highDpiScaleFactorRoundingPolicy() ==
                 (c.software ? Qt::HighDpiScaleFactorRoundingPolicy::Round
                             : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough),
             "scale rounding");
  childCheck(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) != c.software,
             "gl sharing");
  childCheck(qgetenv("QSG_RENDER_LOOP") == (c.software ? "basic" : "threaded"), "render loop");
  childDone();
}

TEST(ApplicationExitTest, SoftwareOnlyOpenGlDrawsWithTheSoftwareRendererUnlessTheUserChose) {
  const SoftwareOpenGlCase cases[] = {
      {"1", nullptr, true},
      {"Yes", nullptr, true},
      {"1", "openvg", false},
      {"no", nullptr, false},
  };
  for (const SoftwareOpenGlCase& c : cases) {
    EXPECT_EXIT(softwareOnlyOpenGlDrawsWithTheSoftwareRendererChild(c), testing::ExitedWithCode(0),
                "")
        << c.libglAlwaysSoftware << " " << (c.quickBackend ? c.quickBackend : "(none)");
  }
}

}  // namespace
}  // namespace velkor::test
