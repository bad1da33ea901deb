#pragma once

#include <cstdint>
#include <string>

#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

namespace velkor::ens {

// Name rules and blocking lookups on the ENS registry of a chain; nothing is
// cached. Any thread.
struct EnsUtils {
  // The name unchanged when it ends with ".eth", else followed by the
  // product's parent domain.
  [[nodiscard]] static std::string addDomain(const std::string& username);
  // The name without the product's parent domain when it ends with it.
  [[nodiscard]] static std::string removeDomain(const std::string& username);
  // Kept for the contacts lookups: the same as addDomain.
  [[nodiscard]] static std::string fullName(const std::string& name) { return addDomain(name); }

  // The owner's address, "" when the name has none (the zero address). The
  // name goes out unchanged. A backend failure throws.
  [[nodiscard]] static std::string ownerOf(std::int64_t chainId, const std::string& username);
  // The key and the address the name points to, after addDomain; "" on any
  // failure.
  [[nodiscard]] static std::string publicKeyOf(std::int64_t chainId, const std::string& name);
  [[nodiscard]] static std::string addressOf(std::int64_t chainId, const std::string& name);
  // The registration's expiry as the backend reports it; the label goes out
  // unchanged. Throws on a backend failure or a result that is not hex.
  [[nodiscard]] static std::int64_t getExpirationTime(std::int64_t chainId,
                                                      const std::string& username);

  // A hexadecimal base-unit amount as exact decimal token units: "1.5" of an
  // 18-decimal token reads "1.500000000000000000", a whole amount has no
  // fraction. Throws std::invalid_argument on a character that is not hex.
  [[nodiscard]] static std::string hex2Token(const std::string& input, std::int64_t decimals);
};

}  // namespace velkor::ens
