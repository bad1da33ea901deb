#include "codecs/wallet/address.h"

namespace velkor::codecs {

std::string toHex(const Address& address) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "0x";
  out.reserve(42);
  for (const std::uint8_t byte : address) {
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0x0F]);
  }
  return out;
}

}  // namespace velkor::codecs
