#pragma once

#include <string>

namespace velkor::core {

// Overwrites every byte the text's buffer holds (up to its capacity, so also
// what a shorter later value left behind) and leaves it empty. For task texts
// and record fields that may hold a password once they are no longer needed;
// the compiler may not drop the writes.
void wipeText(std::string& text) noexcept;

}  // namespace velkor::core
