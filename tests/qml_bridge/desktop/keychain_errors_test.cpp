// How Secret Service outcomes become the codes and texts callers see.
#include "keychain_errors.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"

namespace velkor::test {
namespace {

// Each row passes through keychainResultOf and then mapKeychainResult, so a change in either one
// shows up here. Codes 4 and 7 each occur twice with different texts, which is why the text is
// compared as well.
TEST(KeychainErrors, QtKeychainOutcomesMapOntoTheResultTable) {
  const struct {
    QKeychain::Error error;
    int code;
    const char* text;
  } cases[] = {
      {QKeychain::NoError, 0, "No error"},
      {QKeychain::EntryNotFound, 1, "The specified item could not be found in the keychain"},
      {QKeychain::CouldNotDeleteEntry, 7, "An internal component failed"},
      {QKeychain::AccessDeniedByUser, 3, "User canceled the operation"},
      {QKeychain::AccessDenied, 4, "The user name or passphrase you entered is not correct"},
      {QKeychain::NoBackendAvailable, 4,
       "No keychain is available. You may need to restart your computer"},
      {QKeychain::NotImplemented, 6, "Function or operation not implemented"},
      {QKeychain::OtherError, 7, "Unknown error"},
  };
  for (const auto& c : cases) {
    const Velkor::KeychainFailure failure =
        Velkor::mapKeychainResult(Velkor::keychainResultOf(c.error));
    EXPECT_EQ(failure.code, c.code) << c.text;
    EXPECT_EQ(failure.text, QString::fromUtf8(c.text));
  }
}

TEST(KeychainErrors, UnknownCodesAreUnknownErrors) {
  // The two mappers number their inputs separately: -1 is unknown here, while
  // mapAuthenticationError turns it into code 6.
  for (const int result : {-1, 42, -25301}) {
    EXPECT_EQ(Velkor::mapKeychainResult(result).code, 7);
    EXPECT_EQ(Velkor::mapKeychainResult(result).text, QStringLiteral("Unknown error"));
  }
  // Zero does not mean success for this mapper. It falls through to code 7 like the other unlisted
  // values.
  for (const int platformCode : {-9, 0, -12, 5}) {
    EXPECT_EQ(Velkor::mapAuthenticationError(platformCode).code, 7);
    EXPECT_EQ(Velkor::mapAuthenticationError(platformCode).text, QStringLiteral("Unknown error"));
  }
}

TEST(KeychainErrors, AuthenticationCodesKeepTheirTexts) {
  const struct {
    int platformCode;
    int code;
    const char* text;
  } cases[] = {
      {-1, 6, "The user failed to provide valid credentials"},
      {-2, 3, "The user tapped the cancel button in the authentication dialog"},
      {-4, 2, "The system canceled authentication"},
      {-5, 7, "A passcode isn\u2019t set on the device"},
      {-6, 4, "Biometry is not available on the device"},
      {-1004, 7, "Displaying the required authentication user interface is forbidden"},
  };
  for (const auto& c : cases) {
    const Velkor::KeychainFailure failure = Velkor::mapAuthenticationError(c.platformCode);
    EXPECT_EQ(failure.code, c.code) << c.platformCode;
    // One text contains U+2019, which takes three bytes in UTF-8, so the expected bytes must be
    // decoded as UTF-8 to compare equal.
    EXPECT_EQ(failure.text, QString::fromUtf8(c.text));
  }
}

TEST(KeychainErrors, TemplatesWrapTheTableText) {
  // The percent sign in the sample must survive, so the inserted text may not be treated as a
  // format of its own. The wrapper changes the text and passes code 1 through.
  const Velkor::KeychainFailure wrapped =
      Velkor::wrapFailure({1, QStringLiteral("50% done")}, Velkor::kStoreFailedTemplate);
  EXPECT_EQ(wrapped.code, 1);
  EXPECT_EQ(wrapped.text, QStringLiteral("Could not store data in settings: 50% done"));
}

}  // namespace
}  // namespace velkor::test
