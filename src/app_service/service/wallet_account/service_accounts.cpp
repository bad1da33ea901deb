// The account half of the wallet account service: accounts and keypairs
// from the backend, the store's changes with their events, and adding
// keypairs and accounts.
#include <exception>
#include <memory>

#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/network/service.h"
#include "app_service/service/wallet_account/secret_scrub.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/accounts/wallet_accounts.h"
#include "backend/call_forms.h"
#include "backend/rpc_exception.h"
#include "backend/wallet/wallet.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

namespace {

using Json = nlohmann::ordered_json;

// Uses the same topic text as logTopic() in the header, so lines from the helper functions and
// from the service appear under one topic.
const logging::Logger kLog{"wallet-account-service"};

// A failure of an add operation: a reply error (it carries the backend's
// code) under its own message, anything else as "error: ". Secrets never
// reach the line or the returned text.
std::string reportAddFailure(std::string_view procName, std::string_view replyMessage,
                             const std::exception& e,
                             std::initializer_list<std::string_view> secrets) {
  // The cleaned text is made once, up front, and used for both the log line and the returned
  // error. Using e.what() directly further down would bypass the cleaning.
  const std::string text = withoutSecrets(e.what(), secrets);
  // The pointer form of the cast gives null for any other exception type instead of throwing. A
  // backend exception without a code also takes the second branch, as there is no code to log.
  const auto* rpc = dynamic_cast<const backend::RpcException*>(&e);
  if (rpc != nullptr && rpc->code()) {
    kLog.error(replyMessage,
               {{"procName", procName}, {"errCode", *rpc->code()}, {"errDesription", text}});
  } else {
    kLog.error(
        "error: ",
        {{"procName", procName}, {"errName", accounts::failureKind(e)}, {"errDesription", text}});
  }
  return text;
}

std::string passwordToSend(const std::string& password, bool doPasswordHashing) {
  // The condition groups as (not empty and hashing wanted). An empty password thus stays empty
  // instead of turning into the hash of an empty text, which would look like a real password to
  // the backend.
  return !password.empty() && doPasswordHashing ? backend::hashPassword(password) : password;
}

}  // namespace

// ---- reading the backend ----

std::vector<WalletAccountDtoPtr> WalletAccountService::getAccounts() const {
  try {
    const auto reply = backend::accounts::getAccounts();
    std::vector<WalletAccountDtoPtr> accounts;
    // A reply without a result counts as an empty list, while a result of another kind is thrown
    // and caught below. Both return no accounts, but the second also leaves a log entry.
    const Json result = reply.result.value_or(Json::array());
    if (!result.is_array()) throw std::invalid_argument("accounts are not a list");
    for (const auto& element : result) {
      // The inner try limits a bad entry to itself: with five wallet accounts of which the third
      // cannot be read, the other four are still returned in their order.
      try {
        auto account = toWalletAccountDto(element);
        // Chat accounts are dropped here, at the source. addNewAccountToLocalStoreAndNotify fills
        // the store from this list, so this test is what keeps them out on that path.
        if (!account->isChat) accounts.push_back(std::move(account));
      } catch (const std::exception& e) {
        kLog.warn("skipping an account that does not read", {{"errDesription", e.what()}});
      }
    }
    return accounts;
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, "getAccounts", e);
    return {};
  }
}

std::vector<KeypairDtoPtr> WalletAccountService::getKeypairs() const {
  try {
    const auto reply = backend::accounts::getKeypairs();
    std::vector<KeypairDtoPtr> keypairs;
    const Json result = reply.result.value_or(Json::array());
    if (!result.is_array()) throw std::invalid_argument("keypairs are not a list");
    for (const auto& element : result) {
      // As with accounts, an entry that cannot be read is logged and skipped, and the rest of the
      // list survives.
      try {
        keypairs.push_back(toKeypairDto(element));
      } catch (const std::exception& e) {
        kLog.warn("skipping a keypair that does not read", {{"errDesription", e.what()}});
      }
    }
    return keypairs;
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, "getKeypairs", e);
    return {};
  }
}

KeypairDtoPtr WalletAccountService::getKeypairByKeyUid(const std::string& keyUid) const {
  // An account without a key has no keypair to ask for, so the backend call is saved.
  if (keyUid.empty()) return nullptr;
  try {
    const auto reply = backend::accounts::getKeypairByKeyUid(keyUid);
    if (reply.error) return nullptr;
    return toKeypairDto(reply.result.value_or(Json::object()));
  } catch (const std::exception& e) {
    // Logged as information rather than as an error, because a key without a known keypair is an
    // answer the callers handle through the null result.
    kLog.info("no known keypair", {{"keyUid", keyUid},
                                   {"procName", "getKeypairByKeyUid"},
                                   {"errName", accounts::failureKind(e)},
                                   {"errDesription", e.what()}});
    return nullptr;
  }
}

// ---- maintaining the store ----

void WalletAccountService::setEnsName(WalletAccountDto& account) const {
  const auto network = networkService_.getNetworkForEns();
  // Without a chain for names the account keeps an empty name; it is stored all the same.
  if (network == nullptr) return;
  try {
    const auto reply = backend::wallet::getName(network->chainId, account.address);
    const Json result = reply.result.value_or(Json(""));
    // An answer that is not text clears the name. An exception, in contrast, skips this assignment
    // and leaves whatever name the account had.
    account.ens = result.is_string() ? result.get<std::string>() : std::string();
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void WalletAccountService::setRelatedAccountsToAccount(WalletAccountDto& account) const {
  // Without a keypair the earlier list of related accounts is kept, so a failed query does not
  // wipe what is already known.
  if (const auto keypair = getKeypairByKeyUid(account.keyUid)) {
    account.relatedAccounts = keypair->accounts;
  }
}

void WalletAccountService::setRelatedAccountsForAllAccounts(const std::string& keyUid) {
  // Each match runs its own keypair query. Adding a third account to a key with two stored ones
  // costs three queries: one for the new account and two here for its siblings.
  for (const auto& account : walletAccounts_) {
    if (account->keyUid == keyUid) setRelatedAccountsToAccount(*account);
  }
}

void WalletAccountService::storeAccount(const WalletAccountDtoPtr& account,
                                        bool updateRelatedAccounts) {
  // Runs before the insertion, so a new account is not covered by this refresh. Its own related
  // accounts must be filled in by the caller beforehand, as addNewAccountToLocalStoreAndNotify
  // does.
  if (updateRelatedAccounts) setRelatedAccountsForAllAccounts(account->keyUid);
  for (auto& stored : walletAccounts_) {
    if (stored->address == account->address) {
      // Replacing in place keeps the account's position, so indexes held by callers still point to
      // the same address.
      stored = account;
      return;
    }
  }
  walletAccounts_.push_back(account);
}

void WalletAccountService::addNewAccountToLocalStoreAndNotify() {
  // Reads the backend's list afresh and takes the first account whose address is not stored. If
  // the store holds A and the backend lists A, B and C, this call stores B and the next one stores
  // C. A failed read gives an empty list and ends at the log line below.
  for (const auto& account : getAccounts()) {
    if (walletAccountsContainsAddress(account->address)) continue;
    setEnsName(*account);
    setRelatedAccountsToAccount(*account);
    // The account is completed first and stored before the token build and the event, so that
    // whoever reacts to either can already find it by address.
    storeAccount(account, true);
    buildAllTokens({account->address}, true);
    auto args = std::make_shared<AccountArgs>();
    args->account = account;
    events_.emit(kEventAccountSaved, args);
    return;
  }
  kLog.info("no new accounts identified to be stored");
}

void WalletAccountService::removeAccountFromLocalStoreAndNotify(const std::string& address) {
  const auto it = find(address);
  if (it == walletAccounts_.end()) return;
  // Copies the pointer because erasing destroys the stored one. The copy keeps the record alive
  // for the key read below, and also for `address` if the caller passed a reference into that
  // record.
  const WalletAccountDtoPtr removed = *it;
  walletAccounts_.erase(it);
  // Has to follow the erase: only the accounts that remain are refreshed, and no query is spent on
  // the removed one.
  setRelatedAccountsForAllAccounts(removed->keyUid);
  auto args = std::make_shared<AccountDeletedArgs>();
  args->address = address;
  events_.emit(kEventAccountDeleted, args);
}

void WalletAccountService::updateAccountFromLocalStoreAndNotify(const std::string& address,
                                                                const std::string& accountName,
                                                                const std::string& colorId,
                                                                const std::string& emoji) {
  const auto it = find(address);
  if (it == walletAccounts_.end()) return;
  const WalletAccountDtoPtr account = *it;
  account->name = accountName;
  account->colorId = colorId;
  account->emoji = emoji;
  // The fields were already changed through the shared pointer, so this puts the same pointer back
  // in its place. The flag is false because a new name, colour or emoji does not alter which
  // accounts belong to the keypair.
  storeAccount(account, false);
  auto args = std::make_shared<AccountArgs>();
  args->account = account;
  events_.emit(kEventWalletAccountUpdated, args);
}

void WalletAccountService::handleWalletAccount(const WalletAccountDto& account) {
  // Removal is tested first, so a removed account is never added or updated. For an unknown
  // address the fields of `account` are not used: the new record is read from the backend's own
  // list.
  if (account.removed) {
    removeAccountFromLocalStoreAndNotify(account.address);
  } else if (walletAccountsContainsAddress(account.address)) {
    updateAccountFromLocalStoreAndNotify(account.address, account.name, account.colorId,
                                         account.emoji);
  } else {
    addNewAccountToLocalStoreAndNotify();
  }
}

// ---- changing accounts through the backend ----

void WalletAccountService::deleteAccount(const std::string& address) {
  try {
    const auto reply = backend::accounts::deleteAccount(address);
    if (reply.error) {
      kLog.error("velkor-backend error", {{"procName", "deleteAccount"},
                                          {"errCode", reply.error->code},
                                          {"errDesription", reply.error->message}});
      return;
    }
    // Reached only after the backend has accepted the deletion. An error reply returns above, so
    // the store does not lose an account that the backend still has.
    removeAccountFromLocalStoreAndNotify(address);
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, "deleteAccount", e);
  }
}

bool WalletAccountService::updateWalletAccount(const std::string& address,
                                               const std::string& accountName,
                                               const std::string& colorId,
                                               const std::string& emoji) {
  // The stored record is needed because the backend call takes the whole account: path, keys and
  // type are sent back unchanged, and only the name, colour and emoji are new.
  const auto it = find(address);
  if (it == walletAccounts_.end()) {
    kLog.error("account's address is not among known addresses: ", {{"address", address}});
    return false;
  }
  const WalletAccountDto& account = **it;
  try {
    const auto reply = backend::accounts::updateAccount(
        accountName, account.address, account.path, account.publicKey, account.keyUid,
        account.walletType, colorId, emoji, account.isWallet, account.isChat);
    if (reply.error) {
      kLog.error("velkor-backend error", {{"procName", "updateWalletAccount"},
                                          {"errCode", reply.error->code},
                                          {"errDesription", reply.error->message}});
      return false;
    }
    // The store changes only after the backend has agreed, so a false result from the error reply
    // above means the old name, colour and emoji are still in place.
    updateAccountFromLocalStoreAndNotify(address, accountName, colorId, emoji);
    return true;
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, "updateWalletAccount", e);
    return false;
  }
}

// ---- adding keypairs and accounts ----

std::string WalletAccountService::getRandomMnemonic() const {
  try {
    const auto reply = backend::accounts::getRandomMnemonic();
    const Json result = reply.result.value_or(Json(""));
    // Anything but text becomes an empty string, the same result as after a failure, so callers
    // need to check for empty before showing a phrase.
    return result.is_string() ? result.get<std::string>() : std::string();
  } catch (const std::exception& e) {
    (void)reportAddFailure("getRandomMnemonic", "velkor-backend error", e, {});
    return {};
  }
}

std::string WalletAccountService::addNewSeedPhraseKeypair(
    const std::string& seedPhrase, const std::string& password, bool doPasswordHashing,
    const std::string& keyUid, const std::string& keypairName,
    const std::string& rootWalletMasterKey, const std::vector<WalletAccountDtoPtr>& accounts) {
  const std::string toSend = passwordToSend(password, doPasswordHashing);
  // Lists the password both as typed and as sent, since an error text could repeat either form.
  // When hashing is off the two are equal.
  const std::initializer_list<std::string_view> secrets = {seedPhrase, password, toSend};
  // The import needs both values. With either one empty the phrase is not imported and only the
  // keypair record is added.
  if (!seedPhrase.empty() && !password.empty()) {
    try {
      (void)backend::accounts::importMnemonic(seedPhrase, toSend);
    } catch (const std::exception& e) {
      return reportAddFailure("addNewSeedPhraseKeypair", "velkor-backend error importing mnemonic",
                              e, secrets);
    }
  }
  try {
    std::vector<WalletAccountDto> plain;
    plain.reserve(accounts.size());
    for (const auto& account : accounts) {
      // The backend call takes records by value, so the pointers are resolved here and null
      // entries are left out.
      if (account != nullptr) plain.push_back(*account);
    }
    (void)backend::accounts::addKeypair(
        toSend, keyUid, keypairName, std::string(keypair_type::kSeed), rootWalletMasterKey, plain);
  } catch (const std::exception& e) {
    return reportAddFailure("addNewSeedPhraseKeypair", "velkor-backend error adding keypair", e,
                            secrets);
  }
  try {
    // One call per account, because each call stores just one. Three new accounts need three
    // rounds, each reading the backend's list again; a surplus round, for instance from a null
    // entry, finds nothing new and only logs that.
    for (std::size_t i = 0; i < accounts.size(); ++i) addNewAccountToLocalStoreAndNotify();
  } catch (const std::exception& e) {
    return reportAddFailure("addNewSeedPhraseKeypair", "error: ", e, secrets);
  }
  return {};
}

std::string WalletAccountService::addNewPrivateKeyKeypair(
    const std::string& privateKey, const std::string& password, bool doPasswordHashing,
    const std::string& keyUid, const std::string& keypairName,
    const std::string& rootWalletMasterKey, const WalletAccountDto& account) {
  // Checked before the key is imported, so a refusal leaves the backend untouched. The returned
  // text is not empty and therefore reads as a failure to the caller.
  if (password.empty()) {
    static constexpr const char* kNoPassword =
        "for adding new private key account, password must be provided";
    kLog.error(kNoPassword);
    return kNoPassword;
  }
  const std::string toSend = passwordToSend(password, doPasswordHashing);
  const std::initializer_list<std::string_view> secrets = {privateKey, password, toSend};
  try {
    (void)backend::accounts::importPrivateKey(privateKey, toSend);
  } catch (const std::exception& e) {
    return reportAddFailure("addNewPrivateKeyKeypair", "velkor-backend error importing private key",
                            e, secrets);
  }
  try {
    (void)backend::accounts::addKeypair(toSend, keyUid, keypairName,
                                        std::string(keypair_type::kKey), rootWalletMasterKey,
                                        std::vector<WalletAccountDto>{account});
  } catch (const std::exception& e) {
    return reportAddFailure("addNewPrivateKeyKeypair", "velkor-backend error adding keypair", e,
                            secrets);
  }
  try {
    // A single call is enough, as exactly one account was sent with the keypair.
    addNewAccountToLocalStoreAndNotify();
  } catch (const std::exception& e) {
    return reportAddFailure("addNewPrivateKeyKeypair", "error: ", e, secrets);
  }
  return {};
}

std::string WalletAccountService::addWalletAccount(
    const std::string& password, bool doPasswordHashing, const std::string& name,
    const std::string& address, const std::string& path, const std::string& publicKey,
    const std::string& keyUid, const std::string& accountType, const std::string& colorId,
    const std::string& emoji) {
  const std::string toSend = passwordToSend(password, doPasswordHashing);
  try {
    // Tests the password as given, not the one to send. Both are empty in the same cases, because
    // passwordToSend passes an empty password through.
    if (password.empty()) {
      (void)backend::accounts::addAccountWithoutKeystoreFileCreation(
          name, address, path, publicKey, keyUid, accountType, colorId, emoji);
    } else {
      (void)backend::accounts::addAccount(toSend, name, address, path, publicKey, keyUid,
                                          accountType, colorId, emoji);
    }
  } catch (const std::exception& e) {
    return reportAddFailure("addWalletAccount", "velkor-backend error", e, {password, toSend});
  }
  // Kept apart from the backend call so that a failure while storing is logged under the general
  // message and not as a backend error.
  try {
    addNewAccountToLocalStoreAndNotify();
  } catch (const std::exception& e) {
    return reportAddFailure("addWalletAccount", "error: ", e, {password, toSend});
  }
  return {};
}

}  // namespace velkor::wallet_account
