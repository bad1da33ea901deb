#pragma once

// Switches the C locale to German (decimal comma) for one scope, building the
// locale into the build folder when the machine has none installed.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_paths.h"

namespace velkor::shared_models::test {

class GermanLocale {
 public:
  GermanLocale() {
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
      active_ = true;
      return;
    }
    const std::filesystem::path folder = velkor::test::buildDir() / "test-locales";
    if (!std::filesystem::exists(folder / "de_DE.UTF-8")) {
      std::filesystem::create_directories(folder);
      const std::string command =
          "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
      [[maybe_unused]] const int status = std::system(command.c_str());
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  // Whether the decimal point really is a comma now.
  [[nodiscard]] bool active() const {
    return active_ && std::string(std::localeconv()->decimal_point) == ",";
  }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace velkor::shared_models::test
