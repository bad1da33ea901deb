#pragma once

#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Key-manager calls of the accounts module: generate, import, derive and store
// accounts. Each writes one request object as compact JSON, calls the library
// directly and returns the parsed reply as the result; nothing is caught or
// logged. No request carries a seed-phrase passphrase: its key is always the
// empty text.
namespace velkor::backend::accounts {

// {"mnemonicPhrase", "paths", "Bip39Passphrase"}.
[[nodiscard]] RpcResponse createAccountFromMnemonicAndDeriveAccountsForPaths(
    const std::string& mnemonic, const std::vector<std::string>& paths);

// {"accountID", "password"}.
[[nodiscard]] RpcResponse storeAccounts(const std::string& accountId,
                                        const std::string& hashedPassword);

// {"accountID", "paths", "password"}.
[[nodiscard]] RpcResponse storeDerivedAccounts(const std::string& accountId,
                                               const std::string& hashedPassword,
                                               const std::vector<std::string>& paths);

// {"mnemonicPhrase", "Bip39Passphrase"}.
[[nodiscard]] RpcResponse multiAccountImportMnemonic(const std::string& mnemonic);

// {"accountID", "paths"}.
[[nodiscard]] RpcResponse deriveAccounts(const std::string& accountId,
                                         const std::vector<std::string>& paths);

// {"privateKey"}.
[[nodiscard]] RpcResponse createAccountFromPrivateKey(const std::string& privateKey);

// {"n": 1, "mnemonicPhraseLength": 12, "bip39Passphrase", "paths"}.
[[nodiscard]] RpcResponse generateAddresses(const std::vector<std::string>& paths);

}  // namespace velkor::backend::accounts
