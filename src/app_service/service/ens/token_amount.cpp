/*
 * Turns a hexadecimal base-unit amount into exact decimal token text, keeping the value a 256-bit
 * integer throughout so that no digit is rounded.
 */
#include <stdexcept>
#include <string>

#include "app_service/service/ens/utils.h"
#include "codecs/conversion.h"

namespace velkor::ens {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EnsUtils::hex2Token(const std::string& input, std::int64_t decimals) {
  std::string_view digits = input;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  codecs::UInt256 value = 0;
  for (const char c : digits) {
    const int d = hexDigit(c);
    if (d < 0) throw std::invalid_argument("invalid hex text: " + input);
    // If one of the top four bits is set, the next shift would push it out. Leading zeros do not
    // count towards the limit.
    if (value >> 252 != 0) throw std::out_of_range("hex text beyond 256 bits: " + input);
    value = (value << 4) | d;
  }
  if (decimals <= 0) return codecs::toDecimal(value);
  // 10^77 is the largest power of ten below 2^256, so a larger scale would not fit.
  if (decimals > 77) throw std::out_of_range("too many decimals: " + std::to_string(decimals));
  codecs::UInt256 scale = 1;
  for (std::int64_t i = 0; i < decimals; ++i) scale *= 10;
  const codecs::UInt256 whole = value / scale;
  const codecs::UInt256 rest = value % scale;
  if (rest == 0) return codecs::toDecimal(whole);
  std::string fraction = codecs::toDecimal(rest);
  // 0x3ed with 3 decimals is 1005: whole 1, rest 5, padded to "005", giving "1.005". Without the
  // zeros it would read 1.5.
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return codecs::toDecimal(whole) + "." + fraction;
}

}  // namespace velkor::ens
