#pragma once

#include <functional>

namespace velkor::entry {

// What a program built on the entry adds to the product's run; the product
// itself adds nothing (the end-to-end program loads its driver this way).
struct ProgramHooks {
  // Called once the entry screen is loaded, on the GUI thread.
  std::function<void()> screensLoaded;
};

}  // namespace velkor::entry
