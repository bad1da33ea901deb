#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codecs/uint256.h"

// The conversions behind the global utilities object, as plain functions:
// wallet amounts (exact: integer arithmetic on the digits, never through
// binary floating point), hexadecimal and text, the QR code SVG and image
// paths. Each throws std::invalid_argument (or std::out_of_range) on input it
// cannot read, as named below.
namespace velkor::global::utils {

using codecs::UInt256;

// Hexadecimal input: an optional "0x"/"0X", digits of either case, a blank or
// underscore after a digit skipped; the empty text and a lone "0x" are 0;
// digits beyond 256 bits wrap around. Any other character throws.
[[nodiscard]] UInt256 parseHexInput(std::string_view text);
// "0x" + lower-case digits without leading zeros; "0x0" for zero.
[[nodiscard]] std::string toHexOutput(const UInt256& value);

// A decimal amount text ("1.5", "1e-3") times 10^decimals, as decimal digits.
// A negative amount gives "0"; a text that is not a number throws.
[[nodiscard]] std::string eth2Wei(std::string_view eth, std::int64_t decimals);
// An ether (or gwei) amount, taken at its shortest decimal form, as
// hexadecimal wei; a negative amount or NaN gives "0x0"; infinity throws.
[[nodiscard]] std::string eth2Hex(double eth);
[[nodiscard]] std::string gwei2Hex(double gwei);
// A wei amount (decimal digits, "<digits>e+<exponent>", or "0x" hexadecimal)
// with exactly `decimals` fraction digits; "0" (logged) when it cannot be read.
[[nodiscard]] std::string wei2Eth(std::string_view wei, std::int64_t decimals);
// Hexadecimal wei as ether / gwei text with its trailing zeroes stripped.
[[nodiscard]] std::string hex2Eth(std::string_view value);
[[nodiscard]] std::string hex2Gwei(std::string_view value);
// Hexadecimal as decimal digits; "0x" followed only by zeroes at the end is "0".
[[nodiscard]] std::string hex2Dec(std::string_view value);

// Pairs of hexadecimal digits (an optional "0x" first) as bytes; throws "hex
// string must have even length" for an odd-length text.
[[nodiscard]] std::string hex2Ascii(std::string_view value);
// "0x" + two upper-case hexadecimal digits per byte.
[[nodiscard]] std::string ascii2Hex(std::string_view value);

// Drops the trailing "0" characters, then gives a text ending in "." one "0".
[[nodiscard]] std::string stripTrailingZeroes(std::string_view value);

// The QR code of the text as an SVG document with a quiet zone of `border`
// modules; throws std::invalid_argument "Error generating QR Code" when the
// text does not fit a version-40 symbol at level medium.
[[nodiscard]] std::string generateQRCodeSVG(std::string_view text, int border);
// "data:image/svg+xml;utf8," + the SVG with a border of 2.
[[nodiscard]] std::string qrCode(std::string_view text);

// An image URL chosen in QML as a local path: every "file://" removed, then
// "%XX" percent-decoded ("+" stays).
[[nodiscard]] std::string formatImagePath(std::string_view imagePath);

// The whole file, or the empty text when it cannot be read.
[[nodiscard]] std::string readTextFile(const std::string& filepath);
// Creates or replaces the file with the text; false on any failure.
[[nodiscard]] bool writeTextFile(const std::string& filepath, std::string_view text);

}  // namespace velkor::global::utils
