#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"

// Profile and login calls of the accounts module. Each calls one library
// function directly, blocks until it answers and returns its parsed reply as
// the result; the library reports refusals inside the reply ("error"), which
// the caller reads. Nothing is caught or logged here, and the database block
// does not apply.
namespace velkor::backend::accounts {

// LoginWithConfig with the account {"name", "key-uid", "identityImage",
// "kdfIterations"}; identityImage is {"thumbnail", "large"} only when both
// texts are non-empty, else null.
[[nodiscard]] RpcResponse login(const std::string& name, const std::string& keyUid,
                                std::int64_t kdfIterations, const std::string& hashedPassword,
                                const std::string& thumbnail, const std::string& large,
                                const std::string& nodeConfigJson);

// SaveAccountAndLogin(account, password, settings, node config, sub-accounts).
[[nodiscard]] RpcResponse saveAccountAndLogin(const std::string& hashedPassword,
                                              const Json& account, const Json& subaccounts,
                                              const Json& settings, const Json& nodeConfig);

// SaveAccountAndLoginWithMondrel(account, password, settings, node config,
// sub-accounts, chat key).
[[nodiscard]] RpcResponse saveAccountAndLoginWithMondrel(
    const std::string& chatKey, const std::string& password, const Json& account,
    const Json& subaccounts, const Json& settings, const Json& nodeConfig);

// The profiles the library knows in the backend data folder.
[[nodiscard]] RpcResponse openedAccounts(const std::string& path);

// LoginWithMondrel(account, password, chat key).
[[nodiscard]] RpcResponse loginWithMondrel(const std::string& chatKey, const std::string& password,
                                           const Json& account);

// The hashed password is sent as given.
[[nodiscard]] RpcResponse verifyDatabasePassword(const std::string& keyUid,
                                                 const std::string& hashedPassword);

// The plain password is hashed before it is sent.
[[nodiscard]] RpcResponse verifyAccountPassword(const std::string& address,
                                                const std::string& password,
                                                const std::string& keyStoreDir);

[[nodiscard]] RpcResponse initKeystore(const std::string& keyStoreDir);

// MigrateKeyStoreDir(account, password, old folder, new folder): the reply
// text as the library gives it (a refused move is reported inside it).
[[nodiscard]] std::string migrateKeyStoreDir(const std::string& accountData,
                                             const std::string& hashedPassword,
                                             const std::string& oldDir, const std::string& newDir);

}  // namespace velkor::backend::accounts
