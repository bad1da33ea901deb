#include "native/velkor_assets.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

QString fontFolder() {
  return QString::fromLocal8Bit(qgetenv("VELKOR_BUILD_DIR")) +
         QStringLiteral("/bin/VelkorQ/assets/fonts/");
}

// Whether `text` in `family` draws any clearly coloured pixel, not grey.
bool drawsInColour(const QString& family, const QString& text) {
  QImage image(400, 80, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(family);
  font.setPixelSize(40);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  painter.end();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
          80) {
        return true;
      }
    }
  }
  return false;
}

// Emoji in a name or a line are pictures, also those a monochrome fallback
// font has as outlines; the family's own letters stay as they are.
TEST(VelkorAssetsTest, TheKitsFamilyDrawsEmojiInColour) {
  const VelkorAssets assets(QStringLiteral("file://") + fontFolder(), fontFolder());
  const QString family = assets.fontFamily(QStringLiteral("Inter/Inter-Regular.otf"));
  ASSERT_EQ(family, QStringLiteral("Inter"));
  const struct {
    const char* text;
    bool colour;
  } cases[] = {
      {"Bob Stone \xF0\x9F\x9A\x80", true},  // a rocket, in no text font
      {"Alice \xF0\x9F\x98\x80", true},      // a face, in DejaVu Sans too
      {"Party \xF0\x9F\x8E\x89", true},
      {"Bob Stone 5x3 #1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawsInColour(family, QString::fromUtf8(c.text)), c.colour) << c.text;
  }
}

}  // namespace
