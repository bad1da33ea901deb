#include "app/global/local_account_sensitive_settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <string>
#include <vector>

#include "app/global/qml_expression.h"
#include "app/global/settings_fixture.h"
#include "app/global/signal_recorder.h"

namespace velkor::global {
namespace {

class SensitiveSettingsTest : public test::DataFolderTest {
 protected:
  std::shared_ptr<LocalAccountSensitiveSettings> settings_ =
      LocalAccountSensitiveSettings::newLocalAccountSensitiveSettings();
  qml::QVariant variant_{*settings_};

  // Calls a slot by name the way QML does; answers the result variant.
  qml::QVariant callSlot(const std::string& name, std::vector<qml::QVariant> arguments = {}) {
    std::vector<qml::QVariant> all;
    all.emplace_back();
    for (auto& a : arguments) all.push_back(std::move(a));
    settings_->onSlotCalled(name, all);
    return all[0];
  }

  test::QmlResult qmlValue(const std::string& expression) {
    return test::evaluateQml(expression, {{"localAccountSensitiveSettings", &variant_}});
  }

  std::string filePath() const { return (settingsFolder() / "0x04abc").string(); }
};

TEST_F(SensitiveSettingsTest, BeforeAFileIsSetReadsGiveDefaultsAndWritesAreDropped) {
  auto recorder = test::SignalRecorder::watch(*settings_, "showOnlineUsersChanged()");
  EXPECT_TRUE(callSlot("getShowOnlineUsers").boolVal());
  EXPECT_EQ(callSlot("getfontSize").intVal(), 2);
  (void)callSlot("setShowOnlineUsers", {qml::QVariant(false)});
  EXPECT_EQ(recorder->count, 0);
  settings_->setFileName("0x04abc");
  EXPECT_TRUE(callSlot("getShowOnlineUsers").boolVal());
}

TEST_F(SensitiveSettingsTest, ANewFileReadsEachDefaultThroughQml) {
  settings_->setFileName("0x04abc");
  struct Expectation {
    const char* property;
    ::QVariant value;
  };
  const std::vector<Expectation> expectations{
      {"nodeManagementEnabled", false},
      {"isBrowserEnabled", false},
      {"showOnlineUsers", true},
      {"fontSize", 2},
      {"shouldShowBrowserSearchEngine", 3},
      {"useBrowserEthereumExplorer", 1},
      {"activeSection", QString("")},
      {"recentEmojis", QString("")},
      {"showDeleteMessageWarning", true},
      {"compatibilityMode", true},
      {"userDeclinedBackupBanner", false},
  };
  for (const auto& e : expectations) {
    const auto result = qmlValue(std::string("localAccountSensitiveSettings.") + e.property);
    EXPECT_EQ(result.error, "") << e.property;
    EXPECT_EQ(result.value.toString(), e.value.toString()) << e.property;
  }
  EXPECT_FALSE(callSlot("getChatSplitView").isValid());
  EXPECT_TRUE(callSlot("getRecentEmojis").isValid());
}

TEST_F(SensitiveSettingsTest, QmlWritesStoreAndNotifyEveryTime) {
  settings_->setFileName("0x04abc");
  auto recorder = test::SignalRecorder::watch(*settings_, "fontSizeChanged()");
  auto result = qmlValue(
      "localAccountSensitiveSettings.fontSize = 5, localAccountSensitiveSettings.fontSize = 5, "
      "localAccountSensitiveSettings.fontSize");
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.value.toInt(), 5);
  EXPECT_EQ(recorder->count, 2);
}

TEST_F(SensitiveSettingsTest, KeysThatDifferFromTheirPropertyAreReadAndWrittenUnderTheFileKey) {
  settings_->setFileName("0x04abc");
  settings_->setIsBrowserEnabled(true);
  (void)callSlot("setHiddenCommunityChannelAndCategoriesBanners", {qml::QVariant("c1,c2")});
  settings_->dispose();

  QSettings file(QString::fromStdString(filePath()), QSettings::IniFormat);
  EXPECT_TRUE(file.value("isExperimentalBrowserEnabled").toBool());
  EXPECT_FALSE(file.contains("isBrowserEnabled"));
  EXPECT_EQ(file.value("hiddenCommunityChannelsAndCategoriesBanner").toString(), "c1,c2");
  // A file that knows only the property's own name reads the default.
  file.remove("isExperimentalBrowserEnabled");
  file.setValue("isBrowserEnabled", true);
  file.sync();

  auto reopened = LocalAccountSensitiveSettings::newLocalAccountSensitiveSettings();
  reopened->setFileName("0x04abc");
  EXPECT_FALSE(reopened->getIsBrowserEnabled());
  EXPECT_EQ(reopened->read("hiddenCommunityChannelAndCategoriesBanners").stringVal(), "c1,c2");
}

TEST_F(SensitiveSettingsTest, BrowserSelectorAndOpenLinksAlwaysReadFalseButStillStore) {
  settings_->setFileName("0x04abc");
  for (const char* property : {"showBrowserSelector", "openLinksInVelkor"}) {
    const std::string name(property);
    auto recorder = test::SignalRecorder::watch(*settings_, name + "Changed()");
    const std::string capitalised =
        std::string(1, static_cast<char>(name[0] - 'a' + 'A')) + name.substr(1);
    (void)callSlot("set" + capitalised, {qml::QVariant(true)});
    EXPECT_EQ(recorder->count, 1) << property;
    EXPECT_FALSE(callSlot("get" + capitalised).boolVal()) << property;
    EXPECT_TRUE(settings_->getSettingsPropBool(name, qml::QVariant(false))) << property;
  }
}

TEST_F(SensitiveSettingsTest, LastOpenChatLivesOnlyInItsGroup) {
  EXPECT_EQ(settings_->getSectionLastOpenChat("section"), "");  // no file yet
  settings_->setFileName("0x04abc");
  EXPECT_EQ(settings_->getSectionLastOpenChat("section"), "");
  settings_->removeSectionChatRecord("section");
  settings_->setSectionLastOpenChat("section", "chat-1");
  settings_->setActiveSection("section");
  EXPECT_EQ(settings_->getSectionLastOpenChat("section"), "chat-1");
  EXPECT_EQ(settings_->getSettingsPropString("section", qml::QVariant("none")), "none");
  EXPECT_EQ(settings_->getActiveSection(), "section");
  settings_->removeSectionChatRecord("section");
  EXPECT_EQ(settings_->getSectionLastOpenChat("section"), "");
}

// Opening another file announces nothing, but a later read from QML gets its values.
TEST_F(SensitiveSettingsTest, QmlReadsTheNewFilesValuesAfterAnotherFileIsOpened) {
  settings_->setFileName("0x04abc");
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.fontSize").value.toInt(), 2);
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.activeSection").value.toString(), "");
  settings_->setFileName("0x04def");
  (void)callSlot("setfontSize", {qml::QVariant(std::int64_t{4})});
  (void)callSlot("setActiveSection", {qml::QVariant("wallet")});
  settings_->setFileName("0x04abc");
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.fontSize").value.toInt(), 2);
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.activeSection").value.toString(), "");
  settings_->setFileName("0x04def");
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.fontSize").value.toInt(), 4);
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.activeSection").value.toString(), "wallet");
}

// An empty name names no account: the open file is closed and none is
// opened (not the settings folder itself), so reads give the defaults again,
// QML's among them, and writes are dropped.
TEST_F(SensitiveSettingsTest, AnEmptyNameClosesTheOpenFileAndOpensNone) {
  settings_->setFileName("0x04abc");
  (void)callSlot("setfontSize", {qml::QVariant(std::int64_t{4})});
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.fontSize").value.toInt(), 4);
  settings_->setFileName("");
  EXPECT_EQ(qmlValue("localAccountSensitiveSettings.fontSize").value.toInt(), 2);
  auto recorder = test::SignalRecorder::watch(*settings_, "showOnlineUsersChanged()");
  (void)callSlot("setShowOnlineUsers", {qml::QVariant(false)});
  EXPECT_EQ(recorder->count, 0);
  EXPECT_TRUE(callSlot("getShowOnlineUsers").boolVal());
  settings_->setFileName("0x04abc");
  EXPECT_EQ(callSlot("getfontSize").intVal(), 4);
  EXPECT_TRUE(callSlot("getShowOnlineUsers").boolVal());
}

TEST_F(SensitiveSettingsTest, UnknownSlotChangesNothing) {
  settings_->setFileName("0x04abc");
  const auto result = callSlot("setNoSuchSetting", {qml::QVariant(true)});
  EXPECT_FALSE(result.isValid());
  EXPECT_EQ(LocalAccountSensitiveSettings::settingsTable().size(), 42u);
  EXPECT_THROW((void)settings_->read("noSuchSetting"), std::invalid_argument);
}

}  // namespace
}  // namespace velkor::global
