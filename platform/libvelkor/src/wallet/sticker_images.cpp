/*
 * Draws sticker and pack pictures pixel by pixel from a Keccak-256 hash and keeps them as PNG
 * files. drawSticker() and drawPreview() first look for the finished file and draw only when it is
 * absent, then hand the image to save(). The same input gives the same picture, because the hash
 * bytes are the only source of variation. An empty path stands for failure throughout, and
 * imageUrl() turns it into an empty URL.
 */
#include "wallet/sticker_images.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cctype>

#include "velkor_keys/hashes.h"

namespace velkor::standin::wallet::stickers {

namespace {

namespace fs = std::filesystem;

// Writes through a temporary file, so a reader never sees half a picture.
fs::path save(const QImage& image, const fs::path& dir, const std::string& fileName) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return {};
  const fs::path file = dir / fileName;
  const fs::path tmp = dir / (fileName + ".tmp");
  if (!image.save(QString::fromStdString(tmp.string()), "PNG")) return {};
  // The temporary file lies in the same directory, so the rename stays within one file system and
  // replaces the target in one step.
  fs::rename(tmp, file, ec);
  return ec ? fs::path() : file;
}

bool isHash(const std::string& s) {
  // Capital letters are refused, so one hash has one spelling and one file. The check also keeps
  // path separators out of the file name built from it.
  return s.size() == 64 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
           return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
         });
}

int squared(int v) { return v * v; }

}  // namespace

fs::path drawSticker(const fs::path& dir, const std::string& hash) {
  if (!isHash(hash)) return {};
  const std::string fileName = hash + ".png";
  std::error_code ec;
  // An existing file is returned as it is, so a change to the drawing below shows only where no
  // file was drawn before.
  if (fs::exists(dir / fileName, ec)) return dir / fileName;
  const auto h = keys::keccak256(hash);
  // A round face on a clear ground: its colour, eyes and smile come from the hash.
  constexpr int kSize = 160;
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Scales a byte to a hue below 360: 128 gives 180 and 255 gives 358. Saturation stays within 120
  // to 219 and value within 200 to 254, so faces are bright and the dark ink stands out.
  const QColor face = QColor::fromHsv(h[0] * 360 / 256, 120 + h[1] % 100, 200 + h[2] % 55);
  const QColor rim = face.darker(140);
  const QColor ink = QColor::fromHsv(h[3] * 360 / 256, 200, 60);
  const int c = kSize / 2;
  // Ranges from 62 to 73, which fits the 80 pixels from the centre to the edge.
  const int radius = 62 + h[4] % 12;
  const int eyeGap = 18 + h[5] % 12;
  const int eyeY = c - 14 - h[6] % 10;
  const int eyeR = 7 + h[7] % 6;
  const int mouthR = 26 + h[8] % 14;
  const bool grin = (h[9] & 1) != 0;
  for (int y = 0; y < kSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const int d2 = squared(x - c) + squared(y - c);
      if (d2 > squared(radius)) continue;
      // The outer five pixels of the disc form the rim.
      QColor colour = d2 > squared(radius - 5) ? rim : face;
      const bool eye = squared(x - (c - eyeGap)) + squared(y - eyeY) <= squared(eyeR) ||
                       squared(x - (c + eyeGap)) + squared(y - eyeY) <= squared(eyeR);
      const int m2 = squared(x - c) + squared(y - (c + 2));
      // Only the part of the mouth circle more than 8 pixels below the centre is drawn. A grin
      // fills it; otherwise just its outer five pixels show, as a curved line.
      const bool mouth = y > c + 8 && m2 <= squared(mouthR) && (grin || m2 >= squared(mouthR - 5));
      if (eye || mouth) colour = ink;
      line[x] = colour.rgba();
    }
  }
  return save(image, dir, fileName);
}

fs::path drawPreview(const fs::path& dir, const std::string& fileName, const std::string& seed) {
  std::error_code ec;
  if (fs::exists(dir / fileName, ec)) return dir / fileName;
  const auto h = keys::keccak256(seed);
  // Bands of the pack's colours, with dots along them.
  constexpr int kWidth = 320;
  constexpr int kHeight = 160;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const QColor a = QColor::fromHsv(h[0] * 360 / 256, 140, 235);
  // The second hue lies 40 to 119 degrees past the first, so the two bands differ in hue; the
  // remainder wraps it below 360.
  const QColor b = QColor::fromHsv((h[0] * 360 / 256 + 40 + h[1] % 80) % 360, 160, 200);
  const QColor dot = QColor::fromHsv(h[2] * 360 / 256, 60, 250);
  const int band = 20 + h[3] % 24;
  const int spacing = 36 + h[4] % 20;
  const int dotR = 6 + h[5] % 8;
  for (int y = 0; y < kHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      // The centre of the grid cell holding the pixel: with a spacing of 36, x = 50 falls in the
      // second cell and gives 36 + 18 = 54.
      const int cx = (x / spacing) * spacing + spacing / 2;
      const int cy = (y / spacing) * spacing + spacing / 2;
      // Dots cover the bands. Elsewhere x + 2 * y makes the bands slant, and its quotient by the
      // band width alternates the two colours.
      if (squared(x - cx) + squared(y - cy) <= squared(dotR))
        line[x] = dot.rgb();
      else
        line[x] = ((x + 2 * y) / band) % 2 == 0 ? a.rgb() : b.rgb();
    }
  }
  return save(image, dir, fileName);
}

std::string imageUrl(const fs::path& file, const std::string& packId) {
  if (file.empty()) return {};
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  url.setQuery(QStringLiteral("pack=") + QString::fromStdString(packId));
  return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace velkor::standin::wallet::stickers
