/*
 * Converts between wallet amounts, hexadecimal, plain bytes, QR images and file paths, using free
 * functions that keep no state between calls. Hexadecimal numbers pass through parseHexInput and
 * toHexOutput, with UInt256 as the form in between, and the scaling by powers of ten is left to
 * the common:: functions. Input is checked here before it is converted, and unreadable numbers
 * raise std::invalid_argument. The two file functions differ: they report failure through their
 * return value.
 */
#include "app/global/utils_conversions.h"

#include <fstream>
#include <iterator>
#include <qrcodegen.hpp>
#include <sstream>
#include <stdexcept>

#include "codecs/conversion.h"

namespace velkor::global::utils {
namespace {

// Returns -1 for a character that is not a digit, so callers must test the sign before they use
// the value. Both 'b' and 'B' give 11.
int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length is tested first so that text[0] and text[1] are there to read.
bool hasHexPrefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::string fromUInt256(const UInt256& value) { return codecs::toDecimal(value); }

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, an optional point with more digits, an optional exponent with one
// sign at most; no blanks. The sign before it is the caller's.
bool isUnsignedDecimal(std::string_view text) {
  std::size_t i = 0;
  // Moves the shared position i past a run of digits and tells whether there was at least one.
  // Each part of the number continues where the last one stopped.
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDecimalDigit(text[i])) ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    // Digits after the point may be missing, so "1." passes. ".5" has already failed above,
    // because a digit must come first.
    ++i;
    (void)digits();
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent mark needs digits after it: "1e" and "1e+" both fail here.
    if (!digits()) return false;
  }
  // Leftover characters make the text invalid. "1.5e-3" is read to its end, while "1.5 " stops at
  // position 3 of 4 and fails.
  return i == text.size();
}

}  // namespace

UInt256 parseHexInput(std::string_view text) {
  if (hasHexPrefix(text)) text.remove_prefix(2);
  UInt256 value = 0;
  bool sawDigit = false;
  for (const char c : text) {
    const int digit = hexDigitValue(c);
    if (digit >= 0) {
      // Each digit moves the value up by four bits and fills the gap, so "1f" runs through 0, 1
      // and 31.
      value = (value << 4) | static_cast<unsigned>(digit);  // wraps modulo 2^256
      sawDigit = true;
    } else if (sawDigit && (c == ' ' || c == '_')) {
      // Separators are accepted only once a digit has been read: "ff_00" gives 65280, but "_ff"
      // throws.
      continue;
    } else {
      throw std::invalid_argument("invalid character '" + std::string(1, c) +
                                  "' in hexadecimal number: " + std::string(text));
    }
  }
  return value;
}

std::string toHexOutput(const UInt256& value) {
  // Zero needs its own answer because the loop below would produce no digits and leave a bare
  // "0x".
  if (value == 0) return "0x0";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  // Takes the lowest four bits first, so the digits come out backwards and are reversed at the
  // end: 26 yields 'a', then '1', and becomes "0x1a".
  for (UInt256 rest = value; rest != 0; rest >>= 4) {
    digits.push_back(kDigits[static_cast<unsigned>(rest & 0xf)]);
  }
  return "0x" + std::string(digits.rbegin(), digits.rend());
}

std::string eth2Wei(std::string_view eth, std::int64_t decimals) {
  // One sign is taken off here because isUnsignedDecimal accepts none at the front; a second one,
  // as in "--1", therefore throws.
  const bool negative = eth.starts_with('-');
  std::string_view amount = eth;
  if (negative || eth.starts_with('+')) amount.remove_prefix(1);
  if (!isUnsignedDecimal(amount)) {
    throw std::invalid_argument("not a decimal amount: \"" + std::string(eth) + "\"");
  }
  // A negative amount is none at all, once it reads as one.
  const UInt256 wei = common::eth2Wei(amount, decimals);
  return negative ? "0" : fromUInt256(wei);
}

// 1.0 is 10^18 wei and comes out as "0xde0b6b3a7640000".
std::string eth2Hex(double eth) { return toHexOutput(common::eth2Wei(eth, 18)); }

std::string gwei2Hex(double gwei) { return toHexOutput(common::gwei2Wei(gwei)); }

std::string wei2Eth(std::string_view wei, std::int64_t decimals) {
  // Hexadecimal is turned into decimal digits first, so both kinds of input get their fraction
  // from the same common::wei2Eth.
  if (wei.starts_with("0x")) {
    return common::wei2Eth(fromUInt256(parseHexInput(wei)), decimals);
  }
  return common::wei2Eth(wei, decimals);
}

std::string hex2Eth(std::string_view value) {
  return stripTrailingZeroes(common::wei2Eth(parseHexInput(value), 18));
}

std::string hex2Gwei(std::string_view value) {
  // Multiplying by 10^9 and then dividing by 10^18 amounts to dividing by 10^9, wei to gwei.
  // "0x3b9aca00" is 10^9 wei, scales to 10^18 and ends as "1.0".
  const UInt256 scaled = parseHexInput(value) * UInt256(1000000000u);  // wraps modulo 2^256
  return stripTrailingZeroes(common::wei2Eth(scaled, 18));
}

std::string hex2Dec(std::string_view value) {
  for (std::size_t at = value.find("0x"); at != std::string_view::npos;
       at = value.find("0x", at + 1)) {
    const std::string_view rest = value.substr(at + 2);
    // A tail of zeroes such as "0x000" is answered here. A lone "0x" has an empty tail and goes on
    // to parseHexInput, which also makes it zero.
    if (!rest.empty() && rest.find_first_not_of('0') == std::string_view::npos) return "0";
  }
  return fromUInt256(parseHexInput(value));
}

std::string hex2Ascii(std::string_view value) {
  // Checking before the prefix is removed is enough, since the prefix is two characters long and
  // leaves odd or even unchanged. It also guarantees that value[i + 1] exists in the loop.
  // "0x4869" gives "Hi".
  if (value.size() % 2 != 0) throw std::invalid_argument("hex string must have even length");
  if (hasHexPrefix(value)) value.remove_prefix(2);
  std::string bytes;
  bytes.reserve(value.size() / 2);
  for (std::size_t i = 0; i < value.size(); i += 2) {
    const int high = hexDigitValue(value[i]);
    const int low = hexDigitValue(value[i + 1]);
    if (high < 0 || low < 0) {
      throw std::invalid_argument("invalid hexadecimal digit in: " + std::string(value));
    }
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

std::string ascii2Hex(std::string_view value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "0x";
  out.reserve(2 + value.size() * 2);
  for (const char c : value) {
    // A plain char may be signed, and a byte above 0x7f would then give a negative index into
    // kDigits.
    const auto byte = static_cast<unsigned char>(c);
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0xf]);
  }
  return out;
}

// Meant for text with a fraction, since zeroes are dropped without looking for a point: "1.500"
// becomes "1.5" and "2.000" becomes "2.0".
std::string stripTrailingZeroes(std::string_view value) {
  std::string out(value);
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.push_back('0');
  return out;
}

std::string generateQRCodeSVG(std::string_view text, int border) {
  // The lambda lets code be initialised directly from a call that may throw, while library errors
  // are turned into the one exception this function promises.
  qrcodegen::QrCode code = [&] {
    try {
      return qrcodegen::QrCode::encodeText(std::string(text).c_str(),
                                           qrcodegen::QrCode::Ecc::MEDIUM);
    } catch (const std::exception&) {
      throw std::invalid_argument("Error generating QR Code");
    }
  }();
  const int size = code.getSize();
  std::string path;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!code.getModule(x, y)) continue;
      if (!path.empty()) path.push_back(' ');
      // Draws one dark module as a unit square, shifted by the border on both axes. With a border
      // of 2, module (0,0) becomes "M2,2h1v1h-1z".
      path += "M" + std::to_string(x + border) + "," + std::to_string(y + border) + "h1v1h-1z";
    }
  }
  // The border counts on both sides: a 21-module code with border 2 gets a view box of 25.
  const std::string n = std::to_string(size + 2 * border);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
         "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 " +
         n + " " + n +
         "\" stroke=\"none\">"
         "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>"
         "<path d=\"" +
         path + "\" fill=\"#000000\"/></svg>";
}

std::string qrCode(std::string_view text) {
  return "data:image/svg+xml;utf8," + generateQRCodeSVG(text, 2);
}

std::string formatImagePath(std::string_view imagePath) {
  std::string withoutScheme;
  for (std::size_t at = 0; at < imagePath.size();) {
    if (imagePath.substr(at, 7) == "file://") {
      at += 7;
    } else {
      withoutScheme.push_back(imagePath[at++]);
    }
  }
  std::string decoded;
  for (std::size_t i = 0; i < withoutScheme.size(); ++i) {
    // The bound makes sure both digits exist. A '%' without two hexadecimal digits after it is
    // copied as it is.
    if (withoutScheme[i] == '%' && i + 2 < withoutScheme.size() &&
        hexDigitValue(withoutScheme[i + 1]) >= 0 && hexDigitValue(withoutScheme[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(hexDigitValue(withoutScheme[i + 1]) * 16 +
                                          hexDigitValue(withoutScheme[i + 2])));
      // Steps over the two digits just used. Decoded output is not read again, so "%2520" becomes
      // "%20", not a blank.
      i += 2;
    } else {
      decoded.push_back(withoutScheme[i]);
    }
  }
  return decoded;
}

std::string readTextFile(const std::string& filepath) {
  // Binary mode keeps line endings as they are in the file on every platform.
  std::ifstream file(filepath, std::ios::binary);
  if (!file) return {};
  std::ostringstream content;
  content << file.rdbuf();
  return file.bad() ? std::string() : content.str();
}

bool writeTextFile(const std::string& filepath, std::string_view text) {
  std::ofstream file(filepath, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing before the test matters: buffered text may reach the disk only now, and a failure
  // there shows up in fail().
  file.close();
  return !file.fail();
}

}  // namespace velkor::global::utils
