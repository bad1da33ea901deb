#include "app/global/global_singleton.h"

#include <gtest/gtest.h>

#include "app/global/local_account_settings.h"
#include "app/global/local_app_settings.h"
#include "app/global/settings_fixture.h"
#include "app/global/user_profile.h"
#include "app/global/utils.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::global {
namespace {

class GlobalSingletonTest : public test::DataFolderTest {
 protected:
  void TearDown() override {
    GlobalSingleton::dispose();
    test::DataFolderTest::TearDown();
  }
};

TEST_F(GlobalSingletonTest, ProfileCreatedFirstUsesTheAccountSettingsAccessorsHandOut) {
  UserProfile& profile = GlobalSingleton::userProfile();
  LocalAccountSettings& accountSettings = GlobalSingleton::localAccountSettings();
  accountSettings.setFileName("alice");
  accountSettings.setStoreToKeychainValue("store");
  EXPECT_TRUE(profile.getUsingBiometricLogin());
  EXPECT_EQ(&GlobalSingleton::userProfile(), &profile);
}

TEST_F(GlobalSingletonTest, EachObjectIsCreatedOnceUntilTheTeardown) {
  LocalAppSettings& first = GlobalSingleton::localAppSettings();
  EXPECT_EQ(&GlobalSingleton::localAppSettings(), &first);
  first.setLanguage("de");
  Utils& utils = GlobalSingleton::utils();
  GlobalSingleton::dispose();
  // The utilities outlive the teardown; the settings are made anew, from the file.
  EXPECT_EQ(&GlobalSingleton::utils(), &utils);
  EXPECT_EQ(GlobalSingleton::localAppSettings().getLanguage(), "de");
}

TEST_F(GlobalSingletonTest, RootContextHelperNeverCreatesAnEngine) {
  GlobalSingleton::dispose();
  ASSERT_FALSE(GlobalSingleton::hasEngine());
  GlobalSingleton::setRootContextProperty("late", qml::QVariant("value"));
  EXPECT_FALSE(GlobalSingleton::hasEngine());
  (void)GlobalSingleton::engine();
  EXPECT_TRUE(GlobalSingleton::hasEngine());
  GlobalSingleton::setRootContextProperty("early", qml::QVariant("value"));
  GlobalSingleton::dispose();
  EXPECT_FALSE(GlobalSingleton::hasEngine());
}

}  // namespace
}  // namespace velkor::global
