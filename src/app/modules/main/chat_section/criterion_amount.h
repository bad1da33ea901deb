#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace velkor::chat_section {

// The amount of a permission criterion as the community expects it: fixed
// point with exactly 16 digits after the ".". Worked on the number's decimal
// digits, never through floating-point formatting, so a typed 1.1 stays
// 1.1000000000000000; digits of a JSON number beyond the 16th are rounded
// half up. A decimal text ("10.25") is taken exactly, digit for digit; a
// text that is no plain decimal, or has more than 16 digits after the point,
// gives nothing, for it would be sent as some other amount. Anything else
// counts as 0.
[[nodiscard]] std::optional<std::string> criterionAmountText(const nlohmann::ordered_json& amount);

}  // namespace velkor::chat_section
