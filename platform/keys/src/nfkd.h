#pragma once

#include <string>
#include <string_view>

namespace velkor::keys::detail {

// Unicode NFKD form of UTF-8 text, as BIP-39 asks of the phrase and the
// passphrase before the seed is stretched. Throws KeyError for text that is
// not UTF-8. The caller wipes the result when it holds a secret.
[[nodiscard]] std::string nfkd(std::string_view utf8);

}  // namespace velkor::keys::detail
