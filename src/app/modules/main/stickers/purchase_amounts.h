#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/uint256.h"

namespace velkor::stickers_module {

// The gas limit at the head of a text: an optional sign, then digits (an
// underscore between two digits is skipped); the rest is ignored.
struct GasLimit {
  bool found = false;    // the text starts with such a number
  bool inRange = false;  // and it fits a signed 64-bit integer
  std::int64_t value = 0;
};
[[nodiscard]] GasLimit leadingGasLimit(std::string_view text);

// A gwei text (the whole text a decimal number, exponent allowed) in wei:
// exact on the digits, rounded half up past the ninth decimal place; a
// negative price counts as 0. Nothing when the text is no number or the
// result does not fit 256 bits.
[[nodiscard]] std::optional<codecs::UInt256> gweiTextToWei(std::string_view gwei);

// The fee of `gasLimit` gas at `gweiValue` gwei in ether with 18 decimals.
// Nothing when the gas price is no number, the limit is out of range or the
// fee does not fit 256 bits; `limit.found` must be true.
[[nodiscard]] std::optional<std::string> feeInEth(std::string_view gweiValue,
                                                  const GasLimit& limit);

// A token amount (the whole text a decimal number) times a price, not
// rounded (the screen rounds it once, as the fee it is) and never in
// exponent form; "0.00" when the amount is no finite number. Shown only,
// never sent.
[[nodiscard]] std::string fiatText(std::string_view cryptoBalance, double price);

}  // namespace velkor::stickers_module
