#include "support/program_install.h"

#include <cstdlib>
#include <string>

namespace velkor::bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProduct = "bin/velkor-desktop";
constexpr const char* kDrivenProgram = "bin/velkor-desktop-e2e";

// The part at `relative` from the base folder when it has one, else the build's.
fs::path part(const fs::path& base, const fs::path& relative) {
  if (!base.empty() && fs::exists(base / relative)) return base / relative;
  return test::buildDir() / relative;
}

// The driven program of the base folder, or of the build when the base has
// none. A base from before the test-only entry has the driver's loader in its
// product program.
fs::path drivenProgram(const fs::path& base) {
  if (!base.empty() && !fs::exists(base / kDrivenProgram) && fs::exists(base / kProduct)) {
    return base / kProduct;
  }
  return part(base, kDrivenProgram);
}

}  // namespace

ProgramInstall::ProgramInstall(const fs::path& base) {
  fs::create_directories(root_.path() / "bin");
  // A link where the build and the temp folder share a file system.
  const fs::path program = drivenProgram(base);
  std::error_code linkFailed;
  fs::create_hard_link(program, executable(), linkFailed);
  if (linkFailed) fs::copy_file(program, executable());
  fs::create_directory_symlink(part(base, "lib"), root_.path() / "lib");
  for (const char* module : {"bin/VelkorQ", "bin/QZXing"}) {
    fs::create_directory_symlink(part(base, module), root_.path() / module);
  }
  fs::copy_file(part(base, "fleets.json"), root_.path() / "fleets.json");
  fs::copy_file(part(base, "resources.rcc"), root_.path() / "resources.rcc");
}

fs::path ProgramInstall::executable() const { return root_.path() / kDrivenProgram; }

fs::path baseFolder() {
  const char* base = std::getenv("VELKOR_BENCH_BASE");
  return base != nullptr ? fs::path(base) : fs::path();
}

const ProgramInstall& programInstall() {
  static const ProgramInstall install;
  return install;
}

const ProgramInstall& baseProgramInstall() {
  static const ProgramInstall install(baseFolder());
  return install;
}

}  // namespace velkor::bench
