#pragma once

#include <filesystem>

#include "support/test_paths.h"

namespace velkor::bench {

// velkor-desktop's install layout in a temporary folder (bin/ with the
// program and its QML plugins, lib/, and beside bin/ the fleets file and the
// screens bundle), made of the build's files. Each part that the folder
// named by VELKOR_BENCH_BASE holds in the same place (bin/velkor-desktop,
// bin/VelkorQ, lib/, resources.rcc) is taken from there instead, so a
// benchmark can run an earlier version of some parts beside this one.
class ProgramInstall {
 public:
  ProgramInstall();

  [[nodiscard]] std::filesystem::path executable() const;

 private:
  test::TempDir root_{"velkor-bench-install"};
};

// The one install of a benchmark program, made at first use.
const ProgramInstall& programInstall();

}  // namespace velkor::bench
