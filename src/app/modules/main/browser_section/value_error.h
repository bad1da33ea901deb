#pragma once

#include <stdexcept>

namespace velkor::browser_section {

// Raised by every operation of a browser interface that a derived class
// leaves unimplemented, so a missing override fails at its first call.
class ValueError : public std::logic_error {
 public:
  ValueError() : std::logic_error("No implementation available") {}
};

[[noreturn]] inline void unimplemented() { throw ValueError(); }

}  // namespace velkor::browser_section
