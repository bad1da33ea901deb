#include "backend/keccak.h"

#include <cryptopp/keccak.h>

namespace velkor::backend {

std::array<std::uint8_t, 32> keccak256(std::string_view bytes) {
  CryptoPP::Keccak_256 hash;
  hash.Update(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
  std::array<std::uint8_t, 32> digest{};
  hash.Final(digest.data());
  return digest;
}

}  // namespace velkor::backend
