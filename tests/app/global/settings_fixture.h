#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "support/test_paths.h"

namespace velkor::test {

// A fresh data folder as the process's, and TEST_ENVIRONMENT unset, for the
// test's life; both restored afterwards. Set up in the constructor so that
// objects a derived fixture builds in its member initialisers already see the
// fresh folder.
class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() {
    saved_ = constants::processValues();
    constants::ProcessValues values = saved_;
    values.paths = constants::dataPathsFor(dataFolder_.str());
    constants::setProcessValues(values);
    if (const char* value = std::getenv("TEST_ENVIRONMENT")) savedTestEnvironment_ = value;
    unsetenv("TEST_ENVIRONMENT");
  }
  ~DataFolderTest() override {
    constants::setProcessValues(saved_);
    if (savedTestEnvironment_) {
      setenv("TEST_ENVIRONMENT", savedTestEnvironment_->c_str(), 1);
    } else {
      unsetenv("TEST_ENVIRONMENT");
    }
  }

  [[nodiscard]] std::filesystem::path settingsFolder() const { return dataFolder_.path() / "qt"; }

  TempDir dataFolder_{"velkor-global"};

 private:
  constants::ProcessValues saved_;
  std::optional<std::string> savedTestEnvironment_;
};

}  // namespace velkor::test
