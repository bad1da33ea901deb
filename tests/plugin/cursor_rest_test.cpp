// The kit's text cursor blinks only while the app lets cursors blink: at a
// flash time of zero (the app's rest after a quiet spell) it stays lit.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStyleHints>
#include <QTest>
#include <memory>

namespace {

QString fromEnvironment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

TEST(CursorRestTest, TheKitsCursorRestsLitWhileTheFlashTimeIsZero) {
  // The scene graph backend has to be chosen before the first window exists; software rendering
  // lets the window be exposed without a GPU.
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
  auto* hints = QGuiApplication::styleHints();
  const int blink = hints->cursorFlashTime();
  // A platform that already rests its cursor has nothing to switch off, so the test stops before
  // it loads the window.
  ASSERT_GT(blink, 0);
  QQmlEngine engine;
  engine.addImportPath(fromEnvironment("VELKOR_BUILD_DIR") + QStringLiteral("/bin"));
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport VelkorQ 0.1\n"
      "import VelkorQ.Components 0.1\n"
      "Window { width: 40; height: 30; visible: true\n"
      "  VelkorCursorDelegate { objectName: \"cursor\"; cursorVisible: true } }\n",
      QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWindow*>(root.get())));
  auto* cursor = root->findChild<QQuickItem*>(QStringLiteral("cursor"));
  ASSERT_NE(cursor, nullptr);
  QObject* blinkAnimation = cursor->findChild<QObject*>(QStringLiteral("cursorBlink"));
  ASSERT_NE(blinkAnimation, nullptr);
  EXPECT_TRUE(blinkAnimation->property("running").toBool());

  hints->setCursorFlashTime(0);
  // No event loop turn comes between the change and this check, so the animation has to stop
  // within the hint's own change signal.
  EXPECT_FALSE(blinkAnimation->property("running").toBool());
  // An animation stopped in mid-fade could leave the cursor dim or gone; full opacity shows that
  // it rests lit.
  EXPECT_EQ(cursor->opacity(), 1.0);

  // The style hints belong to the whole application, so the saved time goes back for later tests
  // as well as to see the blinking resume.
  hints->setCursorFlashTime(blink);
  EXPECT_TRUE(blinkAnimation->property("running").toBool());
}

}  // namespace
