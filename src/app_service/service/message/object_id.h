#pragma once

#include <string>

namespace velkor::message {

// A fresh 12-byte id as 24 lower-case hex digits: the time in seconds, a
// random value fixed per process and a process-wide counter, each 32 bits,
// big-endian. Any thread.
[[nodiscard]] std::string newObjectId();

}  // namespace velkor::message
