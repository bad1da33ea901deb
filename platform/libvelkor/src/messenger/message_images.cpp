/*
 * Turns picture bytes from a local file or a peer into a file below the data folder, and reads
 * such files back. Both ways in end in one store step, which checks the size, decodes the picture
 * and makes up the name and suffix itself, so the caller's file name does not reach the folder. A
 * group image goes through the same decoder but is only checked, not written.
 */
#include "messenger/message_images.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <fstream>
#include <sstream>

#include "json_util.h"
#include "relay/envelope.h"

namespace velkor::standin::messenger {

namespace {

namespace fs = std::filesystem;

const char* qtFormat(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "png";
    case PictureFormat::Jpeg:
      return "jpeg";
    case PictureFormat::Gif:
      return "gif";
    case PictureFormat::WebP:
      return "webp";
  }
  return "";
}

// The picture's format when its bytes begin as one and decode, announcing at
// most kMaxPicturePixels first. Only that format's reader sees the bytes: an
// SVG reader would follow the files a document names.
std::optional<PictureFormat> decodedFormat(const std::string& bytes) {
  const auto format = sniffPictureFormat(bytes);
  if (!format) return std::nullopt;
  // fromRawData copies nothing: the array points into bytes, which must outlive the buffer and the
  // reader.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, qtFormat(*format));
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  // One factor is widened before the multiplication: 65536 by 65536 is 4294967296, which does not
  // fit a 32-bit int.
  if (!size.isValid() || static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
    return std::nullopt;
  if (reader.read().isNull()) return std::nullopt;
  return format;
}

std::string suffixFor(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return ".png";
    case PictureFormat::Jpeg:
      return ".jpg";
    case PictureFormat::Gif:
      return ".gif";
    case PictureFormat::WebP:
      return ".webp";
  }
  return {};
}

std::string localPath(const std::string& pathOrUrl) {
  constexpr std::string_view kFile = "file://";
  return pathOrUrl.starts_with(kFile) ? pathOrUrl.substr(kFile.size()) : pathOrUrl;
}

std::string store(const fs::path& dataDir, const std::string& bytes) {
  if (bytes.size() > kMaxImageBytes) throw ApiError("image is too large");
  const auto format = decodedFormat(bytes);
  if (!format) throw ApiError("image does not decode");
  const std::string suffix = suffixFor(*format);
  const fs::path folder = dataDir / "messages" / "images";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw ApiError("cannot keep the image: " + ec.message());
  const fs::path file = folder / (relay::newId().substr(2, 32) + suffix);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ApiError("cannot keep the image");
  return "file://" + file.string();
}

}  // namespace

std::string keepImageFile(const fs::path& dataDir, const std::string& path) {
  const fs::path source(localPath(path));
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw ApiError("image file not found");
  // Asked before reading, so that an oversized file is not loaded; store checks the bytes really
  // read once more. When the size cannot be had, file_size returns its largest value, which is
  // refused here too.
  if (fs::file_size(source, ec) > kMaxImageBytes) throw ApiError("image is too large");
  std::ifstream in(source, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return store(dataDir, content.str());
}

std::string keepImageBytes(const fs::path& dataDir, const std::string& bytes) {
  return store(dataDir, bytes);
}

std::string imageBytes(const std::string& url) {
  std::ifstream in(fs::path(localPath(url)), std::ios::binary);
  if (!in) return {};
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void checkGroupImage(const std::string& dataUri) {
  if (dataUri.empty()) return;
  // Base64 writes 3 bytes as 4 characters, so 1 MiB takes 1398104 of them. Twice the cap leaves
  // room for that and the prefix, and stops a huge text before it is decoded; the exact cap
  // applies to the decoded bytes.
  if (dataUri.size() > kMaxGroupImageBytes * 2) throw ApiError("group image is too large");
  std::string payload;
  for (const char* prefix : {"data:image/png;base64,", "data:image/jpeg;base64,"}) {
    if (dataUri.starts_with(prefix)) payload = dataUri.substr(std::string_view(prefix).size());
  }
  std::string bytes;
  // A text with neither prefix leaves the payload empty and ends as nullopt, which is neither PNG
  // nor JPEG. The format found in the bytes decides, not the one the URI claims.
  const auto decoded =
      payload.empty() || !fromBase64(payload, bytes) || bytes.size() > kMaxGroupImageBytes
          ? std::nullopt
          : decodedFormat(bytes);
  if (decoded != PictureFormat::Png && decoded != PictureFormat::Jpeg) {
    throw ApiError("group image does not decode");
  }
}

}  // namespace velkor::standin::messenger
