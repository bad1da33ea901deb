/*
 * Tells picture formats by their first bytes, reads PNG and JPEG sizes from the headers, and
 * checks data URIs without decoding pixels. pictureDataUriProblem ties it together: prefix, text
 * length, base64, then readPictureHeader, which picks its parser by the sniffed format. The header
 * parsers rely on that sniffing having checked the signature.
 */
#include "picture_data.h"

#include <openssl/evp.h>

#include <array>

namespace velkor::standin {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// Callers check that the range lies within `bytes`. The cast prevents sign extension: 0x01 0x2c
// gives 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Width and height of the IHDR chunk, which must come first.
std::optional<PictureHeader> pngHeader(std::string_view bytes) {
  // 24 bytes are the 8 of the signature, the chunk's length and type, then width and height, 4
  // each.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian(bytes, 16, 4);
  const std::uint32_t height = bigEndian(bytes, 20, 4);
  // PNG's own bound, which keeps their product in range.
  if (width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return PictureHeader{PictureFormat::Png, width, height};
}

// The first start-of-frame segment before the scan: its height and width.
std::optional<PictureHeader> jpegHeader(std::string_view bytes) {
  // Skips the two-byte start-of-image marker that the sniffing has matched.
  std::size_t at = 2;
  while (at < bytes.size()) {
    // A segment begins with 0xff and may be preceded by more 0xff as fill, which the next loop
    // skips.
    if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xff) ++at;
    if (at >= bytes.size()) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at++]);
    // Markers that stand alone.
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;
    // The scan or the end before any frame.
    if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) return std::nullopt;
    const std::uint32_t length = bigEndian(bytes, at, 2);
    // The length counts its own two bytes. Refusing less also guarantees that the walk moves
    // forward.
    if (length < 2) return std::nullopt;
    // 0xc0 to 0xcf are frame headers except 0xc4 (Huffman tables), 0xc8 (reserved) and 0xcc
    // (arithmetic coding conditioning).
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // Seven bytes: length 2, precision 1, height 2, width 2. Height comes first, hence offset 5
      // for the width.
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      return PictureHeader{PictureFormat::Jpeg, bigEndian(bytes, at + 5, 2),
                           bigEndian(bytes, at + 3, 2)};
    }
    // May pass the end, which stops the loop and gives nullopt.
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureFormat> sniffPictureFormat(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PictureFormat::Png;
  if (bytes.starts_with("\xff\xd8\xff")) return PictureFormat::Jpeg;
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return PictureFormat::Gif;
  // Bytes 4 to 7 hold the RIFF size, so they are not compared.
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP")
    return PictureFormat::WebP;
  return std::nullopt;
}

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
  const auto format = sniffPictureFormat(bytes);
  std::optional<PictureHeader> header;
  if (format == PictureFormat::Png) header = pngHeader(bytes);
  if (format == PictureFormat::Jpeg) header = jpegHeader(bytes);
  // GIF and WebP are recognised but have no header parser, so they end here too.
  if (!header || header->width <= 0 || header->height <= 0) return std::nullopt;
  return header;
}

PictureUriProblem pictureDataUriProblem(std::string_view text, std::size_t maxTextBytes) {
  struct Kind {
    std::string_view prefix;
    PictureFormat format;
  };
  constexpr std::array<Kind, 2> kKinds = {{{"data:image/png;base64,", PictureFormat::Png},
                                           {"data:image/jpeg;base64,", PictureFormat::Jpeg}}};
  for (const auto& kind : kKinds) {
    if (!text.starts_with(kind.prefix)) continue;
    // Checked before decoding, so an oversized text costs no decoding or buffer.
    if (text.size() > maxTextBytes) return PictureUriProblem::TooLarge;
    std::string bytes;
    if (!fromBase64(text.substr(kind.prefix.size()), bytes)) return PictureUriProblem::NotPngOrJpeg;
    const auto header = readPictureHeader(bytes);
    // The bytes must match the declared type: a JPEG behind the PNG prefix is refused.
    if (!header || header->format != kind.format) return PictureUriProblem::NotPngOrJpeg;
    // The 64-bit product cannot overflow, as both sides are below 2^31. 10000 x 5000 just fits;
    // 10000 x 5001 is too large.
    return header->width * header->height <= kMaxPicturePixels ? PictureUriProblem::None
                                                               : PictureUriProblem::TooLarge;
  }
  return PictureUriProblem::NotPngOrJpeg;
}

bool isPictureDataUri(std::string_view text, std::size_t maxTextBytes) {
  return pictureDataUriProblem(text, maxTextBytes) == PictureUriProblem::None;
}

std::string toBase64(const std::string& bytes) {
  // Four characters per started group of three bytes, plus the terminator EVP_EncodeBlock writes:
  // 4 bytes need 8 + 1. The resize drops the terminator.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

bool fromBase64(std::string_view text, std::string& out) {
  if (text.size() % 4 != 0) return false;
  out.assign(3 * (text.size() / 4) + 1, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  // "TQ==" decodes to 3 bytes, of which 2 are padding, leaving the single byte "M".
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  // Keeps the subtraction below from wrapping.
  if (padding > static_cast<std::size_t>(n)) return false;
  out.resize(static_cast<std::size_t>(n) - padding);
  return true;
}

}  // namespace velkor::standin
