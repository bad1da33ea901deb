/*
 * Reads one duduve update field by field, with a default for each, so callers need no error
 * handling around it.
 */
#include "app/core/signals/remote_signals/duduve_update_dto.h"

#include "codecs/enum_bounds.h"

namespace velkor::core {

namespace sj = signaljson;

DuduveUpdateDto toDuduveUpdateDto(const SignalJson& value) {
  DuduveUpdateDto dto;
  dto.publicKey = sj::text(sj::optional(value, "publicKey"));
  // The number is range-checked before it becomes an enumerator.
  dto.duduveType = common::intToEnum(sj::integer(sj::optional(value, "duduveType")),
                                     common::DuduveType::Unknown);
  dto.clock = sj::integer(sj::optional(value, "clock"));
  dto.text = sj::text(sj::optional(value, "text"));
  return dto;
}

}  // namespace velkor::core
