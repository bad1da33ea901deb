#pragma once

#include <stdexcept>

namespace velkor::shared {

// Raised by every operation of a module's access interface that the class
// implementing it leaves out, so a missing override fails at its first call.
class ValueError : public std::logic_error {
 public:
  ValueError() : std::logic_error("No implementation available") {}
};

[[noreturn]] inline void unimplemented() { throw ValueError(); }

}  // namespace velkor::shared
