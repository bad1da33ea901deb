#pragma once

#include <stdexcept>

namespace velkor::wallet_section {

// Raised by an operation of a sub-module interface that the derived class
// leaves unimplemented, so a missing override fails at its first call.
class NoImplementation : public std::logic_error {
 public:
  NoImplementation() : std::logic_error("No implementation available") {}
};

[[noreturn]] inline void noImplementation() { throw NoImplementation(); }

}  // namespace velkor::wallet_section
