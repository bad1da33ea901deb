#pragma once

#include <cstdint>

namespace velkor::common {

// The highest value of an enumeration whose values run from 0 without gaps.
// Each such enumeration that is read from backend integers specialises it next
// to its declaration.
template <typename E>
struct EnumHighest;

// The enumeration value of a backend integer: 0 up to the highest value gives
// that value, anything else the caller's default.
template <typename E>
[[nodiscard]] constexpr E intToEnum(std::int64_t value, E defaultValue) {
  if (value < 0 || value > static_cast<std::int64_t>(EnumHighest<E>::value)) {
    return defaultValue;
  }
  return static_cast<E>(value);
}

}  // namespace velkor::common
