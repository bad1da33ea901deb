/*
 * Checks the application-wide settings object against a real file: its defaults, its round trip
 * through disk, its change signals and its reading of TEST_ENVIRONMENT. The tests get the object
 * from open(), which works on the file "global" in the fixture's fresh data folder, so two calls
 * within one test meet the same file. The fixture clears TEST_ENVIRONMENT before the body runs and
 * restores it afterwards.
 */
#include "app/global/local_app_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/support/event_loop.h"
#include "app/global/settings_fixture.h"
#include "app/global/signal_recorder.h"

namespace velkor::global {
namespace {

class LocalAppSettingsTest : public test::DataFolderTest {
 protected:
  std::shared_ptr<LocalAppSettings> open() {
    return LocalAppSettings::newLocalAppSettings("global");
  }
};

TEST_F(LocalAppSettingsTest, FirstStartReadsTheDefaults) {
  auto settings = open();
  EXPECT_EQ(settings->getLanguage(), "en");
  EXPECT_EQ(settings->getTheme(), 2);
  EXPECT_FALSE(settings->getGeometry().isValid());
  EXPECT_EQ(settings->getVisibility(), 2);
  EXPECT_FALSE(settings->getCustomMouseScrollingEnabled());
  EXPECT_EQ(settings->getScrollVelocity(), 0);
  EXPECT_EQ(settings->getScrollDeceleration(), 0);
  EXPECT_TRUE(settings->getFakeLoadingScreenEnabled());
  EXPECT_FALSE(settings->getTestEnvironment());
}

TEST_F(LocalAppSettingsTest, ValuesSurviveReopeningTheFileUnderTheGlobalGroup) {
  {
    auto settings = open();
    settings->setLanguage("de");
    settings->setTheme(1);
    settings->setGeometry(qml::QVariant("10,20,300,400"));
    settings->setVisibility(5);
    settings->setCustomMouseScrollingEnabled(true);
    settings->setScrollVelocity(120);
    settings->setScrollDeceleration(7);
    settings->setFakeLoadingScreenEnabled(false);
    // Disposed and released before the file is opened, so the checks below see what reached the
    // disk.
    settings->dispose();
  }
  std::ifstream file(settingsFolder() / "global");
  std::stringstream content;
  content << file.rdbuf();
  // The raw text is checked beside the getters because a renamed group or key would still
  // round-trip here, yet lose the values in files already written.
  EXPECT_NE(content.str().find("[global]"), std::string::npos);
  EXPECT_NE(content.str().find("language=de"), std::string::npos);
  EXPECT_NE(content.str().find("app_visibility=5"), std::string::npos);

  auto settings = open();
  EXPECT_EQ(settings->getLanguage(), "de");
  EXPECT_EQ(settings->getTheme(), 1);
  EXPECT_EQ(settings->getGeometry().stringVal(), "10,20,300,400");
  EXPECT_EQ(settings->getVisibility(), 5);
  EXPECT_TRUE(settings->getCustomMouseScrollingEnabled());
  EXPECT_EQ(settings->getScrollVelocity(), 120);
  EXPECT_EQ(settings->getScrollDeceleration(), 7);
  EXPECT_FALSE(settings->getFakeLoadingScreenEnabled());
}

TEST_F(LocalAppSettingsTest, EveryWriteNotifiesEvenWhenTheValueIsUnchanged) {
  auto settings = open();
  auto recorder = test::SignalRecorder::watch(*settings, "languageChanged()");
  ASSERT_TRUE(recorder->connected);
  settings->setLanguage("fr");
  settings->setLanguage("fr");
  // The second write changes nothing, so a setter that compared first would stop at 1.
  EXPECT_EQ(recorder->count, 2);
}

TEST_F(LocalAppSettingsTest, TestEnvironmentIsAnyValueOfTheVariable) {
  auto settings = open();
  // Presence counts, not content. The object exists before the variable changes, so the getter
  // must look at the environment on each call.
  setenv("TEST_ENVIRONMENT", "", 1);
  EXPECT_TRUE(settings->getTestEnvironment());
  setenv("TEST_ENVIRONMENT", "0", 1);
  EXPECT_TRUE(settings->getTestEnvironment());
  unsetenv("TEST_ENVIRONMENT");
  EXPECT_FALSE(settings->getTestEnvironment());
}

}  // namespace
}  // namespace velkor::global
