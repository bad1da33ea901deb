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

// The initial link the start hands to the single-instance guard and the URL
// manager: the --uri value when it is not empty, else the empty text.
[[nodiscard]] std::string determineOpenUri(const std::string& openUri);

// The application icon's path: none on this platform, so no icon is set.
[[nodiscard]] std::string determineVelkorAppIconPath();

}  // namespace velkor::entry
