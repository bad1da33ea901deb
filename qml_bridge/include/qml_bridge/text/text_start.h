#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor::text {

// Letters a notification, a toast or one line of a list may carry: more
// than the widest of them shows, far less than a message may hold. A text
// is laid out whole even where the screen elides it, and a peer's 64 KiB
// of emoji on one line kept the window busy for seconds.
inline constexpr std::size_t kMostTitleLetters = 120;
inline constexpr std::size_t kMostLineLetters = 400;
// A toast's line is narrower than the others: more than it shows at the
// smallest text size. Each colour emoji costs its drawing, so a line of
// 400 of them held the window for 200 ms.
inline constexpr std::size_t kMostToastLetters = 80;

// The start of UTF-8 `text` holding at most `letters` letters (what a
// reader counts as one: an emoji with its joiners and modifiers, a letter
// with its marks), "…" the last of them when anything was cut. A text that
// fits comes back unchanged; a broken sequence counts as one letter.
[[nodiscard]] std::string textStart(std::string_view text, std::size_t letters);

}  // namespace velkor::text
