// The language service over a translation folder beside a made-up
// executable folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/core/support/log_capture.h"
#include "app_service/service/language/service.h"
#include "support/test_paths.h"

namespace velkor::language {
namespace {

// Checks which translations the language service finds and what a switch does, with the setting
// and the installer replaced by members of the fixture. The service is given the bin folder and
// looks in the i18n folder beside it, so SetUp creates both and fills the second before making the
// service. stored_ plays the setting and reads as "en" while it is unset; installed_ and updates_
// collect the installed files and the announced languages in order.
class LanguageServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "bin");
    std::filesystem::create_directories(dir_.path() / "i18n");
    for (const char* name : {"qml_de.qm", "qml_en.qm", "readme.txt", "de.qm", "qml_.qm"})
      touch(name);
    service_ = std::make_unique<LanguageService>(
        events_, (dir_.path() / "bin").string(),
        LanguageSettingsAccess{[this] { return stored_.value_or("en"); },
                               [this](const std::string& language) { stored_ = language; }},
        [this](const std::string& path, bool retranslate) {
          installed_.emplace_back(path, retranslate);
        });
    events_.on(kEventLanguageUpdated,
               [this](const LanguageUpdatedArgs& args) { updates_.push_back(args.language); });
  }
  void touch(const std::string& name) { std::ofstream(dir_.path() / "i18n" / name) << "x"; }
  std::string i18n(const std::string& file) { return (dir_.path() / "i18n" / file).string(); }

  test::TempDir dir_{"language-test"};
  test::LogCapture logs_;
  core::EventEmitter events_;
  std::optional<std::string> stored_;
  std::vector<std::pair<std::string, bool>> installed_;
  std::vector<std::string> updates_;
  std::unique_ptr<LanguageService> service_;
};

TEST_F(LanguageServiceTest, FindsTheShippedCodesInPathOrder) {
  EXPECT_EQ(obtainLanguages(dir_.path() / "i18n"), (std::vector<std::string>{"", "de", "en"}));
  EXPECT_TRUE(obtainLanguages((dir_.path() / "missing").string()).empty());
}

TEST_F(LanguageServiceTest, InitInstallsTheStoredLanguageWithoutAnnouncing) {
  EXPECT_EQ(service_->currentLanguage(), "en");
  service_->init();
  EXPECT_EQ(service_->i18nPath(), (dir_.path() / "i18n").string());
  EXPECT_EQ(service_->languages(), (std::vector<std::string>{"", "de", "en"}));
  ASSERT_EQ(installed_.size(), 1u);
  EXPECT_EQ(installed_[0], std::make_pair(i18n("qml_en.qm"), false));
  // A second init installs the same file again, unlike setLanguage, which does nothing for the
  // current language.
  service_->init();
  EXPECT_EQ(installed_.size(), 2u);
  EXPECT_TRUE(updates_.empty());
}

TEST_F(LanguageServiceTest, SwitchingStoresInstallsAndAnnounces) {
  service_->init();
  EXPECT_TRUE(service_->setLanguage("de"));
  EXPECT_EQ(stored_, "de");
  EXPECT_EQ(installed_.back().first, i18n("qml_de.qm"));
  EXPECT_EQ(updates_, std::vector<std::string>{"de"});
  EXPECT_FALSE(service_->setLanguage("de"));
  // One install came from init and one from the switch; the repeated switch added none.
  EXPECT_EQ(installed_.size(), 2u);
  EXPECT_EQ(updates_.size(), 1u);
}

// None of these codes is among those found in the folder, so each is refused before the setting,
// the installer or the event is touched. The single install is the one init made.
TEST_F(LanguageServiceTest, CodesWithoutATranslationNeverBecomeAPath) {
  service_->init();
  for (const char* code : {"fr", "../../etc/passwd", "de/../en", ".."}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(service_->setLanguage(code));
  }
  EXPECT_EQ(installed_.size(), 1u);
  EXPECT_FALSE(stored_.has_value());
  EXPECT_TRUE(updates_.empty());
  // A stored code can be just as unknown as a requested one. init then installs nothing, and the
  // count stays at 1.
  stored_ = "../outside";
  service_->init();
  EXPECT_EQ(installed_.size(), 1u);
}

// Reads the build folder instead of the made-up one, so the translations have to be built before
// this test runs.
TEST_F(LanguageServiceTest, ShippedTranslationsAreFoundBesideTheBuiltProgram) {
  const auto codes = obtainLanguages((test::buildDir() / "i18n").string());
  EXPECT_NE(std::find(codes.begin(), codes.end(), "en"), codes.end());
}

}  // namespace
}  // namespace velkor::language
