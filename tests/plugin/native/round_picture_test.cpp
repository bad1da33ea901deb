#include "native/round_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <vector>

#include "support/hostile_pictures.h"

namespace {

using velkor::test::blackPng;

QUrl dataUrl(const char* type, const std::string& bytes) {
  return QUrl(QString::fromStdString(velkor::test::dataUri(type, bytes)));
}

// What the painter reads of a picture, as it would draw it on a disc of 40
// pixels (decoded to cover 80): local files, the resource tree and data
// addresses, never enlarged; no document, nothing from the web, nothing
// past the caps.
TEST(RoundPictureTest, ReadsOnlyRasterPicturesOfItsOwnWithinTheCaps) {
  QTemporaryDir dir;
  const auto file = [&](const char* name, const std::string& bytes) {
    QFile out(dir.filePath(QLatin1String(name)));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return QUrl::fromLocalFile(out.fileName());
  };
  const std::string& wide = blackPng(300, 200);
  struct Case {
    const char* name;
    QUrl source;
    QSize read;  // invalid: nothing read
  };
  const std::vector<Case> cases = {
      {"a wide picture, just covering", dataUrl("image/png", wide), QSize(120, 80)},
      {"a small one, as it is", dataUrl("image/png", blackPng(50, 40)), QSize(50, 40)},
      {"a file", file("wide.png", wide), QSize(120, 80)},
      {"a document", dataUrl("image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg'/>"),
       QSize()},
      {"words", dataUrl("image/png", "not a picture"), QSize()},
      {"81 megapixels", file("huge.png", blackPng(9000, 9000)), QSize()},
      {"the web", QUrl(QStringLiteral("https://example.org/a.png")), QSize()},
      {"no such file", QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png"))), QSize()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage read = RoundPicture::read(c.source, 80);
    EXPECT_EQ(read.isNull() ? QSize() : read.size(), c.read);
  }
}

// Drawn on white, the picture fills a disc: the corners stay white, the
// middle and the edges' middles are the picture's.
TEST(RoundPictureTest, DrawsThePictureOnADisc) {
  RoundPicture disc;
  disc.setSize(QSizeF(40, 40));
  disc.setSource(dataUrl("image/png", blackPng(120, 90)));
  ASSERT_TRUE(disc.ready());
  QImage drawn(40, 40, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  disc.paint(&painter);
  painter.end();
  for (const QPoint corner : {QPoint(1, 1), QPoint(38, 1), QPoint(1, 38), QPoint(38, 38)})
    EXPECT_EQ(drawn.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
  for (const QPoint inside : {QPoint(20, 20), QPoint(2, 20), QPoint(37, 20), QPoint(20, 2)})
    EXPECT_EQ(drawn.pixelColor(inside), QColor(Qt::black)) << inside.x() << "," << inside.y();
}

}  // namespace
