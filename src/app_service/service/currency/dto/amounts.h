#pragma once

#include <cstdint>

#include "codecs/uint256.h"

namespace velkor::currency {

// For display only (amounts themselves stay exact): the double nearest to the
// whole amount, however large.
[[nodiscard]] double toFloat(const codecs::UInt256& amount);

// The double nearest to amount / 10^decimals; the division is exact before
// the one rounding. A negative count of decimals counts as 0.
[[nodiscard]] double u256ToFloat(std::int64_t decimals, const codecs::UInt256& amount);

}  // namespace velkor::currency
