#include "messenger/message_images.h"

#include <openssl/evp.h>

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

constexpr long long kMaxPixels = 50LL * 1000 * 1000;

// The image's format when the bytes decode as an image of sane size.
std::string decodedFormat(const std::string& bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<int>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPixels)
    return {};
  const std::string format = reader.format().toStdString();
  const QImage image = reader.read();
  if (image.isNull()) return {};
  return format;
}

std::string suffixFor(const std::string& format) {
  if (format == "jpeg" || format == "jpg") return ".jpg";
  if (format == "png") return ".png";
  if (format == "gif") return ".gif";
  if (format == "webp") return ".webp";
  return {};
}

std::string localPath(const std::string& pathOrUrl) {
  constexpr std::string_view kFile = "file://";
  return pathOrUrl.starts_with(kFile) ? pathOrUrl.substr(kFile.size()) : pathOrUrl;
}

std::string store(const fs::path& dataDir, const std::string& bytes) {
  if (bytes.size() > kMaxImageBytes) throw ApiError("image is too large");
  const std::string suffix = suffixFor(decodedFormat(bytes));
  if (suffix.empty()) throw ApiError("image does not decode");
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

std::string toBase64(const std::string& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

bool fromBase64(const std::string& text, std::string& out) {
  if (text.size() % 4 != 0) return false;
  out.assign(3 * (text.size() / 4) + 1, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) return false;
  std::size_t size = static_cast<std::size_t>(n);
  // EVP_DecodeBlock counts the padding as zero bytes.
  if (!text.empty() && text.back() == '=') --size;
  if (text.size() > 1 && text[text.size() - 2] == '=') --size;
  out.resize(size);
  return true;
}

void checkGroupImage(const std::string& dataUri) {
  if (dataUri.empty()) return;
  if (dataUri.size() > kMaxGroupImageBytes * 2) throw ApiError("group image is too large");
  std::string payload;
  for (const char* prefix : {"data:image/png;base64,", "data:image/jpeg;base64,"}) {
    if (dataUri.starts_with(prefix)) payload = dataUri.substr(std::string_view(prefix).size());
  }
  std::string bytes;
  if (payload.empty() || !fromBase64(payload, bytes) || bytes.size() > kMaxGroupImageBytes ||
      decodedFormat(bytes).empty()) {
    throw ApiError("group image does not decode");
  }
}

}  // namespace velkor::standin::messenger
