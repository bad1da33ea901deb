#include "image_tools.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace velkor::standin {

namespace {

struct Target {
  const char* type;
  int size;
};
constexpr Target kTargets[] = {{"thumbnail", 80}, {"large", 240}};

}  // namespace

Json generateIdentityImages(const std::string& path, int aX, int aY, int bX, int bY) {
  if (path.empty()) throw ApiError("image path is empty");
  QImageReader reader(QString::fromStdString(path));
  // Refuse absurd images before decoding them.
  const QSize size = reader.size();
  if (size.isValid() &&
      static_cast<long long>(size.width()) * size.height() > 100LL * 1000 * 1000) {
    throw ApiError("image is too large");
  }
  QImage image = reader.read();
  if (image.isNull()) throw ApiError("cannot read image: " + reader.errorString().toStdString());
  const int left = std::clamp(std::min(aX, bX), 0, image.width());
  const int top = std::clamp(std::min(aY, bY), 0, image.height());
  const int right = std::clamp(std::max(aX, bX), 0, image.width());
  const int bottom = std::clamp(std::max(aY, bY), 0, image.height());
  if (right <= left || bottom <= top) throw ApiError("crop rectangle is empty");
  const QImage cropped = image.copy(left, top, right - left, bottom - top);
  Json out = Json::array();
  for (const auto& t : kTargets) {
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
