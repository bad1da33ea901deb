// Shrinking images for sending: sizes, sources (JPEG data URL, local file,
// other data URLs and remote URLs through the network) and failures.
#include "image_resizer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <stdexcept>

#include "image_download.h"
#include "image_support.h"
#include "local_http_server.h"
#include "qml_bridge/logic.h"
#include "qml_fixture.h"
#include "qt_message_capture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

class ImageResizer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.listening()); }

  // The folder text the chat service passes: it ends with the separator.
  [[nodiscard]] std::string tmp() const { return (folder.path() + "/out/").toStdString(); }

  QString writeImage(const char* name, int width, int height, const char* format) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(encodedImage(width, height, format));
    return path;
  }

  LocalHttpServer server;
  QTemporaryDir folder;
};

// The saved file: a new JPEG named by a random UUID in the folder.
QSize savedJpegSize(const std::string& path, const std::string& folder) {
  const QFileInfo info(QString::fromStdString(path));
  EXPECT_EQ(info.absolutePath() + "/", QString::fromStdString(folder));
  EXPECT_EQ(info.completeBaseName().size(), 36) << path;
  EXPECT_EQ(info.suffix(), "jpg");
  QImageReader reader(QString::fromStdString(path));
  EXPECT_EQ(reader.format(), "jpeg");
  return reader.size();
}

TEST_F(ImageResizer, ImagesShrinkIntoTheBoxKeepingTheirAspectAndNeverGrow) {
  struct Case {
    int width, height, maxSide;
    QSize expected;
  };
  // The chat service's 4000 by 3000 photo with the side 2000, at a tenth of
  // the size: the same box and the same rounding.
  const Case cases[] = {
      {400, 300, 200, {200, 150}},
      {100, 300, 200, {66, 200}},  // the box is 100 by 200
      {80, 60, 200, {80, 60}},     // fits: same size, still a new file
      {300, 300, 200, {200, 200}},
  };
  for (const Case& c : cases) {
    const QString source = writeImage("source.png", c.width, c.height, "PNG");
    const std::string path = qml::image_resizer(source.toStdString(), c.maxSide, tmp());
    ASSERT_FALSE(path.empty()) << c.width << "x" << c.height;
    EXPECT_EQ(savedJpegSize(path, tmp()), c.expected) << c.width << "x" << c.height;
  }
  EXPECT_EQ(filesIn(QString::fromStdString(tmp())).size(), 4);
}

TEST_F(ImageResizer, EverySourceKindLoads) {
  const QByteArray png = encodedImage(30, 20, "PNG");
  const QByteArray jpeg = encodedImage(30, 20, "JPEG");
  server.route("/remote.png", {200, png, false});
  const std::string sources[] = {
      "data:image/jpeg;base64," + jpeg.toBase64().toStdString(),
      "data:image/png;base64," + png.toBase64().toStdString(),
      server.url("/remote.png").toStdString(),
      writeImage("local.jpg", 30, 20, "JPEG").toStdString(),
  };
  for (const std::string& source : sources) {
    const std::string path = qml::image_resizer(source, 10, tmp());
    ASSERT_FALSE(path.empty()) << source.substr(0, 40);
    EXPECT_EQ(savedJpegSize(path, tmp()), QSize(10, 6)) << source.substr(0, 40);
  }
  EXPECT_EQ(server.requestsFor("/remote.png"), 1);
}

TEST_F(ImageResizer, SourcesThatAreNoImageAnswerEmptyWithAWarning) {
  QtMessageCapture messages;
  server.route("/text", {200, "plain text", false});
  const std::string sources[] = {
      server.url("/text").toStdString(),
      server.url("/missing.png").toStdString(),
      folder.filePath("nothing-here.png").toStdString(),
      "data:image/jpeg;base64,bm90IGFuIGltYWdl",
  };
  for (const std::string& source : sources) {
    EXPECT_EQ(qml::image_resizer(source, 100, tmp()), "") << source;
  }
  EXPECT_TRUE(messages.contains("qb_image_resizer: failed to (down)load image"));
  EXPECT_TRUE(filesIn(QString::fromStdString(tmp())).isEmpty());
}

// A BMP header announcing a picture far beyond the caps, with almost no data.
QByteArray hugeBmpHeader(std::int32_t width, std::int32_t height) {
  QByteArray bytes(54 + 16, '\0');
  const auto put32 = [&](int at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54 + 3 * width * 1);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  bytes[26] = 1;   // planes
  bytes[28] = 24;  // bits per pixel
  return bytes;
}

// Only https and image data URLs are taken; SVG is a document, not a
// picture; a picture announced beyond the caps is not decoded.
TEST_F(ImageResizer, OnlyHttpsAndRasterPicturesWithinTheCapsAreTaken) {
  QtMessageCapture messages;
  const QByteArray svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' "
      "height='40'/></svg>";
  QFile svgFile(folder.filePath("drawing.svg"));
  ASSERT_TRUE(svgFile.open(QIODevice::WriteOnly));
  svgFile.write(svg);
  svgFile.close();
  QFile bomb(folder.filePath("bomb.bmp"));
  ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
  bomb.write(hugeBmpHeader(20000, 20000));
  bomb.close();
  server.route("/plain.png", {200, encodedImage(30, 20, "PNG"), false});
  server.route("/big.png", {200, QByteArray(QB::kMaxImageBytes + 1024, 'x'), false});
  QB::allowLoopbackHttpForTests(false);
  const std::string plainHttp = server.url("/plain.png").toStdString();
  EXPECT_EQ(qml::image_resizer(plainHttp, 10, tmp()), "");
  EXPECT_EQ(server.requestsFor("/plain.png"), 0) << "a plain http address was fetched";
  EXPECT_TRUE(messages.contains("only https addresses are fetched"));
  QB::allowLoopbackHttpForTests(true);

  const std::string refused[] = {
      "data:image/svg+xml;base64," + svg.toBase64().toStdString(),
      "data:text/html;base64," + encodedImage(30, 20, "PNG").toBase64().toStdString(),
      svgFile.fileName().toStdString(),
      bomb.fileName().toStdString(),
      "data:image/bmp;base64," + hugeBmpHeader(20000, 20000).toBase64().toStdString(),
      server.url("/big.png").toStdString(),
      "ftp://127.0.0.1/a.png",
  };
  for (const std::string& source : refused) {
    EXPECT_EQ(qml::image_resizer(source, 10, tmp()), "") << source.substr(0, 60);
  }
  EXPECT_TRUE(filesIn(QString::fromStdString(tmp())).isEmpty());
}

// Waiting for a remote image runs none of the caller's events: a queued call
// that could delete what the caller uses waits until the resizer returned.
TEST_F(ImageResizer, TheCallersEventsDoNotRunWhileItWaits) {
  server.route("/slow.png", {200, {}, true});
  bool ran = false;
  QObject context;
  QMetaObject::invokeMethod(
      &context, [&] { ran = true; }, Qt::QueuedConnection);
  const QString path =
      QB::resizeImage(server.url("/slow.png"), 100, QString::fromStdString(tmp()), 300);
  EXPECT_TRUE(path.isNull());
  EXPECT_FALSE(ran) << "the caller's event loop ran inside the resizer";
  drainEvents();
  EXPECT_TRUE(ran);
}

TEST_F(ImageResizer, ServerThatNeverAnswersEndsTheWaitAtTheTimeLimit) {
  QtMessageCapture messages;
  server.route("/stuck.png", {200, {}, true});
  QElapsedTimer clock;
  clock.start();
  const QString path =
      QB::resizeImage(server.url("/stuck.png"), 100, QString::fromStdString(tmp()), 200);
  EXPECT_TRUE(path.isNull());
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_TRUE(messages.contains("timed out")) << messages.all().toStdString();
  EXPECT_TRUE(messages.contains("qb_image_resizer: failed to (down)load image"));
}

TEST_F(ImageResizer, FailedSaveIsReportedAsFailure) {
  const QString source = writeImage("source.png", 10, 10, "PNG");
  // A file where the folder should be: nothing can be saved below it.
  QFile blocker(folder.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const std::string folderText = folder.filePath("blocked").toStdString() + "/";
  EXPECT_EQ(qml::image_resizer(source.toStdString(), 100, folderText), "");
}

TEST_F(ImageResizer, MaximumSideBeyondThirtyTwoBitsIsAnOverflow) {
  EXPECT_THROW(static_cast<void>(qml::image_resizer("x", std::int64_t{1} << 31, tmp())),
               std::overflow_error);
}

}  // namespace
}  // namespace velkor::test
