/*
 * Turns keychain and authentication result numbers into the small codes and texts that callers
 * see. A QtKeychain outcome goes through keychainResultOf to get a table key, mapKeychainResult
 * finds the row for it, and wrapFailure puts the row's text into a full sentence. Authentication
 * codes have a table of their own, searched by the same lookup. The tables are constant, so the
 * functions share no changing state.
 */
#include "keychain_errors.h"

#include <array>

namespace Velkor {
namespace {

// `result` is the key that is searched for, `code` is what callers get to compare.
struct Row {
  int result;
  int code;
  const char* text;
};

constexpr int kOtherCode = 7;
constexpr const char* kUnknownText = "Unknown error";

// The array size must match the number of rows: a larger size would add zeroed rows with a null
// text.
constexpr std::array<Row, 16> kKeychainResults{{
    {0, 0, "No error"},
    {-4, 6, "Function or operation not implemented"},
    {-36, 7, "I/O error"},
    {-49, 7, "Already open with with write permission"},
    {-50, 7, "Invalid parameters passed to a function"},
    {-108, 7, "Failed to allocate memory"},
    {-128, 3, "User canceled the operation"},
    {-909, 7, "Bad parameter or invalid state for operation"},
    {-2070, 7, "An internal component failed"},
    {-25291, 4, "No keychain is available. You may need to restart your computer"},
    {-25293, 4, "The user name or passphrase you entered is not correct"},
    {-25299, 7, "The specified item already exists in the keychain"},
    {-25300, 1, "The specified item could not be found in the keychain"},
    {-25308, 4, "User interaction is not allowed"},
    {-26275, 7, "Unable to decode the provided data"},
    {-67808, 4, "A cryptographic verification failure has occurred"},
}};

// Kept apart from the keychain table because the same number differs in meaning: -4 gives code 6
// there and code 2 here. There is no row for 0, so success has to be handled before the lookup.
constexpr std::array<Row, 11> kAuthenticationErrors{{
    {-1, 6, "The user failed to provide valid credentials"},
    {-2, 3, "The user tapped the cancel button in the authentication dialog"},
    {-3, 7,
     "The user tapped the fallback button in the authentication dialog, but no fallback is "
     "available for the authentication policy"},
    {-4, 2, "The system canceled authentication"},
    {-5, 7, "A passcode isn\u2019t set on the device"},
    {-6, 4, "Biometry is not available on the device"},
    {-7, 5, "The user has no enrolled biometric identities"},
    {-8, 7, "Biometry is locked because there were too many failed attempts"},
    {-10, 7, "The context was previously invalidated"},
    {-11, 7, "An attempt to authenticate with Apple Watch failed"},
    {-1004, 7, "Displaying the required authentication user interface is forbidden"},
}};

template <std::size_t N>
KeychainFailure lookup(const std::array<Row, N>& table, int key) {
  for (const Row& row : table) {
    if (row.result == key) {
      // The texts are UTF-8 and one holds a typographic apostrophe, so a Latin-1 conversion would
      // garble it.
      return {row.code, QString::fromUtf8(row.text)};
    }
  }
  return {kOtherCode, QString::fromUtf8(kUnknownText)};
}

}  // namespace

KeychainFailure mapKeychainResult(int result) { return lookup(kKeychainResults, result); }

KeychainFailure mapAuthenticationError(int platformCode) {
  return lookup(kAuthenticationErrors, platformCode);
}

int keychainResultOf(QKeychain::Error error) {
  switch (error) {
    case QKeychain::NoError:
      return KeychainResult::Success;
    case QKeychain::EntryNotFound:
      return KeychainResult::ItemNotFound;
    case QKeychain::CouldNotDeleteEntry:
      return KeychainResult::InternalComponent;
    case QKeychain::AccessDeniedByUser:
      return KeychainResult::UserCanceled;
    case QKeychain::AccessDenied:
      return KeychainResult::AuthFailed;
    case QKeychain::NoBackendAvailable:
      return KeychainResult::NotAvailable;
    case QKeychain::NotImplemented:
      return KeychainResult::NotImplemented;
    // OtherError, like a value outside the listed ones, ends at Unknown, which has no row and so
    // maps to code 7.
    case QKeychain::OtherError:
      break;
  }
  return KeychainResult::Unknown;
}

KeychainFailure wrapFailure(const KeychainFailure& failure, const char* textTemplate) {
  QString text = QString::fromUtf8(textTemplate);
  // Only the text changes; the code passes through, so callers can compare it whichever template
  // was used.
  text.replace(QStringLiteral("%1"), failure.text);
  return {failure.code, text};
}

}  // namespace Velkor
