// The gallery of libVelkorQ's controls (Gallery.qml beside this file),
// rendered in each palette to a picture in the build folder. Any QML warning
// while it loads, switches palette or renders is a failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSharedPointer>
#include <QStringList>
#include <QTest>

namespace {

QMutex messagesLock;
QStringList messages;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  QMutexLocker lock(&messagesLock);
  messages << text;
}

QString fromEnvironment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// Whether an image under `root` still loads or a finite animation still runs
// (the endless ones, cursors and spinners, never end).
bool stillMoving(const QObject* root) {
  constexpr int kImageLoading = 2;  // QQuickImageBase::Loading
  for (const QObject* item : root->findChildren<QObject*>()) {
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kImageLoading)
      return true;
    if (item->inherits("QQuickAbstractAnimation") && item->property("running").toBool() &&
        item->property("loops").toInt() == 1)
      return true;
  }
  return false;
}

TEST(GalleryTest, EveryControlRendersInBothPalettesWithoutAWarning) {
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(collect);

  {
    QQuickView view;
    view.engine()->addImportPath(fromEnvironment("VELKOR_BUILD_DIR") + QStringLiteral("/bin"));
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(fromEnvironment("VELKOR_SOURCE_DIR") +
                                       QStringLiteral("/tests/plugin/Gallery.qml")));
    if (view.status() != QQuickView::Ready) {
      qInstallMessageHandler(previous);
      QStringList errors;
      for (const QQmlError& error : view.errors()) errors << error.toString();
      FAIL() << errors.join(QLatin1Char('\n')).toStdString();
    }
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QString folder = fromEnvironment("VELKOR_BUILD_DIR") + QStringLiteral("/tests/gallery");
    QDir().mkpath(folder);
    for (const bool dark : {false, true}) {
      QMetaObject::invokeMethod(view.rootObject(), "usePalette", Q_ARG(QVariant, dark));
      // Images load and animations settle before the picture is taken.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !stillMoving(view.rootObject()); }, 10000));
      const QSharedPointer<QQuickItemGrabResult> grab = view.rootObject()->grabToImage();
      ASSERT_FALSE(grab.isNull());
      bool ready = false;
      QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
      ASSERT_TRUE(QTest::qWaitFor([&ready] { return ready; }, 10000));
      const QImage picture = grab->image();
      ASSERT_FALSE(picture.isNull());
      EXPECT_GT(picture.height(), 1000);
      const QString file = folder + (dark ? QStringLiteral("/gallery-dark.png")
                                          : QStringLiteral("/gallery-light.png"));
      EXPECT_TRUE(picture.save(file)) << file.toStdString();
    }
  }

  qInstallMessageHandler(previous);
  QMutexLocker lock(&messagesLock);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
