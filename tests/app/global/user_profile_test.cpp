/*
 * Checks the user profile from C++ and from QML: which of its names wins, when it signals, how the
 * login flag follows the account settings, and that QML can read it but not write it. The fixture
 * builds the profile over an account settings object that the tests also change directly, and
 * connects its recorders before the test body runs. Reads from QML go through a new engine each
 * time, so no value kept from an earlier read can hide a change.
 */
#include "app/global/user_profile.h"

#include <gtest/gtest.h>

#include "app/global/local_account_settings.h"
#include "app/global/qml_expression.h"
#include "app/global/settings_fixture.h"
#include "app/global/signal_recorder.h"

namespace velkor::global {
namespace {

class UserProfileTest : public test::DataFolderTest {
 protected:
  // Members are built in the order they are declared: the profile needs the account settings, and
  // the recorders need the profile.
  std::shared_ptr<LocalAccountSettings> accountSettings_ =
      LocalAccountSettings::newLocalAccountSettings();
  std::shared_ptr<UserProfile> profile_ = UserProfile::newUserProfile(accountSettings_);
  std::shared_ptr<test::SignalRecorder> nameChanged_ =
      test::SignalRecorder::watch(*profile_, "nameChanged()");
  std::shared_ptr<test::SignalRecorder> imageChanged_ =
      test::SignalRecorder::watch(*profile_, "imageChanged()");
  std::shared_ptr<test::SignalRecorder> duduveChanged_ =
      test::SignalRecorder::watch(*profile_, "currentUserDuduveChanged()");
};

TEST_F(UserProfileTest, NameIsThePreferredThenTheDisplayThenTheGeneratedName) {
  profile_->setFixedData("Brave Quick Fox", "0xkey", "0x04pub", false);
  EXPECT_EQ(profile_->getName(), "Brave Quick Fox");
  EXPECT_EQ(nameChanged_->count, 0);  // fixed data never notifies
  profile_->setDisplayName("Alice");
  EXPECT_EQ(profile_->getName(), "Alice");
  profile_->setPreferredName("alice.eth");
  EXPECT_EQ(profile_->getName(), "alice.eth");
  // One signal each for the display name and the preferred name; the fixed data added none.
  EXPECT_EQ(nameChanged_->count, 2);
  // An empty preferred name counts as none, so getName() falls back to the display name.
  profile_->setPreferredName("");
  EXPECT_EQ(profile_->getName(), "Alice");
}

TEST_F(UserProfileTest, SettersNotifyOnlyOnAChange) {
  profile_->setDisplayName("Alice");
  profile_->setDisplayName("Alice");
  EXPECT_EQ(nameChanged_->count, 1);
  profile_->setThumbnailImage("data:thumb");
  profile_->setThumbnailImage("data:thumb");
  EXPECT_EQ(imageChanged_->count, 1);
  EXPECT_EQ(profile_->getIcon(), "data:thumb");
  profile_->setCurrentUserDuduve(1);
  profile_->setCurrentUserDuduve(1);
  profile_->setCurrentUserDuduve(0);
  // Three writes but two changes: to 1 and back to 0.
  EXPECT_EQ(duduveChanged_->count, 2);
  // An empty text equals an unset one.
  profile_->setLargeImage("");
  EXPECT_EQ(imageChanged_->count, 1);
}

TEST_F(UserProfileTest, BiometricLoginFollowsTheAccountSettingWithoutASignal) {
  EXPECT_FALSE(profile_->getUsingBiometricLogin());  // no account file: "notNow"
  accountSettings_->setFileName("alice");
  accountSettings_->setStoreToKeychainValue("store");
  // Nothing is called on the profile between these checks, so the getter must work out its answer
  // on each call from the shared account settings and the environment.
  EXPECT_TRUE(profile_->getUsingBiometricLogin());
  // The test environment wins over the setting, which is still "store" here.
  setenv("TEST_ENVIRONMENT", "1", 1);
  EXPECT_FALSE(profile_->getUsingBiometricLogin());
  // Cleared before the next check, which would otherwise be false because of the variable and say
  // nothing about "never".
  unsetenv("TEST_ENVIRONMENT");
  accountSettings_->setStoreToKeychainValue("never");
  EXPECT_FALSE(profile_->getUsingBiometricLogin());
}

TEST_F(UserProfileTest, QmlReadsTheProfileAsReadOnlyProperties) {
  profile_->setFixedData("Brave Quick Fox", "0xkey", "0x04pub", true);
  profile_->setDisplayName("Alice");
  profile_->setCurrentUserDuduve(2);
  // evaluateQml() takes the variant by address, so it has to outlive the lambda's calls.
  const qml::QVariant variant(*profile_);
  const auto read = [&](const std::string& expression) {
    return test::evaluateQml(expression, {{"userProfile", &variant}});
  };
  EXPECT_EQ(read("userProfile.name").value.toString(), "Alice");
  EXPECT_EQ(read("userProfile.keyUid").value.toString(), "0xkey");
  EXPECT_EQ(read("userProfile.isMondrelUser").value.toBool(), true);
  EXPECT_EQ(read("userProfile.currentUserDuduve").value.toInt(), 2);
  // A write from QML does not reach the object.
  (void)read("userProfile.displayName = 'Mallory'");
  EXPECT_EQ(profile_->getDisplayName(), "Alice");
}

// The fixed data announces nothing, but a later read from QML gets it.
TEST_F(UserProfileTest, QmlReadsNewFixedDataAlthoughNothingWasAnnounced) {
  const qml::QVariant variant(*profile_);
  const auto read = [&](const std::string& expression) {
    return test::evaluateQml(expression, {{"userProfile", &variant}})
        .value.toString()
        .toStdString();
  };
  EXPECT_EQ(read("userProfile.username"), "");
  EXPECT_EQ(read("userProfile.name"), "");
  profile_->setFixedData("Brave Quick Fox", "0xkey", "0x04pub", false);
  // The name went from empty to a text with the count still 0, so a QML binding on nameChanged()
  // would not be refreshed; only a new read gets the name.
  EXPECT_EQ(nameChanged_->count, 0);
  EXPECT_EQ(read("userProfile.username"), "Brave Quick Fox");
  EXPECT_EQ(read("userProfile.name"), "Brave Quick Fox");
}

}  // namespace
}  // namespace velkor::global
