#pragma once

#include <string_view>

#include "codecs/enum_bounds.h"

namespace velkor::common {

// The duduve setting a user chose; crosses the backend boundary as an integer.
enum class DuduveType : int {
  Unknown = 0,
  Automatic = 1,
  DoNotDisturb = 2,
  AlwaysOnline = 3,
  Inactive = 4,
};

template <>
struct EnumHighest<DuduveType> {
  static constexpr DuduveType value = DuduveType::Inactive;
};

[[nodiscard]] std::string_view enumName(DuduveType value);

}  // namespace velkor::common
