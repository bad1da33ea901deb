#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Kind of a multi-transaction; written to JSON by name.
enum class MultiTransactionType : std::uint8_t {
  MultiTransactionSend = 0,
  MultiTransactionSwap = 1,
  MultiTransactionBridge = 2,
};

template <>
struct EnumNames<MultiTransactionType> {
  static constexpr std::string_view typeName = "MultiTransactionType";
  static constexpr std::array<EnumName<MultiTransactionType>, 3> values{{
      {"MultiTransactionSend", MultiTransactionType::MultiTransactionSend},
      {"MultiTransactionSwap", MultiTransactionType::MultiTransactionSwap},
      {"MultiTransactionBridge", MultiTransactionType::MultiTransactionBridge},
  }};
};

}  // namespace velkor::codecs
