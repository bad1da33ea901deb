/*
 * Derives Ethereum addresses from secp256k1 keys and checks address strings. A private key is
 * first turned into its public key, which is hashed, and the tail of the hash is written as hex
 * whose letter case carries a checksum. The encoder also serves the checker, so both follow the
 * same casing rule.
 */
#include "velkor_keys/address.h"

#include <cctype>

#include "velkor_keys/errors.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::keys {

std::string addressFromPublicKey(std::span<const std::uint8_t> publicKey) {
  const Bytes full = decompressPublicKey(publicKey);
  // The leading 04 form byte is dropped, so the hash covers just the 64 bytes of X and Y.
  const auto hash = keccak256(std::span(full).subspan(1));
  return toChecksumAddress("0x" + toHex(std::span(hash).subspan(12)));
}

std::string addressFromPrivateKey(std::span<const std::uint8_t> privateKey) {
  return addressFromPublicKey(publicKeyFromPrivate(privateKey, false));
}

bool isHexAddress(std::string_view address) {
  if (address.size() != 42 || address[0] != '0' || (address[1] != 'x' && address[1] != 'X'))
    return false;
  for (std::size_t i = 2; i < address.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(address[i]))) return false;
  }
  return true;
}

std::string toChecksumAddress(std::string_view address) {
  if (!isHexAddress(address)) throw KeyError("not a hex address");
  std::string lower;
  for (std::size_t i = 2; i < address.size(); ++i) {
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(address[i]))));
  }
  const auto hash = keccak256(lower);
  std::string out = "0x";
  for (std::size_t i = 0; i < lower.size(); ++i) {
    // Hex digit i is paired with half-byte i of the hash: digit 2 takes the high half of hash[1],
    // digit 3 the low half.
    const int nib = (hash[i / 2] >> (i % 2 == 0 ? 4 : 0)) & 0x0f;
    const char c = lower[i];
    out.push_back(nib >= 8 && c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

bool hasValidChecksum(std::string_view address) {
  if (!isHexAddress(address)) return false;
  bool hasLower = false;
  bool hasUpper = false;
  for (std::size_t i = 2; i < address.size(); ++i) {
    hasLower |= address[i] >= 'a' && address[i] <= 'f';
    hasUpper |= address[i] >= 'A' && address[i] <= 'F';
  }
  // Text with letters of one case, or with no letters, carries no checksum and is accepted.
  if (!hasLower || !hasUpper) return true;
  return toChecksumAddress(address).substr(2) == address.substr(2);
}

}  // namespace velkor::keys
