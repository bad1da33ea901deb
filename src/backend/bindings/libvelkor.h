/*
 * Declares the text-in, text-out interface through which the program reaches the backend library.
 * Success and failure come back in the same string type, so a caller has to read the reply to
 * learn how an operation went, and [[nodiscard]] makes the compiler warn when a reply is dropped.
 * Two functions differ in shape: generateImages also takes integers and can throw on their range,
 * and setSignalEventCallback returns nothing. Signals arrive through that callback, apart from the
 * replies, and a receiver must copy any signal text it wants to keep after returning.
 */
#pragma once

#include <cstdint>
#include <string>

// Binding of the backend library: the only code that calls its C functions.
// Each operation copies its arguments into C texts for the duration of the
// call, returns the library's reply as an owned string and has released the
// library's text. Nothing here looks inside the texts.
namespace velkor::libvelkor {

using SignalCallback = void (*)(const char* signalJson);

// The answer is the library's text and not a bool, so it must be read before it can be tested.
[[nodiscard]] std::string isAlias(const std::string& value);
[[nodiscard]] std::string generateAlias(const std::string& publicKey);
[[nodiscard]] std::string emojiHash(const std::string& publicKey);
[[nodiscard]] std::string colorHash(const std::string& publicKey);
[[nodiscard]] std::string colorID(const std::string& publicKey);
// The key comes first and the base second, in the same order as in the deserializing call below.
[[nodiscard]] std::string multiformatSerializePublicKey(const std::string& key,
                                                        const std::string& outBase);
[[nodiscard]] std::string multiformatDeserializePublicKey(const std::string& key,
                                                          const std::string& outBase);
[[nodiscard]] std::string decompressPublicKey(const std::string& key);
[[nodiscard]] std::string compressPublicKey(const std::string& key);
// The current password comes before the new one, as in the two account conversions below.
[[nodiscard]] std::string changeDatabasePassword(const std::string& keyUid,
                                                 const std::string& password,
                                                 const std::string& newPassword);
[[nodiscard]] std::string loginWithConfig(const std::string& accountData,
                                          const std::string& password,
                                          const std::string& configJson);
// The caller supplies the whole request as one JSON text; no method name or params are added on
// the way.
[[nodiscard]] std::string callPrivateRPC(const std::string& inputJson);
[[nodiscard]] std::string createAccountFromMnemonicAndDeriveAccountsForPaths(
    const std::string& mnemonicAndPaths);
[[nodiscard]] std::string validateMnemonic(const std::string& mnemonic);
// Needs the account and settings texts, whereas convertToRegularAccount, the other conversion,
// starts from a mnemonic. Both end with the current and the new password.
[[nodiscard]] std::string convertToMondrelAccount(const std::string& accountData,
                                                  const std::string& settingsJson,
                                                  const std::string& mondrelUid,
                                                  const std::string& password,
                                                  const std::string& newPassword);
[[nodiscard]] std::string initKeystore(const std::string& keyDir);
[[nodiscard]] std::string multiAccountStoreAccount(const std::string& paramsJson);
[[nodiscard]] std::string multiAccountStoreDerivedAccounts(const std::string& paramsJson);
// The settings come before the configuration. Both are JSON texts of the same C++ type, so only
// the order tells them apart.
[[nodiscard]] std::string saveAccountAndLogin(const std::string& accountData,
                                              const std::string& password,
                                              const std::string& settingsJson,
                                              const std::string& configJson,
                                              const std::string& subaccountData);
[[nodiscard]] std::string multiAccountImportMnemonic(const std::string& paramsJson);
[[nodiscard]] std::string multiAccountDeriveAddresses(const std::string& paramsJson);
// The first five parameters match saveAccountAndLogin one for one; only the trailing chat key is
// extra.
[[nodiscard]] std::string saveAccountAndLoginWithMondrel(
    const std::string& accountData, const std::string& password, const std::string& settingsJson,
    const std::string& configJson, const std::string& subaccountData, const std::string& chatKey);
[[nodiscard]] std::string openAccounts(const std::string& dataDir);
// Takes no configuration text, unlike loginWithConfig; its third parameter is the chat key.
[[nodiscard]] std::string loginWithMondrel(const std::string& accountData,
                                           const std::string& password, const std::string& chatKey);
[[nodiscard]] std::string migrateKeyStoreDir(const std::string& accountData,
                                             const std::string& password, const std::string& oldDir,
                                             const std::string& newDir);
// The account is named by its key uid here, while verifyAccountPassword wants a keystore directory
// and an address.
[[nodiscard]] std::string verifyDatabasePassword(const std::string& keyUid,
                                                 const std::string& password);
// The connection string comes first and this device's configuration second;
// validateConnectionString takes the string alone.
[[nodiscard]] std::string inputConnectionStringForBootstrapping(const std::string& connectionString,
                                                                const std::string& configJson);
[[nodiscard]] std::string createAccountFromPrivateKey(const std::string& paramsJson);
[[nodiscard]] std::string getPasswordStrengthScore(const std::string& paramsJson);
[[nodiscard]] std::string verifyAccountPassword(const std::string& keyStoreDir,
                                                const std::string& address,
                                                const std::string& password);
[[nodiscard]] std::string switchFleet(const std::string& fleet, const std::string& configJson);
// Takes only a configuration, because the connection string is what the call is asked for. An
// error would come back in the same string, so check the reply before using it as one.
[[nodiscard]] std::string getConnectionStringForBootstrappingAnotherDevice(
    const std::string& configJson);
// The four corners are narrowed to C int; a value outside the 32-bit range
// throws std::out_of_range before the library is called.
[[nodiscard]] std::string generateImages(const std::string& filePath, std::int64_t aX,
                                         std::int64_t aY, std::int64_t bX, std::int64_t bY);
[[nodiscard]] std::string getNodeConfig();
// The reply is marked [[nodiscard]] here too, so a caller that does not need it has to discard it
// openly.
[[nodiscard]] std::string logout();
[[nodiscard]] std::string convertToRegularAccount(const std::string& mnemonic,
                                                  const std::string& currPassword,
                                                  const std::string& newPassword);
[[nodiscard]] std::string validateConnectionString(const std::string& connectionString);
[[nodiscard]] std::string imageServerTLSCert();
// Registered once at start-up, before the event loop runs; the library calls
// it on a thread of its own and owns the text it passes.
void setSignalEventCallback(SignalCallback callback);
// Takes a single JSON text, like the other multiAccount calls, so a new option changes that text
// and not this signature.
[[nodiscard]] std::string multiAccountGenerateAndDeriveAddresses(const std::string& paramsJson);

}  // namespace velkor::libvelkor
