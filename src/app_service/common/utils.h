#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small stateless helpers of the services.
namespace velkor::common {

// The older upper-case form of a hashed password: "0x" kept, a-z raised.
[[nodiscard]] std::string hashedPasswordToUpperCase(std::string_view hashedPassword);

// The EIP-55 mixed-case form of "0x" + 40 hex digits, in which a person reads
// an address; any other text comes back as it is.
[[nodiscard]] std::string checksumAddress(std::string_view address);

// Key of a community-token contract: "<chainId>_<address>".
[[nodiscard]] std::string contractUniqueKey(std::int64_t chainId, std::string_view contractAddress);

// False only for paths of the default wallet branch m/44'/60'/0'/0/<index>.
[[nodiscard]] bool isPathOutOfTheDefaultVelkorDerivationTree(std::string_view path);

template <typename T, typename U>
[[nodiscard]] bool arrayContains(std::span<const T> values, const U& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

template <typename T, typename U>
[[nodiscard]] bool arrayContains(const std::vector<T>& values, const U& value) {
  return arrayContains(std::span<const T>(values), value);
}

// `wordCount` words drawn from the signing word list, joined by single
// spaces, with a generator seeded from the current time in nanoseconds.
[[nodiscard]] std::string generateSigningPhrase(int wordCount);

// The same with a given seed: equal seeds give equal phrases.
[[nodiscard]] std::string generateSigningPhrase(int wordCount, std::uint64_t seed);

// Whether a profile social link has the shape of a web link; the empty link is
// valid. An invalid link is logged.
[[nodiscard]] bool validateLink(std::string_view link);

// The link pattern validateLink applies (anchored at the first character).
[[nodiscard]] std::string_view socialLinkPattern();

}  // namespace velkor::common
