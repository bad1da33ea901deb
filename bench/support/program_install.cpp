#include "support/program_install.h"

#include <cstdlib>
#include <string>

namespace velkor::bench {

namespace fs = std::filesystem;

namespace {

// The part at `relative` from the base folder when it has one, else the build's.
fs::path part(const fs::path& relative) {
  if (const char* base = std::getenv("VELKOR_BENCH_BASE"); base != nullptr && *base != '\0') {
    const fs::path other = fs::path(base) / relative;
    if (fs::exists(other)) return other;
  }
  return test::buildDir() / relative;
}

}  // namespace

ProgramInstall::ProgramInstall() {
  fs::create_directories(root_.path() / "bin");
  // A link where the build and the temp folder share a file system.
  std::error_code linkFailed;
  fs::create_hard_link(part("bin/velkor-desktop"), executable(), linkFailed);
  if (linkFailed) fs::copy_file(part("bin/velkor-desktop"), executable());
  fs::create_directory_symlink(part("lib"), root_.path() / "lib");
  for (const char* module : {"bin/VelkorQ", "bin/QZXing"}) {
    fs::create_directory_symlink(part(module), root_.path() / module);
  }
  fs::copy_file(part("fleets.json"), root_.path() / "fleets.json");
  fs::copy_file(part("resources.rcc"), root_.path() / "resources.rcc");
}

fs::path ProgramInstall::executable() const { return root_.path() / "bin" / "velkor-desktop"; }

const ProgramInstall& programInstall() {
  static const ProgramInstall install;
  return install;
}

}  // namespace velkor::bench
