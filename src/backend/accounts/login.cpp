/*
 * Passes login, account creation and password checks to libvelkor as plain texts. Json arguments
 * are flattened by compactText, and libraryResponse turns the answer into an RpcResponse; only
 * migrateKeyStoreDir hands back the raw text. No state is kept here between calls.
 */
#include "backend/accounts/login.h"

#include "backend/bindings/libvelkor.h"
#include "backend/call_forms.h"
#include "backend/library_call.h"

namespace velkor::backend::accounts {

RpcResponse login(const std::string& name, const std::string& keyUid, std::int64_t kdfIterations,
                  const std::string& hashedPassword, const std::string& thumbnail,
                  const std::string& large, const std::string& nodeConfigJson) {
  Json account = Json::object();
  account["name"] = name;
  account["key-uid"] = keyUid;
  // Written as null first so that the key is present even without an image; the assignment below
  // only replaces its value.
  account["identityImage"] = nullptr;
  account["kdfIterations"] = kdfIterations;
  // One picture alone is dropped: a thumbnail with an empty large text still sends null.
  if (!thumbnail.empty() && !large.empty()) {
    Json image = Json::object();
    image["thumbnail"] = thumbnail;
    image["large"] = large;
    account["identityImage"] = std::move(image);
  }
  // Only the account is serialised here; the node configuration already arrives as JSON text and
  // goes out untouched.
  return libraryResponse(
      libvelkor::loginWithConfig(compactText(account), hashedPassword, nodeConfigJson));
}

RpcResponse saveAccountAndLogin(const std::string& hashedPassword, const Json& account,
                                const Json& subaccounts, const Json& settings,
                                const Json& nodeConfig) {
  // The library's order differs from this function's: settings and node config go before the
  // sub-accounts, which come last. The arguments are all passed as text, so the compiler would not
  // notice a swap.
  return libraryResponse(
      libvelkor::saveAccountAndLogin(compactText(account), hashedPassword, compactText(settings),
                                     compactText(nodeConfig), compactText(subaccounts)));
}

RpcResponse saveAccountAndLoginWithMondrel(const std::string& chatKey, const std::string& password,
                                           const Json& account, const Json& subaccounts,
                                           const Json& settings, const Json& nodeConfig) {
  // Same order as saveAccountAndLogin, with the chat key moved from first parameter to last
  // argument.
  return libraryResponse(libvelkor::saveAccountAndLoginWithMondrel(
      compactText(account), password, compactText(settings), compactText(nodeConfig),
      compactText(subaccounts), chatKey));
}

RpcResponse openedAccounts(const std::string& path) {
  return libraryResponse(libvelkor::openAccounts(path));
}

RpcResponse loginWithMondrel(const std::string& chatKey, const std::string& password,
                             const Json& account) {
  // The chat key again moves from first to last.
  return libraryResponse(libvelkor::loginWithMondrel(compactText(account), password, chatKey));
}

RpcResponse verifyDatabasePassword(const std::string& keyUid, const std::string& hashedPassword) {
  return libraryResponse(libvelkor::verifyDatabasePassword(keyUid, hashedPassword));
}

RpcResponse verifyAccountPassword(const std::string& address, const std::string& password,
                                  const std::string& keyStoreDir) {
  // The folder goes first, ahead of the address. Callers must pass the plain password, since one
  // that is already hashed would be hashed a second time and no longer match.
  return libraryResponse(
      libvelkor::verifyAccountPassword(keyStoreDir, address, hashPassword(password)));
}

RpcResponse initKeystore(const std::string& keyStoreDir) {
  return libraryResponse(libvelkor::initKeystore(keyStoreDir));
}

std::string migrateKeyStoreDir(const std::string& accountData, const std::string& hashedPassword,
                               const std::string& oldDir, const std::string& newDir) {
  return libvelkor::migrateKeyStoreDir(accountData, hashedPassword, oldDir, newDir);
}

}  // namespace velkor::backend::accounts
