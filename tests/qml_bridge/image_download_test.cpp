// Saving images from data URLs and from a local HTTP server: names, suffixes
// chosen among image types only, and failures that leave files alone.
#include "image_download.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "image_support.h"
#include "local_http_server.h"
#include "qml_bridge/logic.h"
#include "qml_fixture.h"
#include "qt_message_capture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

// Saves pictures from data URLs and from a local HTTP server, then examines the folder they should
// land in. A data URL is dealt with by the time the call returns, so its result is checked at
// once. A download by address finishes later, in the event loop, so tests wait for a file or a
// warning, and drain pending events where nothing may be saved. The pattern's one group captures
// the suffix of the time-stamped name.
const QRegularExpression kSavedName(
    QStringLiteral("^image_\\d{2}-\\d{2}-\\d{4}_\\d{2}-\\d{2}-\\d{2}\\.(\\w+)$"));

class ImageDownload : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test waits for a server that
  // is not there.
  void SetUp() override { ASSERT_TRUE(server.listening()); }

  // Waits for the one file a download saves; answers its name.
  QString savedFile() {
    // On a timeout the answer is an empty name, which fails the caller's check; front() on an
    // empty list would be undefined.
    if (!waitUntil([&] { return !filesIn(folder.path()).isEmpty(); })) return {};
    return filesIn(folder.path()).front();
  }

  LocalHttpServer server;
  QTemporaryDir folder;
};

TEST_F(ImageDownload, BodyIsSavedUnchangedWithTheSuffixOfItsDetectedImageType) {
  struct Case {
    const char* path;
    QByteArray body;
    const char* suffix;
  };
  // jpg is the fallback for content not recognised as a picture: "/evil.png" ends up as .jpg, so
  // neither its address nor its script text picks the suffix.
  const Case cases[] = {
      {"/photo.jpg", encodedImage(4, 3, "PNG"), "png"},  // the content decides, not the URL
      {"/picture", encodedImage(4, 3, "JPEG"), "jpg"},
      {"/scan.png", encodedImage(2, 2, "BMP"), "bmp"},
      // Content that is no image never chooses its own suffix.
      {"/evil.png", "#!/bin/sh\necho owned > ~/owned\n", "jpg"},
      {"/page", "<!DOCTYPE html><html><body>hi</body></html>", "jpg"},
      {"/blob", QByteArray("\x00\x01\x02\x03\xff\xfe", 6), "jpg"},
      // SVG is a document that can carry scripts, not a picture.
      {"/drawing", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>", "jpg"},
  };
  for (const Case& c : cases) {
    // Names are accurate to the second, so two cases saved into one folder within a second could
    // collide. A folder per case also keeps the count at one.
    QTemporaryDir target;
    server.route(c.path, {200, c.body, false});
    qml::downloadImageByUrl(server.url(c.path).toStdString(), target.path().toStdString());
    ASSERT_TRUE(waitUntil([&] { return !filesIn(target.path()).isEmpty(); })) << c.path;
    const QStringList files = filesIn(target.path());
    ASSERT_EQ(files.size(), 1) << c.path;
    const auto match = kSavedName.match(files.front());
    ASSERT_TRUE(match.hasMatch()) << files.front().toStdString();
    EXPECT_EQ(match.captured(1), QLatin1String(c.suffix)) << c.path;
    QFile saved(target.filePath(files.front()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Comparing bytes shows that the download is stored as received, not encoded anew.
    EXPECT_EQ(saved.readAll(), c.body) << c.path;
  }
}

TEST_F(ImageDownload, OnlyHttpsAddressesAreFetchedAndOnlyImageDataUrlsSaved) {
  QtMessageCapture messages;
  server.route("/a.png", {200, encodedImage(2, 2, "PNG"), false});
  // The other tests rely on plain http to the local server being allowed. It is switched back on
  // before events are drained, so the refusal has to happen inside the calls themselves.
  QB::allowLoopbackHttpForTests(false);
  qml::downloadImageByUrl(server.url("/a.png").toStdString(), folder.path().toStdString());
  qml::downloadImageByUrl("file:///etc/hostname", folder.path().toStdString());
  QB::allowLoopbackHttpForTests(true);
  // Gives a request that was started after all the chance to reach the server before the count is
  // checked.
  drainEvents();
  EXPECT_EQ(server.requestsFor("/a.png"), 0);
  EXPECT_TRUE(messages.contains(
      "qb_qguiapplication_download_imageByUrl: only https addresses are fetched"));
  const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
  qml::downloadImage("data:image/svg+xml;base64," + svg.toBase64().toStdString(),
                     folder.path().toStdString());
  // The bytes are a real PNG, but for data URLs the declared type counts, and text/plain is
  // refused.
  qml::downloadImage("data:text/plain;base64," + encodedImage(2, 2, "PNG").toBase64().toStdString(),
                     folder.path().toStdString());
  EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

TEST_F(ImageDownload, FailedDownloadSavesNothingAndWarns) {
  QtMessageCapture messages;
  const QString url = server.url("/gone.png");  // the server answers 404
  qml::downloadImageByUrl(url.toStdString(), folder.path().toStdString());
  ASSERT_TRUE(waitUntil([&] {
    return messages.contains(
        QStringLiteral("qb_qguiapplication_download_imageByUrl: Downloading image ") + url +
        QStringLiteral(" failed!"));
  })) << messages.all().toStdString();
  // A file written after the warning would show up here.
  drainEvents();
  EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

TEST_F(ImageDownload, FolderThatCannotBeWrittenWarnsWithThePath) {
  QtMessageCapture messages;
  server.route("/a.png", {200, encodedImage(2, 2, "PNG"), false});
  const QString missing = folder.filePath("no/such/folder");
  qml::downloadImageByUrl(server.url("/a.png").toStdString(), missing.toStdString());
  ASSERT_TRUE(waitUntil([&] {
    // The expected text stops at "image_" because a time stamp follows.
    return messages.contains(QStringLiteral("failed while opening the save file: ") + missing +
                             QStringLiteral("/image_"));
  })) << messages.all().toStdString();
}

TEST_F(ImageDownload, EmptyFolderTextSavesIntoTheHomeFolder) {
  // HOME belongs to the whole process. It stays redirected until the file appears, because the
  // save happens after the call returns, and is restored before the check; a timeout restores it
  // too.
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.path().toUtf8());
  server.route("/home.png", {200, encodedImage(2, 2, "PNG"), false});
  qml::downloadImageByUrl(server.url("/home.png").toStdString(), "");
  const QString name = savedFile();
  qputenv("HOME", home);
  EXPECT_TRUE(name.endsWith(QLatin1String(".png"))) << name.toStdString();
}

TEST_F(ImageDownload, DataUrlImageIsSavedAsPngWithATimeStamp) {
  const QByteArray jpeg = encodedImage(5, 4, "JPEG");
  qml::downloadImage("data:image/jpeg;base64," + jpeg.toBase64().toStdString(),
                     folder.path().toStdString());
  const QStringList files = filesIn(folder.path());
  ASSERT_EQ(files.size(), 1);
  const auto match = kSavedName.match(files.front());
  ASSERT_TRUE(match.hasMatch()) << files.front().toStdString();
  EXPECT_EQ(match.captured(1), "png");
  QImage saved;
  // Unlike a download by address, the picture is encoded anew, from JPEG to PNG, so its dimensions
  // are compared rather than its bytes.
  ASSERT_TRUE(saved.load(folder.filePath(files.front()), "PNG"));
  EXPECT_EQ(saved.size(), QSize(5, 4));
}

TEST_F(ImageDownload, DataUrlTextWithoutTheMarkerSavesNothing) {
  // This text has an image type but no ";base64," before its content; the next call covers empty
  // text.
  qml::downloadImage("data:image/png,not-base64", folder.path().toStdString());
  qml::downloadImage("", folder.path().toStdString());
  EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

}  // namespace
}  // namespace velkor::test
