#pragma once

#include <cstdint>
#include <string>

namespace velkor::core {

// The id under which the event bus keeps a handler: a random version-4 UUID
// held as its two 64-bit halves. Uniqueness rests on randomness alone.
struct HandlerId {
  std::int64_t mostSignificant = 0;
  std::int64_t leastSignificant = 0;

  // A fresh random id (version nibble 4, variant bits 10).
  [[nodiscard]] static HandlerId generate();

  [[nodiscard]] std::string toString() const;

  friend bool operator==(const HandlerId&, const HandlerId&) = default;
};

}  // namespace velkor::core
