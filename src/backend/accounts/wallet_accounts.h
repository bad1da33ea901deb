#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Wallet-account and keypair calls of the accounts module. Each sends one
// JSON-RPC method through callPrivateRPC and returns its reply unchanged;
// failures arrive as RpcException. Passwords are passed on as given (the
// callers hash them); nothing is validated here.
namespace velkor::backend::accounts {

// What addKeypair reads of each new account.
struct KeypairAccount {
  std::string name;
  std::string address;
  std::string path;
  std::string colorId;
  std::string publicKey;
  std::string walletType;  // "generated", "seed", "key" or "watch"
  std::string emoji;
};

// Any account record with those fields, such as the wallet-account service's.
template <typename Account>
concept KeypairAccountRecord = requires(const Account& a) {
  { a.name } -> std::convertible_to<std::string>;
  { a.address } -> std::convertible_to<std::string>;
  { a.path } -> std::convertible_to<std::string>;
  { a.colorId } -> std::convertible_to<std::string>;
  { a.publicKey } -> std::convertible_to<std::string>;
  { a.walletType } -> std::convertible_to<std::string>;
  { a.emoji } -> std::convertible_to<std::string>;
};

[[nodiscard]] RpcResponse getKeypairs();
[[nodiscard]] RpcResponse getKeypairByKeyUid(const std::string& keyUid);
[[nodiscard]] RpcResponse getAccounts();

// "accounts_addKeypair" with [password, keypair object]; every account is sent
// with the keypair's key uid and "wallet"/"chat" false.
[[nodiscard]] RpcResponse addKeypair(const std::string& password, const std::string& keyUid,
                                     const std::string& keypairName, const std::string& keypairType,
                                     const std::string& derivedFrom,
                                     const std::vector<KeypairAccount>& accounts);

template <KeypairAccountRecord Account>
[[nodiscard]] RpcResponse addKeypair(const std::string& password, const std::string& keyUid,
                                     const std::string& keypairName, const std::string& keypairType,
                                     const std::string& derivedFrom,
                                     const std::vector<Account>& accounts) {
  std::vector<KeypairAccount> plain;
  plain.reserve(accounts.size());
  for (const Account& a : accounts) {
    plain.push_back({a.name, a.address, a.path, a.colorId, a.publicKey, a.walletType, a.emoji});
  }
  return addKeypair(password, keyUid, keypairName, keypairType, derivedFrom, plain);
}

[[nodiscard]] RpcResponse addAccount(const std::string& password, const std::string& name,
                                     const std::string& address, const std::string& path,
                                     const std::string& publicKey, const std::string& keyUid,
                                     const std::string& accountType, const std::string& colorId,
                                     const std::string& emoji);

// addAccount with the empty text as password, so that no key file is written.
[[nodiscard]] RpcResponse addAccountWithoutKeystoreFileCreation(
    const std::string& name, const std::string& address, const std::string& path,
    const std::string& publicKey, const std::string& keyUid, const std::string& accountType,
    const std::string& colorId, const std::string& emoji);

// "accounts_saveAccount" with the wallet-account object alone (no password).
[[nodiscard]] RpcResponse updateAccount(const std::string& name, const std::string& address,
                                        const std::string& path, const std::string& publicKey,
                                        const std::string& keyUid, const std::string& accountType,
                                        const std::string& colorId, const std::string& emoji,
                                        bool isWallet, bool isChat);

[[nodiscard]] RpcResponse deleteAccount(const std::string& address);
[[nodiscard]] RpcResponse importMnemonic(const std::string& mnemonic, const std::string& password);
[[nodiscard]] RpcResponse importPrivateKey(const std::string& privateKey,
                                           const std::string& password);
[[nodiscard]] RpcResponse getRandomMnemonic();
[[nodiscard]] RpcResponse getDerivedAddresses(const std::string& password,
                                              const std::string& derivedFrom,
                                              const std::vector<std::string>& paths);
[[nodiscard]] RpcResponse addressExists(const std::string& address);
[[nodiscard]] RpcResponse getAddressDetails(std::int64_t chainId, const std::string& address);
[[nodiscard]] RpcResponse verifyPassword(const std::string& hashedPassword);
[[nodiscard]] RpcResponse setDisplayName(const std::string& displayName);
[[nodiscard]] RpcResponse storeIdentityImage(const std::string& keyUid,
                                             const std::string& imagePath, std::int64_t aX,
                                             std::int64_t aY, std::int64_t bX, std::int64_t bY);
[[nodiscard]] RpcResponse deleteIdentityImage(const std::string& keyUid);

}  // namespace velkor::backend::accounts
