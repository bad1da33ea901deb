#include "entry/malloc_arenas.h"

#include <malloc.h>

#include <cstdlib>

namespace velkor::entry {

std::optional<int> mallocArenaCap(const char* arenaMaxVariable) {
  if (arenaMaxVariable != nullptr) return std::nullopt;
  return kMallocArenas;
}

void capMallocArenas() {
  if (const auto cap = mallocArenaCap(std::getenv("MALLOC_ARENA_MAX"))) {
    // Only a hint: a sanitizer's allocator ignores it.
    ::mallopt(M_ARENA_MAX, *cap);
  }
}

}  // namespace velkor::entry
