#pragma once

#include <filesystem>
#include <string>

namespace velkor::test {

// Folders of the source and build trees, for tests that read fixtures or start
// the built program.
std::filesystem::path sourceDir();
std::filesystem::path buildDir();

// Points the card library's first load at a file of this process's own,
// away from the user's data folder (the tests then pick their own state
// file). Call it before any thread starts: adding a variable to the
// environment while another thread reads it can crash that thread.
void keepCardLibraryOffUserData();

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
