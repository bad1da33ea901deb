#pragma once

#include <cstdint>
#include <string_view>

// Numbers typed as text, read the same way in every locale.
namespace velkor::eth {

[[nodiscard]] bool isBlank(std::string_view text);
// A decimal floating-point number (surrounding blanks allowed). Throws
// std::invalid_argument "invalid float: <text>".
[[nodiscard]] double readFloat(std::string_view text);
// A decimal integer (surrounding blanks allowed). Throws
// std::invalid_argument "invalid integer: <text>".
[[nodiscard]] std::int64_t readInteger(std::string_view text);

}  // namespace velkor::eth
