#pragma once

#include <filesystem>
#include <string>

namespace velkor::test {

// Folders of the source and build trees, for tests that read fixtures or start
// the built program.
std::filesystem::path sourceDir();
std::filesystem::path buildDir();

// A fresh folder under the system temp folder, removed when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "velkor-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace velkor::test
