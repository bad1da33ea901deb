/*
 * Builds picture files as strings, writing the PNG framing by hand and leaving compression and
 * checksums to zlib. A whole PNG is the signature and header, one data chunk and an empty end
 * chunk, all but the signature framed by one chunk writer. Finished PNGs stay in a map shared by
 * the process; the other functions keep no such state.
 */
#include "support/hostile_pictures.h"

#include <zlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velkor::test {

namespace {

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// The length counts `data` alone but the checksum covers type and data, so those two are joined
// first. `type` must have four characters.
void putChunk(std::string& out, const char* type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  putBigEndian(out, static_cast<std::uint32_t>(
                        ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// The zlib stream of `height` rows, each a filter byte and `width` black
// pixels: zeros all through, which run-length matching packs as tightly as
// the best compression does, in a fraction of its time.
std::string blackRows(std::uint32_t width, std::uint32_t height) {
  z_stream z{};
  if (::deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
    throw std::runtime_error("deflateInit2");
  // Counted in 64 bits, since 40,000 × 40,000 needs about 4.8 billion bytes. 20,000 × 20,000 gives
  // 60,001 × 20,000 = 1,200,020,000: 286 blocks of 4 MiB, then 449,056 bytes.
  std::uint64_t left = (1 + std::uint64_t{3} * width) * height;
  const std::vector<Bytef> zeros(std::size_t{1} << 22, 0);
  std::vector<Bytef> buffer(1 << 16);
  std::string out;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const auto chunk = static_cast<uInt>(std::min<std::uint64_t>(zeros.size(), left));
    left -= chunk;
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = chunk;
    // A full output buffer can mean more is pending, so deflate runs again before the next block
    // replaces its input.
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      status = ::deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  ::deflateEnd(&z);
  return out;
}

}  // namespace

std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  putBigEndian(header, width);
  putBigEndian(header, height);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  putChunk(png, "IHDR", header);
  return png;
}

const std::string& blackPng(std::uint32_t width, std::uint32_t height) {
  static std::mutex mutex;
  static std::map<std::pair<std::uint32_t, std::uint32_t>, std::string> made;
  // Held while a picture is made, so a second caller for that size waits for it. Map entries never
  // move, so returned references outlast later insertions.
  std::lock_guard lock(mutex);
  auto& png = made[{width, height}];
  if (!png.empty()) return png;
  png = pngHeader(width, height);
  putChunk(png, "IDAT", blackRows(width, height));
  putChunk(png, "IEND", "");
  return png;
}

std::string svgNaming(const std::string& path) {
  return "<?xml version=\"1.0\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
         " width=\"64\" height=\"64\"><image width=\"64\" height=\"64\" xlink:href=\"" +
         path + "\"/></svg>\n";
}

std::string dataUri(const std::string& mediaType, const std::string& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out = "data:" + mediaType + ";base64,";
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const auto n = (static_cast<unsigned char>(bytes[i]) << 16) |
                   (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                   static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(n >> shift) & 63]);
  }
  // One byte left over gives two characters and two "=", two bytes give three and one: "M" becomes
  // "TQ==", "Ma" becomes "TWE=".
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    auto n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace velkor::test
