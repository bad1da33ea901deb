/* C interface of the backend library. Every returned text is allocated by the
 * library and released by the caller with Free (either library's texts). */
#ifndef LIBVELKOR_H
#define LIBVELKOR_H

#ifdef __cplusplus
extern "C" {
#endif

/* Signals arrive on the library's own signal thread, not the thread that made the call, so a
   receiver must guard or hand over whatever it shares with other threads. The type has C linkage,
   being declared inside the extern "C" block. */
typedef void (*SignalCallback)(const char* signalJson);

char* IsAlias(char* value);
char* GenerateAlias(char* publicKey);
char* EmojiHash(char* publicKey);
char* ColorHash(char* publicKey);
char* ColorID(char* publicKey);
char* MultiformatSerializePublicKey(char* key, char* outBase);
char* MultiformatDeserializePublicKey(char* key, char* outBase);
char* DecompressPublicKey(char* key);
char* CompressPublicKey(char* key);
char* ChangeDatabasePassword(char* keyUid, char* password, char* newPassword);
char* LoginWithConfig(char* accountData, char* password, char* configJson);
/* Failures take another form here than in the direct calls: a failing RPC method answers with an
   error object holding a code and a message, while a failing direct call answers {"error":
   message}. */
char* CallPrivateRPC(char* inputJson);
char* CreateAccountFromMnemonicAndDeriveAccountsForPaths(char* mnemonicAndPaths);
char* ValidateMnemonic(char* mnemonic);
char* ConvertToMondrelAccount(char* accountData, char* settingsJson, char* mondrelUid,
                              char* password, char* newPassword);
char* InitKeystore(char* keydir);
char* MultiAccountStoreAccount(char* paramsJson);
char* MultiAccountStoreDerivedAccounts(char* paramsJson);
char* SaveAccountAndLogin(char* accountData, char* password, char* settingsJson, char* configJson,
                          char* subaccountData);
char* MultiAccountImportMnemonic(char* paramsJson);
char* MultiAccountDeriveAddresses(char* paramsJson);
char* SaveAccountAndLoginWithMondrel(char* accountData, char* password, char* settingsJson,
                                     char* configJson, char* subaccountData, char* chatKey);
/* The folder given here becomes the open data folder, which holds the profiles' files. */
char* OpenAccounts(char* datadir);
char* LoginWithMondrel(char* accountData, char* password, char* chatKey);
char* MigrateKeyStoreDir(char* accountData, char* password, char* oldDir, char* newDir);
char* VerifyDatabasePassword(char* keyUid, char* password);
char* InputConnectionStringForBootstrapping(char* connectionString, char* configJson);
char* CreateAccountFromPrivateKey(char* paramsJson);
char* GetPasswordStrengthScore(char* paramsJson);
char* VerifyAccountPassword(char* keyStoreDir, char* address, char* password);
char* SwitchFleet(char* fleet, char* configJson);
char* GetConnectionStringForBootstrappingAnotherDevice(char* configJson);
char* GenerateImages(char* filepath, int aX, int aY, int bX, int bY);
/* The void matters to C callers: before C23, empty parentheses would leave the arguments
   unchecked. */
char* GetNodeConfig(void);
char* Logout(void);
char* ConvertToRegularAccount(char* mnemonic, char* currPassword, char* newPassword);
char* ValidateConnectionString(char* connectionString);
char* ImageServerTLSCert(void);
void SetSignalEventCallback(SignalCallback callback);
char* MultiAccountGenerateAndDeriveAddresses(char* paramsJson);
/* Takes void* so that any object pointer converts without a cast; returned texts must come back
   here and not go to the caller's own free or delete. */
void Free(void* text);

#ifdef __cplusplus
}
#endif
#endif
