#pragma once

#include <stdexcept>

namespace velkor::keys {

// Thrown for bad input to the key functions (malformed path, key, phrase);
// what() says what was wrong and never repeats secret input.
class KeyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velkor::keys
