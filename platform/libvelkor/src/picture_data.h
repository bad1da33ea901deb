#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Pictures from outside as bytes: what their first bytes say they are and
// how large they say they are, read without decoding them, and their
// data:image form. No Qt here: the relay's intake uses it.
namespace velkor::standin {

// The pixels a picture from a peer may have (a group image's cap): a small
// file can announce a huge picture, and its reader would allocate all of it.
inline constexpr std::int64_t kMaxPicturePixels = 50LL * 1000 * 1000;

// The formats a picture from a peer may have, told by their bytes.
enum class PictureFormat { Png, Jpeg, Gif, WebP };

struct PictureHeader {
  PictureFormat format;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The format the bytes begin with; nullopt for any other (SVG and other
// documents included).
[[nodiscard]] std::optional<PictureFormat> sniffPictureFormat(std::string_view bytes);

// The format and size a PNG or JPEG announces in its header; nullopt for
// other bytes, or a header that does not read or names no pixels.
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

// Whether `text` is "data:image/png;base64,…" holding a PNG, or
// "data:image/jpeg;base64,…" holding a JPEG, of at most `maxTextBytes`
// characters and kMaxPicturePixels pixels.
[[nodiscard]] bool isPictureDataUri(std::string_view text, std::size_t maxTextBytes);
// Why it is not: no PNG or JPEG (an SVG, another address, bytes of another
// format), or one over its characters or pixels.
enum class PictureUriProblem { None, NotPngOrJpeg, TooLarge };
[[nodiscard]] PictureUriProblem pictureDataUriProblem(std::string_view text,
                                                      std::size_t maxTextBytes);

// Base64 without line breaks, and back (false on bad input).
[[nodiscard]] std::string toBase64(const std::string& bytes);
[[nodiscard]] bool fromBase64(std::string_view text, std::string& out);

}  // namespace velkor::standin
