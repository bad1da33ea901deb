/*
 * Turns pictures into PNG data URIs in two ways. pictureDataUri takes a data URI or a local file,
 * checks the header before decoding, shrinks the picture if needed and answers failure with an
 * empty string. generateIdentityImages decodes a local file, cuts out one rectangle and scales
 * that cut once per entry of kTargets; it throws ApiError when the file or the rectangle is
 * unusable.
 */
#include "image_tools.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "picture_data.h"
#include "regular_file.h"

namespace velkor::standin {

namespace {

struct Target {
  const char* type;
  int size;
};
// The array returned by generateIdentityImages follows this order.
constexpr Target kTargets[] = {{"thumbnail", 80}, {"large", 240}};

constexpr std::size_t kMaxPictureFileBytes = 5u * 1024u * 1024u;

QByteArray pictureBytes(const std::string& source) {
  constexpr std::string_view kData = "data:image/";
  if (source.starts_with(kData)) {
    // The marker is eight characters long, hence the + 8 below. A data URI without it yields no
    // bytes.
    const auto comma = source.find(";base64,");
    if (comma == std::string::npos) return {};
    return QByteArray::fromBase64(QByteArray::fromStdString(source.substr(comma + 8)));
  }
  const std::string path = source.starts_with("file://") ? source.substr(7) : source;
  if (path.empty()) return {};
  const auto content = readRegularFile(path, kMaxPictureFileBytes, true);
  return content ? QByteArray::fromStdString(*content) : QByteArray();
}

}  // namespace

std::string pictureDataUri(const std::string& source, int size) {
  QByteArray bytes = pictureBytes(source);
  // Told by the bytes, and only that format's reader sees them.
  const auto header = readPictureHeader(std::string_view(bytes.constData(), bytes.size()));
  // Checked on the header alone, so a small file that declares huge dimensions is dropped before
  // its pixels are decoded.
  if (!header || header->width * header->height > kMaxPicturePixels) return {};
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, header->format == PictureFormat::Png ? "png" : "jpeg");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) return {};
  // Only ever shrinks: with size 240, a 1000x500 picture becomes 240x120 and a 100x50 one stays as
  // it is.
  if (image.width() > size || image.height() > size)
    image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QByteArray png;
  QBuffer out(&png);
  out.open(QIODevice::WriteOnly);
  if (!image.save(&out, "PNG")) return {};
  return "data:image/png;base64," + png.toBase64().toStdString();
}

Json generateIdentityImages(const std::string& path, int aX, int aY, int bX, int bY) {
  if (path.empty()) throw ApiError("image path is empty");
  QImageReader reader(QString::fromStdString(path));
  // Refuse absurd images before decoding them.
  const QSize size = reader.size();
  // Multiplied as long long because the product of two ints may overflow. A format that cannot
  // tell its size beforehand gives an invalid one and goes on to the decode.
  if (size.isValid() &&
      static_cast<long long>(size.width()) * size.height() > 100LL * 1000 * 1000) {
    throw ApiError("image is too large");
  }
  QImage image = reader.read();
  if (image.isNull()) throw ApiError("cannot read image: " + reader.errorString().toStdString());
  // The corners may come in any order and lie outside the image. For a 300x200 image, (250, 150)
  // and (-10, 20) give left 0, top 20, right 250, bottom 150, a cut of 250x130.
  const int left = std::clamp(std::min(aX, bX), 0, image.width());
  const int top = std::clamp(std::min(aY, bY), 0, image.height());
  const int right = std::clamp(std::max(aX, bX), 0, image.width());
  const int bottom = std::clamp(std::max(aY, bY), 0, image.height());
  if (right <= left || bottom <= top) throw ApiError("crop rectangle is empty");
  const QImage cropped = image.copy(left, top, right - left, bottom - top);
  Json out = Json::array();
  for (const auto& t : kTargets) {
    // Expanding makes the shorter side match the target: a 200x100 cut becomes 160x80 for 80.
    // Width and height below therefore report the scaled image, not the target.
    const QImage scaled =
        cropped.scaled(t.size, t.size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    scaled.save(&buffer, "PNG");
    out.push_back({{"keyUid", ""},
                   {"type", t.type},
                   {"uri", "data:image/png;base64," + png.toBase64().toStdString()},
                   {"width", scaled.width()},
                   {"height", scaled.height()},
                   {"fileSize", png.size()},
                   {"resizeTarget", t.size}});
  }
  return out;
}

}  // namespace velkor::standin
