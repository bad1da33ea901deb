/*
 * Reads the wallet switch as a whole 64-bit decimal integer.
 */
#include "constants/wallet_flag.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace velkor::constants {

bool walletEnabledFrom(const std::optional<std::string>& enableWallet) {
  if (!enableWallet) return true;
  std::string_view text = *enableWallet;
  // One sign at most: from_chars takes a minus, not a plus.
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // After the plus is removed, "+-5" would parse as -5, hence the sign test. The end test catches
  // "1x", and a number too large for 64 bits arrives as an error.
  if (text.empty() || (plus && text.starts_with('-')) || error != std::errc() ||
      end != text.data() + text.size()) {
    throw std::invalid_argument("ENABLE_WALLET is not an integer: \"" + *enableWallet + "\"");
  }
  return value != 0;
}

}  // namespace velkor::constants
