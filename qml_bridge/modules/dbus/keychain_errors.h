#pragma once

#include <qt5keychain/keychain.h>

#include <QString>

namespace Velkor {

// A failure as the keychain manager reports it: a small code that callers
// compare and a text for people. The codes are ours, not the platform's.
struct KeychainFailure {
  int code = 0;
  QString text;
};

// The keychain result codes that the error tables are keyed by. The Secret
// Service (through QtKeychain) and the unlock prompt are mapped onto them so
// that every platform reports the same codes and texts.
namespace KeychainResult {
inline constexpr int Success = 0;
inline constexpr int NotImplemented = -4;
inline constexpr int UserCanceled = -128;
inline constexpr int InternalComponent = -2070;
inline constexpr int NotAvailable = -25291;
inline constexpr int AuthFailed = -25293;
inline constexpr int ItemNotFound = -25300;
inline constexpr int Unknown = 1;  // matches no row: "Unknown error"
}  // namespace KeychainResult

namespace AuthenticationResult {
inline constexpr int AuthenticationFailed = -1;
inline constexpr int UserCancel = -2;
inline constexpr int SystemCancel = -4;
inline constexpr int NotAvailable = -6;
inline constexpr int NotInteractive = -1004;
}  // namespace AuthenticationResult

// Texts of the five failure kinds; %1 is the table text.
inline constexpr const char* kReadFailedTemplate =
    "Could not retrieve private key from keystore: %1";
inline constexpr const char* kStoreFailedTemplate = "Could not store data in settings: %1";
inline constexpr const char* kDeleteFailedTemplate =
    "Could not remove private key from keystore: %1";
inline constexpr const char* kPolicyFailedTemplate = "Could not evaluate policy: %1";
inline constexpr const char* kAuthenticationFailedTemplate =
    "User did not authenticate successfully: %1";

// The (code, text) of a keychain result code; unknown results give code 7,
// "Unknown error".
[[nodiscard]] KeychainFailure mapKeychainResult(int result);

// The (code, text) of an authentication error code; unknown codes give 7,
// "Unknown error".
[[nodiscard]] KeychainFailure mapAuthenticationError(int platformCode);

// The keychain result code that stands for a QtKeychain outcome.
[[nodiscard]] int keychainResultOf(QKeychain::Error error);

// The template with its %1 replaced by the failure's text.
[[nodiscard]] KeychainFailure wrapFailure(const KeychainFailure& failure, const char* textTemplate);

}  // namespace Velkor
