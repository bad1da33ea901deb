// Qt Quick Test runner for libVelkorQ's QML singletons and helpers. The
// library's modules resolve under "qrc:/" once a test imports VelkorQ, as in
// the app.
#include <QClipboard>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QtQuickTest>

#include "support/hostile_pictures.h"

#ifdef VELKOR_VIEW_TABLES
#include <cstdio>

#include "fake_view.h"
#endif

// A listener on loopback that only counts who connects: a test puts its
// address into a peer's text and checks that nothing fetched from it.
class PeerTrap : public QObject {
  Q_OBJECT
  Q_PROPERTY(int port READ port CONSTANT)

 public:
  explicit PeerTrap(QObject* parent) : QObject(parent) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        socket->close();
        socket->deleteLater();
      }
    });
  }
  [[nodiscard]] int port() const { return server_.serverPort(); }
  Q_INVOKABLE int connections() const { return connections_; }

 private:
  QTcpServer server_;
  int connections_ = 0;
};

// Pictures a peer may send, as files: small on disk, huge once decoded.
class Pictures : public QObject {
  Q_OBJECT

 public:
  explicit Pictures(QObject* parent) : QObject(parent) {}
  // The file URL of a black PNG of `width` x `height`.
  Q_INVOKABLE QString blackPng(int width, int height) {
    const QString path = dir_.filePath(QStringLiteral("black-%1x%2.png").arg(width).arg(height));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
      const std::string& bytes = velkor::test::blackPng(width, height);
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    return QUrl::fromLocalFile(path).toString();
  }
  // The file URL of a GIF of some forty bytes whose canvas is `width` x
  // `height`, with one pixel drawn.
  Q_INVOKABLE QString canvasGif(int width, int height) {
    const QString path = dir_.filePath(QStringLiteral("canvas-%1x%2.gif").arg(width).arg(height));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
      QByteArray gif("GIF89a");
      const auto twoBytes = [&gif](int v) {
        gif.append(static_cast<char>(v & 0xff)).append(static_cast<char>((v >> 8) & 0xff));
      };
      twoBytes(width);
      twoBytes(height);
      gif.append("\x80\0\0", 3);            // a table of two colours
      gif.append("\0\0\0\xff\xff\xff", 6);  // black and white
      gif.append(',');                      // one image of one pixel
      for (const int v : {0, 0, 1, 1}) twoBytes(v);
      gif.append("\0\x02\x02\x44\x01\0;", 7);  // its pixel, and the end
      file.write(gif);
    }
    return QUrl::fromLocalFile(path).toString();
  }
  // The file URL of a file `name` holding `text` (no picture, whatever its name).
  Q_INVOKABLE QString textFile(const QString& name, const QString& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
    return QUrl::fromLocalFile(path).toString();
  }
  // What the system's clipboard holds, as another program leaves it: a
  // picture, files, or text.
  Q_INVOKABLE void clipPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(image);
  }
  Q_INVOKABLE void clipFiles(const QStringList& urls) {
    auto* data = new QMimeData;
    QList<QUrl> list;
    for (const QString& url : urls) list.append(QUrl(url));
    data->setUrls(list);
    QGuiApplication::clipboard()->setMimeData(data);
  }
  Q_INVOKABLE void clipText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

 private:
  QTemporaryDir dir_;
};

#ifdef VELKOR_I18N_DIR
// The screens in another of the app's languages, for a test that reads
// what they say there: the catalogue the build made, and back.
class Languages : public QObject {
  Q_OBJECT

 public:
  explicit Languages(QQmlEngine* engine) : QObject(engine), engine_(engine) {}
  // "de", or "" for the sources' English; false when there is no catalogue.
  Q_INVOKABLE bool use(const QString& code) {
    QCoreApplication::removeTranslator(&translator_);
    const bool loaded =
        code.isEmpty() || translator_.load(QStringLiteral(VELKOR_I18N_DIR "/qml_") + code);
    if (!code.isEmpty() && loaded) QCoreApplication::installTranslator(&translator_);
    engine_->retranslate();
    return loaded;
  }

 private:
  QQmlEngine* engine_;
  QTranslator translator_;
};
#endif

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/"));
    // The icon table, so a test can ask for every icon it names.
    QFile table(QStringLiteral(VELKOR_ICON_TABLE));
    const QString text =
        table.open(QIODevice::ReadOnly) ? QString::fromUtf8(table.readAll()) : QString();
    engine->rootContext()->setContextProperty(QStringLiteral("iconTableText"), text);
    engine->rootContext()->setContextProperty(QStringLiteral("peerTrap"), new PeerTrap(engine));
    engine->rootContext()->setContextProperty(QStringLiteral("pictures"), new Pictures(engine));
#ifdef VELKOR_I18N_DIR
    engine->rootContext()->setContextProperty(QStringLiteral("languages"), new Languages(engine));
#endif
#ifdef VELKOR_VIEW_TABLES
    // The views' slot tables, for the screens' fake views.
    if (!FakeView::loadTables(QStringLiteral(VELKOR_VIEW_TABLES)))
      qFatal("cannot read the views' tables %s", VELKOR_VIEW_TABLES);
    qmlRegisterType<FakeView>("ScreensTest", 1, 0, "FakeView");
#endif
#ifdef VELKOR_QML_BUNDLES
    // The screens as the program ships them (the scripts made at build time
    // included) and the drivers' bundle, under "qrc:/"; their QML files for
    // the test that compiles each of them.
    QStringList files;
    for (const QString& bundle : QStringLiteral(VELKOR_QML_BUNDLES).split(QLatin1Char('|'))) {
      if (!QResource::registerResource(bundle)) qWarning("cannot register %s", qPrintable(bundle));
    }
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next().mid(1);
      // The kit's own modules and Qt's resources are no screens.
      if (path.startsWith(QLatin1String("/VelkorQ/")) ||
          path.startsWith(QLatin1String("/qt-project.org/")) ||
          path.startsWith(QLatin1String("/QZXing/")) ||
          path.startsWith(QLatin1String("/qtwebchannel/")))
        continue;
      files.append(path);
    }
    files.sort();
    engine->rootContext()->setContextProperty(QStringLiteral("bundledQmlFiles"), files);
#endif
  }
};

#ifdef VELKOR_VIEW_TABLES
// As Qt's main, and a fake view that matches no real view fails the run
// even when every test function passed.
int main(int argc, char** argv) {
  QTEST_SET_MAIN_SOURCE_PATH
  Setup setup;
  int result = quick_test_main_with_setup(argc, argv, "screens_qml", QUICK_TEST_SOURCE_DIR, &setup);
  for (const QString& line : FakeView::mismatches())
    std::fprintf(stderr, "FAIL!  : fake view %s\n", qPrintable(line));
  if (!FakeView::mismatches().isEmpty() && result == 0) result = 1;
  return result;
}
#else
QUICK_TEST_MAIN_WITH_SETUP(velkorq_qml, Setup)
#endif

#include "velkorq_qml_tests.moc"
