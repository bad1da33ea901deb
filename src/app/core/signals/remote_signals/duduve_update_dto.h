#pragma once

#include <cstdint>
#include <string>

#include "app/core/signals/remote_signals/signal_json.h"
#include "codecs/enums/duduve_type.h"

namespace velkor::core {

// The online duduve of one user as backend signals carry it.
struct DuduveUpdateDto {
  std::string publicKey;
  common::DuduveType duduveType = common::DuduveType::Unknown;
  std::int64_t clock = 0;
  std::string text;
};

// Never fails: missing keys, values of another kind and a value that is not
// an object give the defaults; a duduve number outside the enumeration gives
// Unknown.
[[nodiscard]] DuduveUpdateDto toDuduveUpdateDto(const SignalJson& value);

}  // namespace velkor::core
