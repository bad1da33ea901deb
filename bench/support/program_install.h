#pragma once

#include <filesystem>

#include "support/test_paths.h"

namespace velkor::bench {

// velkor-desktop's install layout in a temporary folder (bin/ with the
// program and its QML plugins, lib/, and beside bin/ the fleets file and the
// screens bundle), made of the build's files, with the end-to-end program
// (bin/velkor-desktop-e2e, which loads the driver) as the program. With a
// base folder, each part that folder holds in the same place (the program,
// bin/VelkorQ, lib/, resources.rcc) is taken from there instead, so a
// benchmark can run an earlier version of some parts beside this one.
class ProgramInstall {
 public:
  explicit ProgramInstall(const std::filesystem::path& base = {});

  // The end-to-end program in the install.
  [[nodiscard]] std::filesystem::path executable() const;

 private:
  test::TempDir root_{"velkor-bench-install"};
};

// The folder VELKOR_BENCH_BASE names (the earlier version's parts), empty
// when it is not set.
std::filesystem::path baseFolder();

// The one install of this build, made at first use.
const ProgramInstall& programInstall();
// The one install over baseFolder(), made at first use.
const ProgramInstall& baseProgramInstall();

}  // namespace velkor::bench
