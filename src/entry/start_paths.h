#pragma once

#include <optional>
#include <string>

namespace velkor::entry {

// What the start reads of its surroundings before the GUI application exists.

// The root property "isExperimental": the text "1" only when EXPERIMENTAL is
// exactly "1", else "0" (also for "true" or "1 ").
[[nodiscard]] std::string isExperimental(const std::optional<std::string>& experimental);

// The files beside the executable, relative to its folder: both lie in its
// parent folder.
[[nodiscard]] std::string determineResourcePath();
[[nodiscard]] std::string determineFleetsPath();

}  // namespace velkor::entry
