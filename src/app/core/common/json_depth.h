#pragma once

#include <cstddef>
#include <string_view>

namespace velkor::core {

// Deepest nesting a text from outside may have. The JSON writer and several
// walkers recurse per level, so a deeper document is refused before parsing
// rather than risking the stack; no real signal or task text comes close.
inline constexpr std::size_t kMaxJsonNesting = 256;

// True when the text's arrays and objects nest deeper than the limit. Counts
// brackets outside strings only; says nothing about whether the text is JSON.
[[nodiscard]] bool exceedsJsonNesting(std::string_view text, std::size_t limit = kMaxJsonNesting);

}  // namespace velkor::core
