/*
 * Gives tests their build-time folders, a per-process state file path and temporary folders that
 * clean up after themselves.
 */
#include "support/test_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velkor::test {

std::filesystem::path sourceDir() { return VELKOR_TEST_SOURCE_DIR; }
std::filesystem::path buildDir() { return VELKOR_TEST_BUILD_DIR; }

// Only names the file, without creating it; a value already in the environment wins.
void keepCardLibraryOffUserData() {
  const auto file = std::filesystem::temp_directory_path() /
                    ("velkor-card-first-load-" + std::to_string(::getpid()) + ".json");
  ::setenv("VELKOR_MONDREL_STATE", file.c_str(), 0);
}

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the Xs, so `path_` is taken from `pattern` afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace velkor::test
