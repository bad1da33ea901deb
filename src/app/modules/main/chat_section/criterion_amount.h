#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::chat_section {

// The amount of a permission criterion as the community expects it: fixed
// point with exactly 16 digits after the ".". Worked on the number's decimal
// digits, never through floating-point formatting, so a typed 1.1 stays
// 1.1000000000000000. Anything but a JSON number counts as 0; digits beyond
// the 16th are rounded half up.
[[nodiscard]] std::string criterionAmountText(const nlohmann::ordered_json& amount);

}  // namespace velkor::chat_section
