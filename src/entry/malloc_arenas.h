#pragma once

#include <optional>

namespace velkor::entry {

// glibc gives each thread that allocates under contention an arena of its
// own, up to eight per core, and an arena keeps the memory freed into it: the
// program's worker and Qt threads held tens of MiB that way.
inline constexpr int kMallocArenas = 4;

// The arena cap the program sets: kMallocArenas, or none when the
// environment names one (`arenaMaxVariable` is MALLOC_ARENA_MAX's value, or
// null when it is not set); glibc reads that itself.
[[nodiscard]] std::optional<int> mallocArenaCap(const char* arenaMaxVariable);

// Sets the cap for this process; first thing in main, before threads start.
void capMallocArenas();

}  // namespace velkor::entry
