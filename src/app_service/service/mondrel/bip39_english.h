#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velkor::mondrel {

inline constexpr std::size_t kBip39WordCount = 2048;

// The BIP-39 English word list: a card reports the words of a seed phrase by
// their index in it.
extern const std::array<std::string_view, kBip39WordCount> kBip39English;

}  // namespace velkor::mondrel
