#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Time span of a token balance chart. Owned by the token service.
enum class BalanceHistoryTimeInterval : std::uint8_t {
  BalanceHistory7Hours = 0,
  BalanceHistory1Month = 1,
  BalanceHistory6Months = 2,
  BalanceHistory1Year = 3,
  BalanceHistoryAllTime = 4,
};

template <>
struct EnumNames<BalanceHistoryTimeInterval> {
  static constexpr std::string_view typeName = "BalanceHistoryTimeInterval";
  static constexpr std::array<EnumName<BalanceHistoryTimeInterval>, 5> values{{
      {"BalanceHistory7Hours", BalanceHistoryTimeInterval::BalanceHistory7Hours},
      {"BalanceHistory1Month", BalanceHistoryTimeInterval::BalanceHistory1Month},
      {"BalanceHistory6Months", BalanceHistoryTimeInterval::BalanceHistory6Months},
      {"BalanceHistory1Year", BalanceHistoryTimeInterval::BalanceHistory1Year},
      {"BalanceHistoryAllTime", BalanceHistoryTimeInterval::BalanceHistoryAllTime},
  }};
};

}  // namespace velkor::codecs
