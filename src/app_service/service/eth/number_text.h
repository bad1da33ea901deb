#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers typed or computed as text, read and written the same way in every
// locale.
namespace velkor::eth {

[[nodiscard]] bool isBlank(std::string_view text);

// A decimal floating-point number (surrounding blanks allowed). Throws
// std::invalid_argument "invalid float: <text>".
[[nodiscard]] double readFloat(std::string_view text);

// A decimal integer (surrounding blanks allowed). Throws
// std::invalid_argument "invalid integer: <text>".
[[nodiscard]] std::int64_t readInteger(std::string_view text);

// The shortest decimal text that reads back as the same double ("31.5",
// "2", "1e-07").
[[nodiscard]] std::string floatText(double value);

}  // namespace velkor::eth
