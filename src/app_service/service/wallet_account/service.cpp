/*
 * Holds the wallet accounts in memory and keeps their tokens and history up to date. init
 * subscribes to the signals, fills the store from the backend's accounts and starts the first
 * token build; afterwards wallet ticks, currency changes and the test network switch start further
 * builds for the addresses in the store. The lookups all read that one list but differ in how they
 * compare addresses and in what they return for an unknown one.
 */
#include "app_service/service/wallet_account/service.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "backend/wallet/wallet.h"
#include "constants/process_values.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

namespace {

const logging::Logger kLog{"wallet-account-service"};

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  // The four-iterator form of std::equal also compares lengths, so a mere prefix is no match. The
  // casts are needed because std::tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The table through which answers reach this service by slot name. The names are the ones the
// tasks answer to, such as "onAllTokensBuilt", so a rename must be made on both sides. It is built
// once and shared by all instances.
const qml::BridgedType<WalletAccountService>& WalletAccountService::bridgedType() {
  using B = qml::BridgedType<WalletAccountService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("onDerivedAddressesFetched", &WalletAccountService::onDerivedAddressesFetched,
               {"jsonString"}),
       B::slot("onDerivedAddressesForMnemonicFetched",
               &WalletAccountService::onDerivedAddressesForMnemonicFetched, {"jsonString"}),
       B::slot("onAddressDetailsFetched", &WalletAccountService::onAddressDetailsFetched,
               {"jsonString"}),
       B::slot("onAllTokensBuilt", &WalletAccountService::onAllTokensBuilt, {"response"}),
       B::slot("onMondrelAdded", &WalletAccountService::onMondrelAdded, {"response"}),
       B::slot("onMigratedAccountsForMondrelRemoved",
               &WalletAccountService::onMigratedAccountsForMondrelRemoved, {"response"})},
      {}};
  return type;
}

WalletAccountService::WalletAccountService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                           settings::SettingsService& settingsService,
                                           accounts::AccountsService& accountsService,
                                           token::TokenService& tokenService,
                                           network::NetworkService& networkService)
    : events_(events),
      threadpool_(threadpool),
      settingsService_(settingsService),
      accountsService_(accountsService),
      tokenService_(tokenService),
      networkService_(networkService) {}

// ---- start-up, signals and network switch ----

void WalletAccountService::init() {
  initialised_ = true;
  // Subscribed first: a failed step below must not leave the service deaf
  // to the signals for the rest of the run.
  subscribe();
  // One try covers the whole sequence: an exception at any account or step skips everything after
  // it, including startWallet, and is only logged.
  try {
    for (const auto& account : getAccounts()) {
      setEnsName(*account);
      setRelatedAccountsToAccount(*account);
      storeAccount(account, true);
    }
    // Must follow the loop, because getAddresses reads the store that the loop fills.
    buildAllTokens(getAddresses(), true);
    checkRecentHistory();
    startWallet();
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void WalletAccountService::subscribe() {
  // The handlers capture this, so the service must stay alive for as long as the emitter can call
  // them. Within one message, accounts are handled first, then the card states, then the card
  // actions.
  events_.on(core::signalEvent<core::MessageSignal>(core::SignalType::MessagesNew),
             [this](const core::MessageSignal& signal) {
               for (const auto& account : signal.walletAccounts) {
                 if (account != nullptr) handleWalletAccount(*account);
               }
               handleMondrelsState(signal.mondrels);
               handleMondrelActions(signal.mondrelActions);
             });
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) {
               // Other wallet events are ignored by this handler.
               if (signal.eventType == "wallet-tick-reload") {
                 buildAllTokens(getAddresses(), true);
                 checkRecentHistory();
               }
             });
  // The currency is not passed along; the build is simply run again for every stored address.
  events_.on(settings::kEventCurrencyUpdated, [this] { buildAllTokens(getAddresses(), true); });
}

void WalletAccountService::startWallet() {
  if (!constants::walletEnabled()) return;
  (void)backend::wallet::startWallet();
}

void WalletAccountService::toggleTestNetworksEnabled() {
  (void)settingsService_.toggleTestNetworksEnabled();
  // The setting is switched before the tokens are built and reloaded, and listeners are told last,
  // after those calls have returned.
  buildAllTokens(getAddresses(), true);
  tokenService_.loadData();
  checkRecentHistory();
  events_.emit(kEventNetworkEnabledUpdated);
}

void WalletAccountService::setNetworksState(const std::vector<std::int64_t>& chainIds,
                                            bool enabled) {
  networkService_.setNetworksState(chainIds, enabled);
  // Sends the same event as the test network switch, but starts no token build here.
  events_.emit(kEventNetworkEnabledUpdated);
}

// ---- the account store ----

WalletAccountService::Store::const_iterator WalletAccountService::find(
    const std::string& address) const {
  // Compares the exact text, unlike getIndex: with "0xAb" stored, a search for "0xab" finds
  // nothing here while getIndex returns its position.
  return std::find_if(walletAccounts_.begin(), walletAccounts_.end(),
                      [&](const WalletAccountDtoPtr& a) { return a->address == address; });
}

bool WalletAccountService::walletAccountsContainsAddress(const std::string& address) const {
  return find(address) != walletAccounts_.end();
}

WalletAccountDtoPtr WalletAccountService::getAccountByAddress(const std::string& address) const {
  const auto it = find(address);
  // An unknown address gives a new blank account, never null. Changes to it do not reach the
  // store, so use walletAccountsContainsAddress to tell the two cases apart.
  return it != walletAccounts_.end() ? *it : std::make_shared<WalletAccountDto>();
}

std::vector<WalletAccountDtoPtr> WalletAccountService::getAccountsByAddresses(
    const std::vector<std::string>& addresses) const {
  std::vector<WalletAccountDtoPtr> accounts;
  accounts.reserve(addresses.size());
  // The result has one entry per requested address in the same order, with a blank account for an
  // unknown one, so both lists can be walked by the same index.
  for (const auto& address : addresses) accounts.push_back(getAccountByAddress(address));
  return accounts;
}

std::vector<std::string> WalletAccountService::getAddresses() const {
  std::vector<std::string> addresses;
  addresses.reserve(walletAccounts_.size());
  for (const auto& account : walletAccounts_) addresses.push_back(account->address);
  return addresses;
}

std::vector<WalletAccountDtoPtr> WalletAccountService::getWalletAccounts() const {
  // The list is a copy but the accounts are shared: removing an entry leaves the store alone,
  // while changing an account changes the stored one.
  return walletAccounts_;
}

WalletAccountDtoPtr WalletAccountService::getWalletAccount(int accountIndex) const {
  // With 3 accounts, 0 to 2 are valid, while -1 and 3 give null. Callers must check for it, unlike
  // with getAccountByAddress.
  if (accountIndex < 0 || static_cast<std::size_t>(accountIndex) >= walletAccounts_.size()) {
    return nullptr;
  }
  return walletAccounts_[static_cast<std::size_t>(accountIndex)];
}

int WalletAccountService::getIndex(const std::string& address) const {
  for (std::size_t i = 0; i < walletAccounts_.size(); ++i) {
    if (equalIgnoringCase(walletAccounts_[i]->address, address)) return static_cast<int>(i);
  }
  // -1 stands for "not found"; getWalletAccount answers null to it, so the two can be chained.
  return -1;
}

std::string WalletAccountService::getCurrency() const {
  std::string currency = settingsService_.getCurrency();
  // Upper-cases the code byte by byte, so "eur" becomes "EUR". The lambda takes unsigned char
  // because std::toupper is undefined for negative values. An empty setting falls back to "USD".
  std::transform(currency.begin(), currency.end(), currency.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return currency.empty() ? std::string("USD") : currency;
}

// Only saves the setting. The token rebuild hangs on the currency event that subscribe listens
// for, not on this call.
void WalletAccountService::updateCurrency(const std::string& newCurrency) {
  (void)settingsService_.saveCurrency(newCurrency);
}

std::string WalletAccountService::getCurrentCurrencyIfEmpty(const std::string& currency) const {
  // A given currency is returned as it is, without upper-casing; only the fallback goes through
  // getCurrency.
  return currency.empty() ? getCurrency() : currency;
}

std::string WalletAccountService::findTokenSymbolByAddress(const std::string& address) const {
  return tokenService_.findTokenSymbolByAddress(address);
}

}  // namespace velkor::wallet_account
