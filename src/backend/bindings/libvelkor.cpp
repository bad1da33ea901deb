/*
 * Passes each call straight on to the matching C function of the backend library and brings the
 * reply back as a program string. Arguments go out through argText, which lends the string's own
 * buffer instead of copying it, and replies come back through takeText, which copies the text and
 * then frees it. No state is kept and no lock is taken here, so the order of calls is left to the
 * callers. Replies are not parsed: a failure that the library words in its reply is returned like
 * any other text, and a null reply becomes the empty string.
 */
#include "backend/bindings/libvelkor.h"

#include <libvelkor.h>

#include "backend/bindings/library_text.h"

namespace velkor::libvelkor {

using bindings::argText;
using bindings::takeText;
using bindings::toCInt;

// The nesting gives the order of work for the wrappers below: the argument pointer borrows from
// `value`, which outlives the call, and takeText runs only after the library has returned. No
// length is passed, so a C text ends at its first NUL: the characters a, b, NUL, c arrive as "ab".
std::string isAlias(const std::string& value) { return takeText(IsAlias(argText(value))); }

std::string generateAlias(const std::string& publicKey) {
  return takeText(GenerateAlias(argText(publicKey)));
}

std::string emojiHash(const std::string& publicKey) {
  return takeText(EmojiHash(argText(publicKey)));
}

std::string colorHash(const std::string& publicKey) {
  return takeText(ColorHash(argText(publicKey)));
}

std::string colorID(const std::string& publicKey) { return takeText(ColorID(argText(publicKey))); }

// When `key` and `outBase` are both empty, argText gives the same static buffer for both. That
// works because the library only reads its arguments.
std::string multiformatSerializePublicKey(const std::string& key, const std::string& outBase) {
  return takeText(MultiformatSerializePublicKey(argText(key), argText(outBase)));
}

std::string multiformatDeserializePublicKey(const std::string& key, const std::string& outBase) {
  return takeText(MultiformatDeserializePublicKey(argText(key), argText(outBase)));
}

std::string decompressPublicKey(const std::string& key) {
  return takeText(DecompressPublicKey(argText(key)));
}

std::string compressPublicKey(const std::string& key) {
  return takeText(CompressPublicKey(argText(key)));
}

// All three parameters are strings, so the compiler cannot notice a swapped pair; the order here
// has to match the C function by hand. The passwords go out exactly as given: hashing them (see
// hashPassword in call_forms) is up to the caller.
std::string changeDatabasePassword(const std::string& keyUid, const std::string& password,
                                   const std::string& newPassword) {
  return takeText(ChangeDatabasePassword(argText(keyUid), argText(password), argText(newPassword)));
}

// The third text is the configuration, while loginWithMondrel takes a chat key in that place. Both
// are strings, so passing the wrong one still compiles.
std::string loginWithConfig(const std::string& accountData, const std::string& password,
                            const std::string& configJson) {
  return takeText(LoginWithConfig(argText(accountData), argText(password), argText(configJson)));
}

// Takes one finished request text. The callPrivateRPC that messagingRpc uses is another function,
// which takes a method name and params separately.
std::string callPrivateRPC(const std::string& inputJson) {
  return takeText(CallPrivateRPC(argText(inputJson)));
}

// The one argument has to carry both the mnemonic and the paths, since nothing is joined or split
// here.
std::string createAccountFromMnemonicAndDeriveAccountsForPaths(
    const std::string& mnemonicAndPaths) {
  return takeText(CreateAccountFromMnemonicAndDeriveAccountsForPaths(argText(mnemonicAndPaths)));
}

std::string validateMnemonic(const std::string& mnemonic) {
  return takeText(ValidateMnemonic(argText(mnemonic)));
}

// The compiler may evaluate the five argText calls in any order. This is harmless, because each
// only reads its own string and changes nothing shared.
std::string convertToMondrelAccount(const std::string& accountData, const std::string& settingsJson,
                                    const std::string& mondrelUid, const std::string& password,
                                    const std::string& newPassword) {
  return takeText(ConvertToMondrelAccount(argText(accountData), argText(settingsJson),
                                          argText(mondrelUid), argText(password),
                                          argText(newPassword)));
}

std::string initKeystore(const std::string& keyDir) {
  return takeText(InitKeystore(argText(keyDir)));
}

std::string multiAccountStoreAccount(const std::string& paramsJson) {
  return takeText(MultiAccountStoreAccount(argText(paramsJson)));
}

std::string multiAccountStoreDerivedAccounts(const std::string& paramsJson) {
  return takeText(MultiAccountStoreDerivedAccounts(argText(paramsJson)));
}

// An empty argument is not left out or refused: it reaches the library as an empty text in its own
// position, so the other four keep their places.
std::string saveAccountAndLogin(const std::string& accountData, const std::string& password,
                                const std::string& settingsJson, const std::string& configJson,
                                const std::string& subaccountData) {
  return takeText(SaveAccountAndLogin(argText(accountData), argText(password),
                                      argText(settingsJson), argText(configJson),
                                      argText(subaccountData)));
}

std::string multiAccountImportMnemonic(const std::string& paramsJson) {
  return takeText(MultiAccountImportMnemonic(argText(paramsJson)));
}

std::string multiAccountDeriveAddresses(const std::string& paramsJson) {
  return takeText(MultiAccountDeriveAddresses(argText(paramsJson)));
}

// Takes the arguments of saveAccountAndLogin in the same order and adds the chat key at the end.
std::string saveAccountAndLoginWithMondrel(
    const std::string& accountData, const std::string& password, const std::string& settingsJson,
    const std::string& configJson, const std::string& subaccountData, const std::string& chatKey) {
  return takeText(SaveAccountAndLoginWithMondrel(argText(accountData), argText(password),
                                                 argText(settingsJson), argText(configJson),
                                                 argText(subaccountData), argText(chatKey)));
}

std::string openAccounts(const std::string& dataDir) {
  return takeText(OpenAccounts(argText(dataDir)));
}

std::string loginWithMondrel(const std::string& accountData, const std::string& password,
                             const std::string& chatKey) {
  return takeText(LoginWithMondrel(argText(accountData), argText(password), argText(chatKey)));
}

// The old directory comes before the new one; both are plain strings, so a swap would go unnoticed
// until the library acts on it.
std::string migrateKeyStoreDir(const std::string& accountData, const std::string& password,
                               const std::string& oldDir, const std::string& newDir) {
  return takeText(MigrateKeyStoreDir(argText(accountData), argText(password), argText(oldDir),
                                     argText(newDir)));
}

std::string verifyDatabasePassword(const std::string& keyUid, const std::string& password) {
  return takeText(VerifyDatabasePassword(argText(keyUid), argText(password)));
}

std::string inputConnectionStringForBootstrapping(const std::string& connectionString,
                                                  const std::string& configJson) {
  return takeText(
      InputConnectionStringForBootstrapping(argText(connectionString), argText(configJson)));
}

std::string createAccountFromPrivateKey(const std::string& paramsJson) {
  return takeText(CreateAccountFromPrivateKey(argText(paramsJson)));
}

std::string getPasswordStrengthScore(const std::string& paramsJson) {
  return takeText(GetPasswordStrengthScore(argText(paramsJson)));
}

// The password comes last, after the directory and the address, whereas verifyDatabasePassword
// takes only a key uid before it.
std::string verifyAccountPassword(const std::string& keyStoreDir, const std::string& address,
                                  const std::string& password) {
  return takeText(VerifyAccountPassword(argText(keyStoreDir), argText(address), argText(password)));
}

std::string switchFleet(const std::string& fleet, const std::string& configJson) {
  return takeText(SwitchFleet(argText(fleet), argText(configJson)));
}

std::string getConnectionStringForBootstrappingAnotherDevice(const std::string& configJson) {
  return takeText(GetConnectionStringForBootstrappingAnotherDevice(argText(configJson)));
}

std::string generateImages(const std::string& filePath, std::int64_t aX, std::int64_t aY,
                           std::int64_t bX, std::int64_t bY) {
  // Every corner is checked before anything is sent.
  const int x1 = toCInt(aX, "aX");
  // Separate statements fix the order of the checks, so with both aY and bX out of range the
  // exception names aY. Inside the argument list of the call the order would be unspecified.
  const int y1 = toCInt(aY, "aY");
  // For example, a bX of 2147483647 still fits a 32-bit int, while 2147483648 throws and the
  // library is never called.
  const int x2 = toCInt(bX, "bX");
  const int y2 = toCInt(bY, "bY");
  // Only the range has been checked. Negative corners, or a second corner that lies before the
  // first, such as 80, 80, 0, 0, are passed on unchanged.
  return takeText(GenerateImages(argText(filePath), x1, y1, x2, y2));
}

// Without arguments there is nothing to lend, but the reply still has to go through takeText to be
// released.
std::string getNodeConfig() { return takeText(GetNodeConfig()); }

// No cached state needs resetting here, so the whole effect of the call lies in the library.
std::string logout() { return takeText(Logout()); }

std::string convertToRegularAccount(const std::string& mnemonic, const std::string& currPassword,
                                    const std::string& newPassword) {
  return takeText(
      ConvertToRegularAccount(argText(mnemonic), argText(currPassword), argText(newPassword)));
}

std::string validateConnectionString(const std::string& connectionString) {
  return takeText(ValidateConnectionString(argText(connectionString)));
}

std::string imageServerTLSCert() { return takeText(ImageServerTLSCert()); }

// Registration returns no text, so takeText has no part in it. The pointer is passed on at once,
// null included, while the smart-card binding stores its callback until that library is loaded.
void setSignalEventCallback(SignalCallback callback) { SetSignalEventCallback(callback); }

std::string multiAccountGenerateAndDeriveAddresses(const std::string& paramsJson) {
  return takeText(MultiAccountGenerateAndDeriveAddresses(argText(paramsJson)));
}

}  // namespace velkor::libvelkor
