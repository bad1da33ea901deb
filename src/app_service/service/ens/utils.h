#pragma once

#include <cstdint>
#include <string>

namespace velkor::ens {

// Name lookups on the ENS registry of a chain. A name that does not end with
// ".eth" gets the product's parent domain appended. Both answer the empty
// text on any failure; any thread.
struct EnsUtils {
  [[nodiscard]] static std::string publicKeyOf(std::int64_t chainId, const std::string& name);
  [[nodiscard]] static std::string addressOf(std::int64_t chainId, const std::string& name);
  // The name as the registry is asked for it.
  [[nodiscard]] static std::string fullName(const std::string& name);
};

}  // namespace velkor::ens
