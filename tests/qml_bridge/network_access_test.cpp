// The screens' QML engine reaches over http(s) only the loopback origins the
// app allowed (the backend's image server, the project's own services) and
// besides reads only qrc: and data:image addresses: a peer's image address
// elsewhere or of another scheme is refused without a connection and its
// host logged once; a local address of a named pipe or device is dropped
// rather than waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <future>
#include <memory>

#include "image_support.h"
#include "local_file_guard.h"
#include "local_http_server.h"
#include "network_origins.h"
#include "qml_bridge/logic/q_network_access_manager_factory.h"
#include "qml_fixture.h"
#include "qml_network_access_factory.h"
#include "support/hostile_pictures.h"
#include "trust_store.h"

namespace velkor::test {
namespace {

// Encodes in memory, so the same bytes can be served over HTTP or put in a data: address. The fill
// is needed because a new QImage holds uninitialised pixels.
QByteArray png() {
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class NetworkAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    // The allowed origins outlive a fixture, so they are cleared before and after each test;
    // otherwise an origin one test allowed would still be open in the next.
    QB::forgetAllowedOrigins();
    QB::QMLNetworkAccessFactory::tmpPath = cache.path();
    harness.engine.setNetworkAccessManagerFactory(&factory);
    // The factory covers what goes through the network manager. Qt Quick reads local files
    // directly, so those addresses are judged by this interceptor instead.
    harness.engine.setUrlInterceptor(QB::localFileGuard());
  }
  void TearDown() override { QB::forgetAllowedOrigins(); }

  // Declared first and so destroyed last: the directory is removed only after the engine and the
  // factory are gone.
  QTemporaryDir cache;
  QB::QMLNetworkAccessFactory factory;  // outlives the harness's engine
  QmlHarness harness;
};

TEST_F(NetworkAccess, OnlyLoopbackOriginsAreTaken) {
  struct Case {
    const char* url;
    bool taken;
  };
  const Case cases[] = {{"http://127.0.0.1:8080/", true}, {"https://localhost:4443/images", true},
                        {"http://[::1]:9000/", true},     {"https://images.example/", false},
                        {"http://10.0.0.1:8080/", false}, {"file:///tmp/", false},
                        {"ftp://127.0.0.1/", false},      {"", false}};
  for (const auto& c : cases) EXPECT_EQ(qml::allowLoopbackNetworkOrigin(c.url), c.taken) << c.url;
}

TEST_F(NetworkAccess, ImagesComeOnlyFromAllowedOriginsAndARefusedHostIsLoggedOnce) {
  LocalHttpServer allowed;
  LocalHttpServer other;
  ASSERT_TRUE(allowed.listening() && other.listening());
  // Both servers offer the same good picture, so the second image can fail only because its origin
  // was not allowed. An allowed origin must not open another port of the same machine.
  allowed.route("/x.png", {200, png(), false});
  other.route("/x.png", {200, png(), false});
  ASSERT_TRUE(qml::allowLoopbackNetworkOrigin(allowed.url("/").toStdString()));

  // Has to exist before the QML is created, since loading starts with the Image elements.
  LogCapture logs;
  const QByteArray qml =
      "import QtQuick 2.15\nItem {\n"
      "  property alias allowed: a\n  property alias other: b\n"
      "  property alias far: c\n  property alias farAgain: d\n"
      "  Image { id: a; source: '" +
      allowed.url("/x.png").toUtf8() +
      "' }\n"
      "  Image { id: b; source: '" +
      other.url("/x.png").toUtf8() +
      "' }\n"
      "  Image { id: c; source: 'https://refused-host.invalid/x.png' }\n"
      "  Image { id: d; source: 'http://refused-host.invalid/y.png' }\n"
      "}\n";
  QObject* root = harness.create(qml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  // Reads an Image through the root's alias of that name; its status enum arrives as an int.
  const auto status = [root](const char* name) {
    return root->property(name).value<QObject*>()->property("status").toInt();
  };
  constexpr int kReady = 1;
  constexpr int kError = 3;
  // All four must settle before the request counts and the log are read, or a zero could merely
  // mean that nothing has been tried yet.
  ASSERT_TRUE(waitUntil([&] {
    return status("allowed") == kReady && status("other") == kError && status("far") == kError &&
           status("farAgain") == kError;
  }));
  EXPECT_EQ(allowed.requestsFor("/x.png"), 1);
  // The error status alone would also follow from a failed reply; the zero count shows that no
  // request reached the server.
  EXPECT_EQ(other.requestsFor("/x.png"), 0);

  // Images c and d differ in scheme and path but share one host, so two refusals give one line.
  // The host is part of the match because the second server's refusal is logged under its own
  // host.
  EXPECT_EQ(logs.count("refused a network request of the screens: not a host they may reach",
                       "host=refused-host.invalid"),
            1);
}

TEST_F(NetworkAccess, NoOtherSchemeConnectsAndNoLocalPipeOrDeviceIsWaitedOn) {
  QTcpServer listener;
  // No port is given, so the system picks a free one; the addresses below are built from it.
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  int connections = 0;
  QObject::connect(&listener, &QTcpServer::newConnection, [&] {
    // One signal may stand for several waiting connections, so the queue is drained until it
    // answers null and each one is counted.
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
      ++connections;
      socket->deleteLater();
    }
  });
  QTemporaryDir files;
  const QString fifo = files.filePath(QStringLiteral("pipe.png"));
  // Opening a FIFO for reading blocks until a writer appears, and none does here. Its name ends in
  // .png, so only the kind of file can give it away.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString port = QString::number(listener.serverPort());
  const QString dataImage =
      QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png().toBase64());
  struct Case {
    QString source;
    bool shown;
  };
  // The refused network addresses all carry the listener's port, so an attempt over any of those
  // schemes would be counted. The text/plain case holds valid PNG bytes and differs from the last
  // case only in its media type. That last case must load, which shows that images work at all in
  // this setup.
  const Case cases[] = {
      {QStringLiteral("ftp://127.0.0.1:%1/x.png").arg(port), false},
      {QStringLiteral("ftp://127.0.0.1:%1/y.png").arg(port), false},
      {QStringLiteral("http://127.0.0.1:%1/x.png").arg(port), false},
      {QStringLiteral("https://localhost:%1/x.png").arg(port), false},
      {QStringLiteral("ftp://localhost:%1/x.png").arg(port), false},
      {QStringLiteral("gopher://127.0.0.1:%1/x.png").arg(port), false},
      {QStringLiteral("ws://127.0.0.1:%1/x.png").arg(port), false},
      {QStringLiteral("sftp://127.0.0.1:%1/x.png").arg(port), false},
      {QStringLiteral("data:text/plain;base64,") + QString::fromLatin1(png().toBase64()), false},
      {QUrl::fromLocalFile(fifo).toString(), false},
      {QStringLiteral("file:///dev/zero"), false},
      {QStringLiteral("file:///dev/urandom"), false},
      {dataImage, true},
  };
  // A folder still passes: dialogs start in one.
  const QUrl folder = QUrl::fromLocalFile(files.path());
  EXPECT_EQ(QB::localFileGuard()->intercept(folder, QQmlAbstractUrlInterceptor::UrlString), folder);
  LogCapture logs;
  QByteArray qml = "import QtQuick 2.15\nItem {\n  property var images: [";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    qml += (i ? ", " : "") + ("i" + QByteArray::number(int(i)));
  qml += "]\n  property var sources: []\n";
  // Until sources is filled, parent.sources[i] is undefined and the fallback gives an empty
  // source, which leaves the Image in the Null state.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    qml += "  Image { id: i" + QByteArray::number(int(i)) + "; source: parent.sources[" +
           QByteArray::number(int(i)) + "] || '' }\n";
  qml += "}\n";
  QObject* root = harness.create(qml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  QVariantList sources;
  for (const auto& c : cases) sources.push_back(c.source);
  // Bound, as a screen binds a peer's address.
  root->setProperty("sources", sources);
  const QVariantList images = root->property("images").toList();
  ASSERT_EQ(images.size(), static_cast<int>(std::size(cases)));
  const auto status = [&](std::size_t i) {
    return images[static_cast<int>(i)].value<QObject*>()->property("status").toInt();
  };
  // A refused source may end as Error or as Null, the state of an Image with an empty source; both
  // count as not shown. Loading, which is 2, counts as neither and keeps the wait going.
  constexpr int kNull = 0;
  constexpr int kReady = 1;
  constexpr int kError = 3;
  ASSERT_TRUE(waitUntil([&] {
    for (std::size_t i = 0; i < std::size(cases); ++i)
      if (status(i) != (cases[i].shown ? kReady : kError) &&
          !(!cases[i].shown && status(i) == kNull))
        return false;
    return true;
  })) << "an image is still loading";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(status(i) == kReady, cases[i].shown) << cases[i].source.left(60).toStdString();
  // Connections are counted in a slot, so pending socket events are delivered before the count is
  // read.
  QCoreApplication::processEvents();
  EXPECT_EQ(connections, 0);
  // Once for the host, whatever the scheme (127.0.0.1 was refused before).
  EXPECT_EQ(logs.count("refused a network request of the screens", "host=localhost"), 1);
  // The FIFO and the two devices are three refusals, but only one line is expected for them.
  EXPECT_EQ(logs.count("refused a local address of the screens"), 1);
}

// A raster data image is drawn only when its bytes are a picture within the
// caps, whatever its address names it: an SVG document named PNG (whose
// reader would wait on the FIFO it names) and a 20,000 x 20,000 PNG of
// 1.17 MB are refused without being decoded, as is a picture so thin that
// fitting it to a box would decode it larger than the caps. The app's own
// SVG icons still draw. One line is logged.
TEST_F(NetworkAccess, ADataImageIsDrawnOnlyWhenItsBytesAreAPictureWithinTheCaps) {
  QTemporaryDir files;
  const QString fifo = files.filePath(QStringLiteral("never.fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const std::string svg = svgNaming(fifo.toStdString());
  // The type and the bytes are passed separately, so a case can label its contents wrongly.
  const auto uri = [](const char* type, const QByteArray& bytes) {
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(type)) +
           QString::fromLatin1(bytes.toBase64());
  };
  // Passes the size explicitly, because PNG data contains zero bytes at which a plain C string
  // would end.
  const auto raw = [](const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
  };
  struct Case {
    const char* what;
    QString source;
    bool shown;
  };
  // The first three cases and the mislabelled SVGs show that the bytes decide, not the label. The
  // large PNG would need 400 million pixels, or 1.6 GB at four bytes each, if it were decoded.
  const Case cases[] = {
      {"a PNG", uri("image/png", png()), true},
      {"a JPEG", uri("image/jpeg", encodedImage(8, 6, "JPEG")), true},
      {"a PNG named JPEG", uri("image/jpeg", png()), true},
      {"the app's tinted icon",
       QStringLiteral("data:image/svg+xml;utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' "
                      "width='8' height='8'%3E%3Crect width='8' height='8'/%3E%3C/svg%3E"),
       true},
      {"an SVG named PNG", uri("image/png", raw(svg)), false},
      {"an SVG named JPEG", uri("image/jpeg", raw(svgNaming("/proc/self/fd/0"))), false},
      {"a PNG of 20,000 x 20,000", uri("image/png", raw(blackPng(20000, 20000))), false},
      {"a PNG of one row", uri("image/png", encodedImage(1000, 1, "PNG")), false},
      {"no picture", uri("image/png", "hello"), false},
  };
  LogCapture logs;
  QByteArray qml = "import QtQuick 2.15\nItem {\n  property var images: [";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    qml += (i ? ", " : "") + ("i" + QByteArray::number(int(i)));
  qml += "]\n  property var sources: []\n";
  // The 64 x 64 sourceSize with PreserveAspectFit asks for a fitted decode, which the one-row
  // picture of 1000 x 1 needs to be a meaningful case.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    qml += "  Image { id: i" + QByteArray::number(int(i)) +
           "; sourceSize: Qt.size(64, 64); fillMode: Image.PreserveAspectFit; source: "
           "parent.sources[" +
           QByteArray::number(int(i)) + "] || '' }\n";
  qml += "}\n";
  QObject* root = harness.create(qml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  QVariantList sources;
  for (const auto& c : cases) sources.push_back(c.source);
  root->setProperty("sources", sources);
  const QVariantList images = root->property("images").toList();
  const auto status = [&](std::size_t i) {
    return images[static_cast<int>(i)].value<QObject*>()->property("status").toInt();
  };
  constexpr int kReady = 1;
  constexpr int kError = 3;
  // Stricter than the wait in the test before: Null is not accepted, so a refused data image has
  // to end as Error.
  ASSERT_TRUE(waitUntil([&] {
    for (std::size_t i = 0; i < std::size(cases); ++i)
      if (status(i) != (cases[i].shown ? kReady : kError)) return false;
    return true;
  })) << "an image is still loading";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(status(i) == kReady, cases[i].shown) << cases[i].what;
  // Five of the nine cases are refused, yet they share one line.
  EXPECT_EQ(logs.count("refused a data image of the screens: not a picture within the caps"), 1);
}

// Only a TLS connection waits for the trust store: a data image (the first
// screen's tinted icons) loads while the store is still being built.
TEST_F(NetworkAccess, ADataImageLoadsWhileTheTrustStoreIsStillBeingBuilt) {
  // The default TLS configuration belongs to the whole process, so its certificates are kept here
  // and put back at the end.
  const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
  std::promise<void> gate;
  // A shared_future can be copied into the loader's closure; a plain future can only be moved.
  std::shared_future<void> open = gate.get_future().share();
  // The loader stays blocked until the gate opens, which holds the store in its unfinished state
  // for as long as the test needs.
  QB::loadTrustStore([open] {
    open.wait();
    return QByteArray();
  });
  QB::startTrustStore();
  QObject* image = harness.create("import QtQuick 2.15\nImage { source: 'data:image/png;base64," +
                                  png().toBase64() + "' }\n");
  ASSERT_NE(image, nullptr) << harness.lastErrors.toStdString();
  // The result is kept rather than asserted at once, so that a failed load still opens the gate
  // and lets the store finish.
  const bool loaded = waitUntil([&] { return image->property("status").toInt() == 1; });
  gate.set_value();
  // Must come after the gate is opened: waiting first would block on a loader that is itself
  // waiting for this thread.
  QB::awaitTrustStore();
  EXPECT_TRUE(loaded) << "the data image waited for the trust store";
  QSslConfiguration restored = QSslConfiguration::defaultConfiguration();
  restored.setCaCertificates(before);
  QSslConfiguration::setDefaultConfiguration(restored);
}

}  // namespace
}  // namespace velkor::test
