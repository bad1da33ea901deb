/*
 * Translates wallet-account and keypair operations into JSON-RPC calls whose parameters are
 * positional, so argument order is part of the contract. The calls that add or save accounts build
 * their objects through walletAccount, which keeps the field names in one place.
 * addAccountWithoutKeystoreFileCreation goes through addAccount, and the remaining functions
 * forward their arguments straight to rpc. Nothing is stored between calls.
 */
#include "backend/accounts/wallet_accounts.h"

#include "backend/call_forms.h"
#include "backend/rpc_call.h"

namespace velkor::backend::accounts {
namespace {

// The wallet-account object, always with its ten keys in this order.
Json walletAccount(const std::string& address, const std::string& keyUid, bool isWallet,
                   bool isChat, const std::string& type, const std::string& path,
                   const std::string& publicKey, const std::string& name, const std::string& emoji,
                   const std::string& colorId) {
  // Eight of the ten parameters are strings, so the compiler cannot catch two of them being
  // swapped; check the order at each call against the signature. Empty values are written as they
  // are and no key is left out.
  Json account = Json::object();
  account["address"] = address;
  account["key-uid"] = keyUid;
  account["wallet"] = isWallet;
  account["chat"] = isChat;
  account["type"] = type;
  account["path"] = path;
  account["public-key"] = publicKey;
  account["name"] = name;
  account["emoji"] = emoji;
  account["colorId"] = colorId;
  return account;
}

}  // namespace

RpcResponse getKeypairs() { return rpc("accounts_getKeypairs"); }

RpcResponse getKeypairByKeyUid(const std::string& keyUid) {
  return rpc("accounts_getKeypairByKeyUID", keyUid);
}

RpcResponse getAccounts() { return rpc("accounts_getAccounts"); }

// Builds the keypair with its accounts nested inside, so that one request carries them all. The
// template overload in the header copies other record types into KeypairAccount and ends here.
RpcResponse addKeypair(const std::string& password, const std::string& keyUid,
                       const std::string& keypairName, const std::string& keypairType,
                       const std::string& derivedFrom,
                       const std::vector<KeypairAccount>& accounts) {
  Json keypair = Json::object();
  keypair["key-uid"] = keyUid;
  keypair["name"] = keypairName;
  keypair["type"] = keypairType;
  keypair["derived-from"] = derivedFrom;
  // A new keypair starts at index 0, whatever paths its accounts have.
  keypair["last-used-derivation-index"] = 0;
  // Created before the loop so that an empty account list is sent as [] and the key is never
  // missing.
  keypair["accounts"] = Json::array();
  for (const KeypairAccount& a : accounts) {
    // The key uid comes from the keypair, as KeypairAccount has none of its own; this ties each
    // nested account to its parent.
    keypair["accounts"].push_back(walletAccount(a.address, keyUid, false, false, a.walletType,
                                                a.path, a.publicKey, a.name, a.emoji, a.colorId));
  }
  // The password is a parameter of its own, ahead of the object, and is not stored in the keypair.
  // The object is moved because it is not used again.
  return rpc("accounts_addKeypair", password, std::move(keypair));
}

RpcResponse addAccount(const std::string& password, const std::string& name,
                       const std::string& address, const std::string& path,
                       const std::string& publicKey, const std::string& keyUid,
                       const std::string& accountType, const std::string& colorId,
                       const std::string& emoji) {
  // This function takes colorId before emoji, while walletAccount takes emoji before colorId, so
  // the last two arguments change places here.
  return rpc("accounts_addAccount", password,
             walletAccount(address, keyUid, false, false, accountType, path, publicKey, name, emoji,
                           colorId));
}

RpcResponse addAccountWithoutKeystoreFileCreation(
    const std::string& name, const std::string& address, const std::string& path,
    const std::string& publicKey, const std::string& keyUid, const std::string& accountType,
    const std::string& colorId, const std::string& emoji) {
  // The empty first argument stands in the password's place; the other arguments keep addAccount's
  // order.
  return addAccount("", name, address, path, publicKey, keyUid, accountType, colorId, emoji);
}

RpcResponse updateAccount(const std::string& name, const std::string& address,
                          const std::string& path, const std::string& publicKey,
                          const std::string& keyUid, const std::string& accountType,
                          const std::string& colorId, const std::string& emoji, bool isWallet,
                          bool isChat) {
  // Unlike addAccount, the wallet and chat flags come from the caller, and the whole object is
  // sent. A caller changing one field, such as the name, must therefore supply the current values
  // of the others too.
  return rpc("accounts_saveAccount", walletAccount(address, keyUid, isWallet, isChat, accountType,
                                                   path, publicKey, name, emoji, colorId));
}

RpcResponse deleteAccount(const std::string& address) {
  return rpc("accounts_deleteAccount", address);
}

RpcResponse importMnemonic(const std::string& mnemonic, const std::string& password) {
  return rpc("accounts_importMnemonic", mnemonic, password);
}

RpcResponse importPrivateKey(const std::string& privateKey, const std::string& password) {
  return rpc("accounts_importPrivateKey", privateKey, password);
}

RpcResponse getRandomMnemonic() { return rpc("accounts_getRandomMnemonic"); }

RpcResponse getDerivedAddresses(const std::string& password, const std::string& derivedFrom,
                                const std::vector<std::string>& paths) {
  // The paths travel as one array parameter, the third, rather than as a parameter per path.
  return rpc("wallet_getDerivedAddresses", password, derivedFrom, paths);
}

RpcResponse addressExists(const std::string& address) {
  return rpc("wallet_addressExists", address);
}

RpcResponse getAddressDetails(std::int64_t chainId, const std::string& address) {
  // The chain id is sent as a JSON number and comes before the address.
  return rpc("wallet_getAddressDetails", chainId, address);
}

RpcResponse verifyPassword(const std::string& hashedPassword) {
  // Sends the hash as given, whereas verifyAccountPassword in the login calls takes the plain
  // password and hashes it itself.
  return rpc("accounts_verifyPassword", hashedPassword);
}

RpcResponse setDisplayName(const std::string& displayName) {
  // The method name is built by prefix() here, while the other calls in this namespace block spell
  // theirs out in full.
  return rpc(prefix("setDisplayName"), displayName);
}

RpcResponse storeIdentityImage(const std::string& keyUid, const std::string& imagePath,
                               std::int64_t aX, std::int64_t aY, std::int64_t bX, std::int64_t bY) {
  // The four integers follow the image path in the order given, without any check of their range
  // or order.
  return rpc("multiaccounts_storeIdentityImage", keyUid, imagePath, aX, aY, bX, bY);
}

RpcResponse deleteIdentityImage(const std::string& keyUid) {
  return rpc("multiaccounts_deleteIdentityImage", keyUid);
}

}  // namespace velkor::backend::accounts
