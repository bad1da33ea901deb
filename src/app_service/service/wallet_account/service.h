/*
 * Keeps a profile's wallet accounts in a list in memory, in step with the backend, and reports
 * changes as typed events. A change goes to the backend first, then into the list, and the event
 * follows, so a receiver that looks an account up finds the new state. Slower work goes to the
 * pool and comes back through the slots as text. The list, the token build numbers and the two
 * life-cycle flags are the state these paths share, and they have no lock because only the GUI
 * thread may touch them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/wallet_account/dto/derived_address_dto.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_action_dto.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/token_amount.h"
#include "codecs/wallet/wallet_account_dto.h"
#include "codecs/wallet/wallet_token_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
// Only references to these services are kept below, so their names are enough here. A source file
// that calls one must include its header, as service_accounts.cpp does for the network service.
class SettingsService;
}
namespace velkor::accounts {
class AccountsService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::network {
class NetworkService;
}

namespace velkor::wallet_account {

// Named ahead of their definitions because the event constants take them as type arguments. A
// receiver that reads a payload needs the full definition further down.
struct AccountArgs;
struct AccountDeletedArgs;
struct DerivedAddressesArgs;
struct MondrelArgs;
struct TokensPerAccountArgs;

// The type argument ties an event name to its payload, so a name paired with the wrong argument
// struct is a matter for the compiler rather than a surprise at run time.
inline constexpr core::Event<TokensPerAccountArgs> kEventTokensRebuilt{
    "walletAccount/tokensRebuilt"};
// Emitted once per newly stored account, after the account is in the store and its token build has
// been requested. Its tokens may therefore still be missing when a receiver handles this.
inline constexpr core::Event<AccountArgs> kEventAccountSaved{"walletAccount/accountSaved"};
inline constexpr core::Event<AccountArgs> kEventWalletAccountUpdated{
    "walletAccount/walletAccountUpdated"};
// Emitted after the record has left the store, so a receiver can no longer look the account up by
// this address and has to work from the address alone.
inline constexpr core::Event<AccountDeletedArgs> kEventAccountDeleted{
    "walletAccount/accountDeleted"};
inline constexpr core::Event<core::NoPayload> kEventNetworkEnabledUpdated{
    "walletAccount/networkEnabledUpdated"};
inline constexpr core::Event<DerivedAddressesArgs> kEventDerivedAddressesFetched{
    "walletAccount/derivedAddressesFetched"};
inline constexpr core::Event<DerivedAddressesArgs> kEventDerivedAddressesFromMnemonicFetched{
    "walletAccount/derivedAddressesFromMnemonicFetched"};
inline constexpr core::Event<DerivedAddressesArgs> kEventAddressDetailsFetched{
    "walletAccount/addressDetailsFetched"};
// The eight smart-card names from here on carry no "walletAccount/" prefix, so a search for that
// prefix does not find them.
inline constexpr core::Event<MondrelArgs> kEventNewMondrelSet{"newMondrelSet"};
inline constexpr core::Event<MondrelArgs> kEventMondrelsSynchronized{"mondrelsSynchronized"};
inline constexpr core::Event<MondrelArgs> kEventMondrelAccountsRemoved{"mondrelAccountsRemoved"};
inline constexpr core::Event<MondrelArgs> kEventMondrelNameChanged{"mondrelNameChanged"};
inline constexpr core::Event<MondrelArgs> kEventMondrelLocked{"mondrelLocked"};
inline constexpr core::Event<MondrelArgs> kEventMondrelUnlocked{"mondrelUnlocked"};
inline constexpr core::Event<MondrelArgs> kEventMondrelUidUpdated{"mondrelUidUpdated"};
inline constexpr core::Event<MondrelArgs> kEventMondrelDeleted{"mondrelDeleted"};

// The sort order of tokens: these symbols first, in this order.
inline constexpr std::string_view kPriorityTokens[] = {"ETH", "VLK", "DAI", "VLX"};

// Payload of "walletAccount/accountSaved" and "walletAccount/walletAccountUpdated".
struct AccountArgs : core::Args {
  // Points to the same record the store holds, not to a copy. A receiver that keeps it sees later
  // renames, and one that writes through it changes the store without any event.
  WalletAccountDtoPtr account;
};

// Payload of "walletAccount/accountDeleted": the address that left the store.
struct AccountDeletedArgs : core::Args {
  std::string address;
};

// Payload of "walletAccount/tokensRebuilt": each account of one answer, in
// the answer's order, with its sorted and carried-over tokens.
struct TokensPerAccountArgs : core::Args {
  // A list of pairs rather than a map, because a map would sort by its key and lose the order of
  // the answer.
  std::vector<std::pair<std::string, std::vector<WalletTokenDto>>> accountsTokens;
  bool hasBalanceCache = false;
  bool hasMarketValuesCache = false;
};

// Payload of every smart-card event; `mondrel` is filled as far as the event says.
struct MondrelArgs : core::Args {
  // Starts as false, so a payload reads as failed until the emitting code sets it explicitly.
  bool success = false;
  std::string oldMondrelUid;
  MondrelDto mondrel;
};

// Payload of the derived-address and address-details events.
struct DerivedAddressesArgs : core::Args {
  std::string uniqueId;
  std::vector<DerivedAddressDto> derivedAddresses;
  std::string error;
};

// Owns the profile's wallet accounts (the account store: exact-text address
// keys, first-insertion order, never a chat account) and the tokens each
// holds; reads keypairs and smart cards from the backend on every query;
// runs token builds, card storing and address discovery as pool tasks whose
// answers come back on its six slots; announces every change on the bus.
// Created by the app controller, `init` after login. GUI thread only except
// the task procedures.
class WalletAccountService : public qml::Bridged<WalletAccountService> {
 public:
  // All six arguments are kept as references, so each of them must outlive the service.
  WalletAccountService(core::EventEmitter& events, core::ThreadPool& threadpool,
                       settings::SettingsService& settingsService,
                       accounts::AccountsService& accountsService,
                       token::TokenService& tokenService, network::NetworkService& networkService);

  [[nodiscard]] static const qml::BridgedType<WalletAccountService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "wallet-account-service"; }

  // Start-up and signals.
  void init();
  void startWallet();
  void toggleTestNetworksEnabled();
  void setNetworksState(const std::vector<std::int64_t>& chainIds, bool enabled);
  // Releases the Qt object; a second call does nothing. Subscriptions stay.
  void dispose() noexcept {
    // Set before the base call, so that whatever runs during the release already sees isDisposed()
    // as true.
    disposed_ = true;
    qml::QObject::dispose();
  }
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // The account store.
  [[nodiscard]] bool walletAccountsContainsAddress(const std::string& address) const;
  // The stored record, or a new empty one (never null).
  [[nodiscard]] WalletAccountDtoPtr getAccountByAddress(const std::string& address) const;
  [[nodiscard]] std::vector<WalletAccountDtoPtr> getAccountsByAddresses(
      const std::vector<std::string>& addresses) const;
  [[nodiscard]] std::vector<std::string> getAddresses() const;
  [[nodiscard]] std::vector<WalletAccountDtoPtr> getWalletAccounts() const;
  // Null outside 0 .. count-1.
  [[nodiscard]] WalletAccountDtoPtr getWalletAccount(int accountIndex) const;
  // Position of the first address equal ignoring case; -1 when none is, so
  // that a caller never acts on the wrong account.
  [[nodiscard]] int getIndex(const std::string& address) const;

  [[nodiscard]] std::string getCurrency() const;
  void updateCurrency(const std::string& newCurrency);
  [[nodiscard]] std::string getCurrentCurrencyIfEmpty(const std::string& currency = "") const;
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) const;

  // Token balances.
  void buildAllTokens(const std::vector<std::string>& accounts, bool store);
  void reloadAccountTokens();
  void checkRecentHistory();
  [[nodiscard]] std::vector<WalletTokenDto> getTokensByAddresses(
      const std::vector<std::string>& addresses) const;
  // Display value; money comparisons take getTokenAmountOnChain.
  [[nodiscard]] double getTokenBalanceOnChain(const std::string& address, std::int64_t chainId,
                                              const std::string& symbol) const;
  [[nodiscard]] TokenAmount getTokenAmountOnChain(const std::string& address, std::int64_t chainId,
                                                  const std::string& symbol) const;
  [[nodiscard]] double getTotalCurrencyBalance(const std::vector<std::string>& addresses,
                                               const std::string& currency = "") const;
  [[nodiscard]] std::pair<double, bool> getOrFetchBalanceForAddressInPreferredCurrency(
      const std::string& address);
  [[nodiscard]] static int priorityTokenCmp(const WalletTokenDto& a, const WalletTokenDto& b);

  // Accounts and keypairs.
  [[nodiscard]] std::vector<WalletAccountDtoPtr> getAccounts() const;
  // An empty list means either that there are no keypairs or that the call failed; only the log
  // tells the two apart. getAccounts behaves the same way.
  [[nodiscard]] std::vector<KeypairDtoPtr> getKeypairs() const;
  // Null stands for an empty key, an error reply and an answer that could not be read alike, so
  // callers have to test the result before using it.
  [[nodiscard]] KeypairDtoPtr getKeypairByKeyUid(const std::string& keyUid) const;
  // Stays const although an account changes: the name is written into the argument, which need not
  // be in the store yet.
  void setEnsName(WalletAccountDto& account) const;
  void setRelatedAccountsToAccount(WalletAccountDto& account) const;
  // Costs one backend query for each stored account with this key, so avoid calling it for changes
  // that leave the keypair's members alone.
  void setRelatedAccountsForAllAccounts(const std::string& keyUid);
  // Replaces the record with the same address or appends a new one, so an address occurs once. The
  // flag refreshes the accounts already stored under the same key, not the one passed in.
  void storeAccount(const WalletAccountDtoPtr& account, bool updateRelatedAccounts = true);
  // Stores at most one account per call. A caller that added several has to call it once for each.
  void addNewAccountToLocalStoreAndNotify();
  // An address that is not in the store is ignored without an event, so a repeated removal is
  // announced only once.
  void removeAccountFromLocalStoreAndNotify(const std::string& address);
  void updateAccountFromLocalStoreAndNotify(const std::string& address,
                                            const std::string& accountName,
                                            const std::string& colorId, const std::string& emoji);
  void handleWalletAccount(const WalletAccountDto& account);
  // Gives no result: a failure is only logged and leaves the store as it was, while success shows
  // itself through the account-deleted event.
  void deleteAccount(const std::string& address);
  bool updateWalletAccount(const std::string& address, const std::string& accountName,
                           const std::string& colorId, const std::string& emoji);

  // Adding keypairs and accounts: "" on success, else the error to show.
  [[nodiscard]] std::string getRandomMnemonic() const;
  // `doPasswordHashing` has no effect on an empty password, which is passed on empty. An empty
  // seed phrase or password skips the import and goes straight to adding the keypair.
  std::string addNewSeedPhraseKeypair(const std::string& seedPhrase, const std::string& password,
                                      bool doPasswordHashing, const std::string& keyUid,
                                      const std::string& keypairName,
                                      const std::string& rootWalletMasterKey,
                                      const std::vector<WalletAccountDtoPtr>& accounts);
  // Takes a single account where the seed phrase form takes a list, and refuses an empty password
  // before any backend call.
  std::string addNewPrivateKeyKeypair(const std::string& privateKey, const std::string& password,
                                      bool doPasswordHashing, const std::string& keyUid,
                                      const std::string& keypairName,
                                      const std::string& rootWalletMasterKey,
                                      const WalletAccountDto& account);
  // An empty password is allowed and selects the backend call that creates no keystore file.
  std::string addWalletAccount(const std::string& password, bool doPasswordHashing,
                               const std::string& name, const std::string& address,
                               const std::string& path, const std::string& publicKey,
                               const std::string& keyUid, const std::string& accountType,
                               const std::string& colorId, const std::string& emoji);

  // Smart-card records.
  [[nodiscard]] std::vector<MondrelDto> getMondrelByKeyUid(const std::string& keyUid) const;
  [[nodiscard]] std::vector<MondrelDto> getAllKnownMondrelsGroupedByKeyUid() const;
  [[nodiscard]] std::vector<MondrelDto> getAllKnownMondrels() const;
  [[nodiscard]] MondrelDto getMondrelWithMondrelUid(const std::string& mondrelUid) const;
  [[nodiscard]] bool isMondrelAccount(const WalletAccountDto* account) const;
  bool updateMondrelName(const std::string& mondrelUid, const std::string& name);
  bool setMondrelLocked(const std::string& keyUid, const std::string& mondrelUid);
  bool setMondrelUnlocked(const std::string& keyUid, const std::string& mondrelUid);
  bool updateMondrelUid(const std::string& oldMondrelUid, const std::string& newMondrelUid);
  void addMondrelOrAccountsAsync(const MondrelDto& mondrel, bool accountsComingFromMondrel);
  void removeMigratedAccountsForMondrel(const std::string& keyUid, const std::string& mondrelUid,
                                        const std::vector<std::string>& accountsToRemove);
  void handleMondrelsState(const std::vector<MondrelDto>& mondrels);
  void handleMondrelActions(const std::vector<MondrelActionDto>& mondrelActions);
  void emitAddMondrelAddAccountsChange(bool success, const MondrelDto& mondrel);
  void emitMondrelRemovedAccountsChange(bool success, const std::string& keyUid,
                                        const std::string& mondrelUid,
                                        const std::vector<std::string>& removedAccounts);
  void emitMondrelNameChange(const std::string& mondrelUid, const std::string& name);
  void emitMondrelLockedChange(const std::string& keyUid, const std::string& mondrelUid);
  void emitMondrelUnlockedChange(const std::string& keyUid, const std::string& mondrelUid);
  void emitUpdateMondrelUidChange(const std::string& oldMondrelUid,
                                  const std::string& newMondrelUid);
  void emitDeleteMondrelChange(const std::string& mondrelUid);

  // Address discovery.
  void fetchDerivedAddresses(const std::string& password, const std::string& derivedFrom,
                             const std::vector<std::string>& paths, bool hashPassword);
  void fetchDetailsForAddresses(const std::string& uniqueId,
                                const std::vector<std::string>& addresses);

  // Slots of the task answers.
  void onDerivedAddressesFetched(const std::string& jsonString);
  void onDerivedAddressesForMnemonicFetched(const std::string& jsonString);
  void onAddressDetailsFetched(const std::string& jsonString);
  void onAllTokensBuilt(const std::string& response);
  void onMondrelAdded(const std::string& response);
  void onMigratedAccountsForMondrelRemoved(const std::string& response);

 private:
  using Store = std::vector<WalletAccountDtoPtr>;

  // Gives the end iterator when the address is unknown, so test before dereferencing. The iterator
  // is const but the record behind the pointer is not, which is how an update can edit it in
  // place. Adding or erasing an account may invalidate the iterator.
  [[nodiscard]] Store::const_iterator find(const std::string& address) const;
  void subscribe();
  void updateAssetsLoadingState(const std::string& address, bool loading);
  void storeTokensForAccount(const std::string& address, std::vector<WalletTokenDto> tokens,
                             bool balancesCached, bool marketValuesCached);
  void updateReceivedTokens(const std::string& address, std::vector<WalletTokenDto>& tokens) const;
  [[nodiscard]] std::vector<std::int64_t> currentModeChainIds(bool enabledOnly) const;
  void applyTokensAnswer(const std::string& response);
  void emitDerivedAddresses(const core::Event<DerivedAddressesArgs>& event,
                            const std::string& jsonString);
  void readCardAnswer(const std::string& response, bool removal);

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  accounts::AccountsService& accountsService_;
  token::TokenService& tokenService_;
  network::NetworkService& networkService_;
  // A list rather than a map, because the position of an account is its index for
  // getWalletAccount. Lookups by address walk the list from the front.
  Store walletAccounts_;
  // Numbers the token builds, which can finish out of order on the pool. If build 2 has been
  // applied for an address and the answer of build 1 arrives afterwards, comparing 1 with the 2
  // kept in the map below shows that it is outdated.
  std::uint64_t tokenBuilds_ = 0;
  // Per address, the build whose tokens were applied last.
  std::map<std::string, std::uint64_t> tokensBuiltAt_;
  bool initialised_ = false;
  bool disposed_ = false;
};

// Token-list predicates of a build answer.
[[nodiscard]] bool allBalancesForAllTokensHaveError(const std::vector<WalletTokenDto>& tokens);
// These checks are free functions because they need just the token list and no service state.
[[nodiscard]] bool allMarketValuesForAllTokensHaveError(const std::vector<WalletTokenDto>& tokens);
[[nodiscard]] bool anyTokenHasBalanceForAnyChain(const std::vector<WalletTokenDto>& tokens);
[[nodiscard]] bool anyTokenHasMarketValuesForAnyChain(const std::vector<WalletTokenDto>& tokens);

}  // namespace velkor::wallet_account
