/*
 * Upper-cases UTF-8 text one code point at a time: each sequence is decoded, mapped through a
 * fixed character locale and encoded again. Bytes that do not decode are copied through, so no
 * input is rejected.
 */
#include "codecs/wallet/unicode_upper.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

namespace velkor::wallet_account {
namespace {

// The process's UTF-8 character classes, independent of the user's locale.
locale_t utf8Locale() {
  // Created once, on first use, and kept for the life of the process; later calls share the
  // handle. If C.UTF-8 is not installed, the plain C locale takes its place.
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return l != static_cast<locale_t>(0) ? l
                                         : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

// Decodes one well-formed UTF-8 sequence at `at`; 0 bytes when malformed.
std::size_t decode(std::string_view text, std::size_t at, char32_t& out) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t value = 0;
  // Success shows in the returned length, not in the code point: a NUL byte gives 0 with length 1.
  if (lead < 0x80) return out = lead, 1;
  if ((lead & 0xE0) == 0xC0)
    length = 2, value = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0)
    length = 3, value = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0)
    length = 4, value = lead & 0x07;
  else
    return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  // Indexed by sequence length, the smallest value that needs that many bytes. C0 80 decodes to 0,
  // below 0x80, and is refused as overlong; surrogates and values past 0x10FFFF are refused too.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  out = value;
  return length;
}

void encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string unicodeUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = decode(text, at, c);
    if (length == 0) {
      // Skips just one byte, so a valid sequence right after a bad byte is still decoded.
      out += text[at++];
      continue;
    }
    // For example C3 A9 (U+00E9) becomes U+00C9, written as C3 89.
    encode(static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), utf8Locale())), out);
    at += length;
  }
  return out;
}

}  // namespace velkor::wallet_account
