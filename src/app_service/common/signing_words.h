#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace velkor::common {

inline constexpr std::size_t kSigningWordCount = 622;

// The word list of signing phrases: distinct lower-case four-letter words in
// alphabetical order, compiled into the program.
[[nodiscard]] std::span<const std::string_view> signingWords();

}  // namespace velkor::common
