/*
 * Turns key operations into calls of the velkor library, passing each request as JSON text and
 * wrapping the reply with libraryResponse. No state is kept between calls; what links them is the
 * account id, which the store and derive requests send to name an account the library has to know.
 * Requests hold seed phrases, private keys or password hashes in readable form, so their text must
 * stay out of logs.
 */
#include "backend/accounts/account_generation.h"

#include "backend/bindings/libvelkor.h"
#include "backend/library_call.h"

namespace velkor::backend::accounts {

RpcResponse createAccountFromMnemonicAndDeriveAccountsForPaths(
    const std::string& mnemonic, const std::vector<std::string>& paths) {
  Json request = Json::object();
  request["mnemonicPhrase"] = mnemonic;
  request["paths"] = paths;
  // The key begins with a capital B here and in multiAccountImportMnemonic, but with a small b in
  // generateAddresses.
  request["Bip39Passphrase"] = "";
  return libraryResponse(
      libvelkor::createAccountFromMnemonicAndDeriveAccountsForPaths(compactText(request)));
}

RpcResponse storeAccounts(const std::string& accountId, const std::string& hashedPassword) {
  Json request = Json::object();
  request["accountID"] = accountId;
  // Sent as received; hashing is up to the caller.
  request["password"] = hashedPassword;
  return libraryResponse(libvelkor::multiAccountStoreAccount(compactText(request)));
}

RpcResponse storeDerivedAccounts(const std::string& accountId, const std::string& hashedPassword,
                                 const std::vector<std::string>& paths) {
  Json request = Json::object();
  request["accountID"] = accountId;
  request["paths"] = paths;
  request["password"] = hashedPassword;
  return libraryResponse(libvelkor::multiAccountStoreDerivedAccounts(compactText(request)));
}

RpcResponse multiAccountImportMnemonic(const std::string& mnemonic) {
  Json request = Json::object();
  request["mnemonicPhrase"] = mnemonic;
  request["Bip39Passphrase"] = "";
  return libraryResponse(libvelkor::multiAccountImportMnemonic(compactText(request)));
}

RpcResponse deriveAccounts(const std::string& accountId, const std::vector<std::string>& paths) {
  Json request = Json::object();
  request["accountID"] = accountId;
  request["paths"] = paths;
  return libraryResponse(libvelkor::multiAccountDeriveAddresses(compactText(request)));
}

RpcResponse createAccountFromPrivateKey(const std::string& privateKey) {
  Json request = Json::object();
  request["privateKey"] = privateKey;
  return libraryResponse(libvelkor::createAccountFromPrivateKey(compactText(request)));
}

RpcResponse generateAddresses(const std::vector<std::string>& paths) {
  Json request = Json::object();
  // Asks for one new account from a 12-word phrase, with addresses for all the given paths.
  request["n"] = 1;
  request["mnemonicPhraseLength"] = 12;
  request["bip39Passphrase"] = "";
  request["paths"] = paths;
  return libraryResponse(libvelkor::multiAccountGenerateAndDeriveAddresses(compactText(request)));
}

}  // namespace velkor::backend::accounts
