#include "app/global/local_account_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/global/qml_expression.h"
#include "app/global/settings_fixture.h"
#include "app/global/signal_recorder.h"

namespace velkor::global {
namespace {

namespace fs = std::filesystem;

class LocalAccountSettingsTest : public test::DataFolderTest {
 protected:
  std::shared_ptr<LocalAccountSettings> settings_ = LocalAccountSettings::newLocalAccountSettings();
};

TEST_F(LocalAccountSettingsTest, WithoutAnAccountFileReadsNotNowAndDropsWrites) {
  auto recorder = test::SignalRecorder::watch(*settings_, "storeToKeychainValueChanged()");
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "notNow");
  settings_->setStoreToKeychainValue("store");
  EXPECT_EQ(recorder->count, 0);
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "notNow");
  EXPECT_FALSE(fs::exists(settingsFolder()));
}

TEST_F(LocalAccountSettingsTest, AnAccountFileWithoutTheKeyReadsEmptyThenWhatWasStored) {
  settings_->setFileName("alice");
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "");
  auto recorder = test::SignalRecorder::watch(*settings_, "storeToKeychainValueChanged()");
  settings_->setStoreToKeychainValue("never");
  settings_->setStoreToKeychainValue("never");
  EXPECT_EQ(recorder->count, 2);
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "never");
}

TEST_F(LocalAccountSettingsTest, TestEnvironmentReadsNotNowButStillStores) {
  settings_->setFileName("alice");
  settings_->setStoreToKeychainValue("store");
  setenv("TEST_ENVIRONMENT", "", 1);
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "notNow");
  unsetenv("TEST_ENVIRONMENT");
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "store");
}

TEST_F(LocalAccountSettingsTest, SwitchingAccountsSwitchesFilesWithoutASignal) {
  settings_->setFileName("alice");
  settings_->setStoreToKeychainValue("store");
  auto recorder = test::SignalRecorder::watch(*settings_, "storeToKeychainValueChanged()");
  settings_->setFileName("bob");
  EXPECT_EQ(recorder->count, 0);
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "");
  settings_->setFileName("alice");
  EXPECT_EQ(settings_->getStoreToKeychainValue(), "store");
}

// The switch announces nothing, but a later read from QML gets the new file's value.
TEST_F(LocalAccountSettingsTest, QmlReadsTheNewAccountsValueAfterASwitch) {
  const qml::QVariant variant(*settings_);
  const auto qmlValue = [&] {
    return test::evaluateQml("localAccountSettings.storeToKeychainValue",
                             {{"localAccountSettings", &variant}})
        .value.toString()
        .toStdString();
  };
  settings_->setFileName("alice");
  settings_->setStoreToKeychainValue("store");
  settings_->setFileName("bob");
  settings_->setStoreToKeychainValue("never");
  settings_->setFileName("alice");
  EXPECT_EQ(qmlValue(), "store");
  settings_->setFileName("bob");
  EXPECT_EQ(qmlValue(), "never");
}

struct FileNameCase {
  std::string profileName;
  std::string fileName;  // inside the settings folder
};

TEST_F(LocalAccountSettingsTest, ProfileNameBecomesOneSafeFileNameInTheSettingsFolder) {
  const std::vector<FileNameCase> cases{
      {"Alice Smith", "Alice Smith"},
      {"../../evil", "%2E%2E%2F..%2Fevil"},
      {"..", "%2E%2E"},
      {"a/b", "a%2Fb"},
      {"back\\slash", "back%5Cslash"},
      {".hidden", "%2Ehidden"},
      {"50%", "50%25"},
      {"line\nbreak", "line%0Abreak"},
      {"ünïcödé", "ünïcödé"},
  };
  for (const auto& c : cases) {
    settings_->setFileName(c.profileName);
    settings_->setStoreToKeychainValue("notNow");
    const fs::path expected = settingsFolder() / c.fileName;
    EXPECT_EQ(settings_->filePath(), expected.string()) << c.profileName;
    EXPECT_EQ(fs::path(settings_->filePath()).parent_path(), settingsFolder()) << c.profileName;
  }
  settings_->dispose();
  // Nothing was written outside the settings folder.
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder_.path())) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(entry.path().parent_path(), settingsFolder()) << entry.path();
    }
  }
}

TEST_F(LocalAccountSettingsTest, EncodedAndPlainNamesOpenTheSameFile) {
  for (const std::string name : {"plain", "a/b", "50%", ".x"}) {
    settings_->setFileName(name);
    const std::string viaName = settings_->filePath();
    const std::string component = fs::path(viaName).filename().string();
    settings_->setEncodedFileName(component);
    EXPECT_EQ(settings_->filePath(), viaName) << name;
  }
}

TEST_F(LocalAccountSettingsTest, EmptyNameNeverClosesTheOpenFile) {
  settings_->setFileName("");
  EXPECT_FALSE(settings_->hasFile());
  settings_->setFileName("alice");
  const std::string alicePath = settings_->filePath();
  settings_->setFileName("");
  settings_->setEncodedFileName("");
  EXPECT_TRUE(settings_->hasFile());
  EXPECT_EQ(settings_->filePath(), alicePath);
}

}  // namespace
}  // namespace velkor::global
