/*
 * Puts text, pictures, HTML and addresses on the application's clipboard and reads them back
 * through QClipboardProxy, then checks its two helpers for addresses and file sizes. The clipboard
 * is shared by the whole process, so each test that reads it first sets its own content and relies
 * on nothing left by another.
 */
#include "native/q_clipboard_proxy.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <vector>

namespace {

TEST(QClipboardProxyTest, TextOnTheClipboard) {
  QClipboardProxy proxy;
  QSignalSpy changes(&proxy, &QClipboardProxy::contentChanged);
  QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
  // At least one: the platform may announce a single change more than once.
  EXPECT_GE(changes.count(), 1);
  EXPECT_TRUE(proxy.hasText());
  EXPECT_EQ(proxy.text(), QStringLiteral("hello"));
  EXPECT_FALSE(proxy.hasImage());
  EXPECT_EQ(proxy.imageBase64(), QString());
  EXPECT_FALSE(proxy.hasUrls());
  EXPECT_TRUE(proxy.urls().isEmpty());
}

TEST(QClipboardProxyTest, ImageAsJpegDataUrl) {
  QClipboardProxy proxy;
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(image);
  ASSERT_TRUE(proxy.hasImage());
  const QString url = proxy.imageBase64();
  const QString prefix = QStringLiteral("data:image/jpeg;base64,");
  ASSERT_TRUE(url.startsWith(prefix));
  const QByteArray bytes = QByteArray::fromBase64(url.mid(prefix.size()).toLatin1());
  EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));  // a JPEG stream
  // JPEG is lossy, so the size is compared and not the exact red.
  EXPECT_EQ(QImage::fromData(bytes, "JPG").size(), QSize(8, 8));
}

TEST(QClipboardProxyTest, HtmlAndUrls) {
  QClipboardProxy proxy;
  // Not deleted here: setMimeData hands it over to the clipboard.
  auto* data = new QMimeData();
  data->setHtml(QStringLiteral("<b>x</b>"));
  data->setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
  QGuiApplication::clipboard()->setMimeData(data);
  EXPECT_TRUE(proxy.hasHtml());
  EXPECT_EQ(proxy.html(), QStringLiteral("<b>x</b>"));
  EXPECT_TRUE(proxy.hasUrls());
  EXPECT_EQ(proxy.urls().value(0), QUrl(QStringLiteral("https://example.org/a.png")));
}

TEST(QClipboardProxyTest, ValidImageUrlTable) {
  const QClipboardProxy proxy;
  // The extensions are compared with the end of the address's path, and the result must equal
  // valid.
  struct Case {
    const char* url;
    QStringList extensions;
    bool valid;
  };
  // Case counts, so .PNG does not match .png. The query and fragment are left out: a.jpg?x=.png
  // ends in .jpg. An empty list accepts nothing, and the dot is not implied, so "gif" matches the
  // path /agif.
  const std::vector<Case> cases = {
      {"file:///tmp/photo.PNG", {".png"}, false},
      {"file:///tmp/photo.png", {".png"}, true},
      {"https://user:pw@example.org:8080/a.jpg?size=2#top", {".png", ".jpg"}, true},
      {"https://example.org/a.jpg?x=.png", {".png"}, false},
      {"https://example.org/a.gif", {}, false},
      {"https://example.org/agif", {"gif"}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(proxy.isValidImageUrl(QUrl(QString::fromUtf8(c.url)), c.extensions), c.valid)
        << c.url;
  }
}

TEST(QClipboardProxyTest, FileSizeOfLocalFilesOnly) {
  const QClipboardProxy proxy;
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("five.bin")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("12345");
  // Closing flushes the five bytes to disk before the size is read.
  file.close();
  EXPECT_EQ(proxy.getFileSize(QUrl::fromLocalFile(file.fileName())), 5);
  // Zero stands for "no size" both for an address that is not local and for a missing file, so
  // callers cannot tell these from an empty file.
  EXPECT_EQ(proxy.getFileSize(QUrl(QStringLiteral("https://example.org/five.bin"))), 0);
  EXPECT_EQ(proxy.getFileSize(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing")))), 0);
}

}  // namespace
