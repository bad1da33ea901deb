#pragma once

#include <optional>
#include <string>

namespace velkor::profile_section::ens_usernames {

// A shown-only floating value: "%.16g", with ".0" added when the text has
// neither a point nor a letter (3 gives "3.0", 0.00001 gives "1e-05").
[[nodiscard]] std::string floatText(double value);

// A token amount times (or divided by) a price, for display; "0.00" when a
// text is empty or the amount is not a number.
[[nodiscard]] std::string fiatValueText(const std::string& cryptoBalance, double price);
[[nodiscard]] std::string cryptoValueText(const std::string& fiatAmount, double price);

// The fee of `gasLimit` units at `gweiValue` gwei in ether with 18 decimals,
// computed exactly. A negative price or limit counts as 0. Nothing when the
// limit does not start with a number or the price is not one.
[[nodiscard]] std::optional<std::string> gasEthValueText(const std::string& gweiValue,
                                                         const std::string& gasLimit);

}  // namespace velkor::profile_section::ens_usernames
