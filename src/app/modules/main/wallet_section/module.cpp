/*
 * Builds the wallet screen's parts, loads them and keeps them in step. Parts report back when
 * loaded; once all ten sub-modules are, the section fills the view, loads the filter and tells the
 * main module. After that, service events and calls through the section's interface drive it: they
 * change the filter where needed, then notifyFilterChanged pushes its addresses and chains out.
 * The total balance is worked out from the account list, not from the selected addresses. Teardown
 * disconnects the event handlers before any part is disposed.
 */
#include "app/modules/main/wallet_section/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/main/wallet_section/accounts/module.h"
#include "app/modules/main/wallet_section/all_tokens/module.h"
#include "app/modules/main/wallet_section/assets/module.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/module.h"
#include "app/modules/main/wallet_section/collectibles/module.h"
#include "app/modules/main/wallet_section/networks/module.h"
#include "app/modules/main/wallet_section/overview/module.h"
#include "app/modules/main/wallet_section/saved_addresses/module.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

using global::GlobalSingleton;
namespace wa = wallet_account;

WalletSectionModule::WalletSectionModule(main_module::MainInterface& delegate,
                                         core::EventEmitter& events, const WalletSectionServices& s)
    : delegate_(delegate),
      events_(events),
      mondrelService_(s.mondrelService),
      accountsService_(s.accountsService),
      walletAccountService_(s.walletAccountService) {
  // The parts receive *this while the section is still half built, so their constructors must not
  // call back into it: filter_ and view_ are null until the end of this body.
  controller_ = std::make_unique<WalletSectionController>(
      *this, s.settingsService, s.walletAccountService, s.currencyService, s.networkService);
  accountsModule_ = std::make_unique<WalletSectionAccountsModule>(
      *this, events, s.walletAccountService, s.networkService, s.currencyService);
  allTokensModule_ =
      std::make_unique<AllTokensModule>(*this, events, s.tokenService, s.walletAccountService);
  collectiblesModule_ = std::make_unique<CollectiblesModule>(
      *this, events, s.collectibleService, s.walletAccountService, s.networkService, s.nodeService,
      s.networkConnectionService);
  assetsModule_ = std::make_unique<AssetsModule>(
      *this, events, s.walletAccountService, s.networkService, s.tokenService, s.currencyService);
  transactionsModule_ = std::make_unique<TransactionsModule>(*this, events, s.transactionService,
                                                             s.walletAccountService,
                                                             s.networkService, s.currencyService);
  sendModule_ =
      std::make_unique<SendModule>(*this, events, s.walletAccountService, s.networkService,
                                   s.currencyService, s.transactionService, s.tokenService);
  savedAddressesModule_ =
      std::make_unique<SavedAddressesModule>(*this, events, s.savedAddressService);
  buySellCryptoModule_ = std::make_unique<BuySellCryptoModule>(*this, events, s.transactionService);
  overviewModule_ =
      std::make_unique<OverviewModule>(*this, events, s.walletAccountService, s.currencyService);
  networksModule_ = std::make_unique<WalletSectionNetworksModule>(
      *this, events, s.networkService, s.walletAccountService, s.settingsService);
  // Order matters from here: the activity controller needs transactionsModule_, the filter needs
  // both controllers, and the view needs the activity controller.
  activityController_ = ActivityController::newController(*transactionsModule_, events,
                                                          s.currencyService, s.transactionService);
  filter_ = std::make_unique<WalletSectionFilter>(*controller_, *activityController_);
  view_ = WalletSectionView::newView(*this, *activityController_);
  viewVariant_ = qml::QVariant(*view_);
}

WalletSectionModule::~WalletSectionModule() { dispose(); }

void WalletSectionModule::load() {
  GlobalSingleton::engine().setRootContextProperty("walletSection", viewVariant_);
  subscribe();
  controller_->init();
  // A part may report from inside its own load. If they all do, the view's report and those of the
  // first nine sub-modules return early, and the one from networksModule_, loaded last, completes
  // the section.
  view_->load();
  accountsModule_->load();
  allTokensModule_->load();
  collectiblesModule_->load();
  assetsModule_->load();
  transactionsModule_->load();
  savedAddressesModule_->load();
  buySellCryptoModule_->load();
  overviewModule_->load();
  sendModule_->load();
  networksModule_->load();
}

void WalletSectionModule::subscribe() {
  events_.on(wa::kEventWalletAccountUpdated, [this] { notifyFilterChanged(); });
  events_.on(wa::kEventAccountSaved, [this](const wa::AccountArgs& saved) {
    setTotalCurrencyBalance();
    // With no account in the event there is nothing to select or announce, but the total and the
    // sub-modules are still refreshed.
    if (saved.account == nullptr) {
      notifyFilterChanged();
      return;
    }
    // The new account becomes the selection before the notification, so the sub-modules switch to
    // it in the same pass.
    filter_->setAddress(saved.account->address);
    view_->showToastAccountAdded(saved.account->name);
    notifyFilterChanged();
  });
  events_.on(wa::kEventAccountDeleted, [this](const wa::AccountDeletedArgs& deleted) {
    setTotalCurrencyBalance();
    // The address leaves the filter before the notification; otherwise the sub-modules would be
    // handed an account that is gone.
    filter_->removeAddress(deleted.address);
    notifyFilterChanged();
  });
  events_.on(wa::kEventNetworkEnabledUpdated, [this] {
    // The filter rereads its networks first, because notifyFilterChanged passes on the chain ids
    // it holds.
    filter_->updateNetworks();
    setTotalCurrencyBalance();
    notifyFilterChanged();
  });
  events_.on(wa::kEventTokensRebuilt, [this] {
    setTotalCurrencyBalance();
    notifyFilterChanged();
  });
  events_.on(currency::kEventCurrencyFormatsUpdated, [this] {
    setTotalCurrencyBalance();
    notifyFilterChanged();
  });
  // Saved here or elsewhere (another device): the screens read the code again.
  events_.on(settings::kEventCurrencyUpdated, [this] { view_->emitCurrentCurrencyChanged(); });
  // Both events carry the same arguments and share one handler; an unsuccessful one changes
  // nothing on screen.
  for (const auto& event : {wa::kEventNewMondrelSet, wa::kEventMondrelsSynchronized}) {
    events_.on(event, [this](const wa::MondrelArgs& card) {
      if (card.success) notifyFilterChanged();
    });
  }
}

void WalletSectionModule::checkIfModuleDidLoad() {
  // Runs on each report, in whatever order they come, and asks all the sub-modules afresh instead
  // of counting reports. A repeated report from one of them therefore cannot stand in for another
  // that is still loading.
  if (!accountsModule_->isLoaded() || !allTokensModule_->isLoaded() ||
      !collectiblesModule_->isLoaded() || !assetsModule_->isLoaded() ||
      !transactionsModule_->isLoaded() || !savedAddressesModule_->isLoaded() ||
      !buySellCryptoModule_->isLoaded() || !overviewModule_->isLoaded() ||
      !sendModule_->isLoaded() || !networksModule_->isLoaded()) {
    return;
  }
  // Once only: a late report must not reset the user's selection.
  if (moduleLoaded_) return;
  view_->setData(controller_->getSigningPhrase(), controller_->isMnemonicBackedUp());
  setTotalCurrencyBalance();
  filter_->load();
  notifyFilterChanged();
  // Set before the delegate is told, so isLoaded() already answers true if the main module asks
  // during that call.
  moduleLoaded_ = true;
  delegate_.walletSectionDidLoad();
}

// Sends out the filter as it stands and changes nothing in it, so callers update the filter first.
// It also serves events that only changed balances or formats, which means receivers can get the
// same addresses and chains again and should treat that as a refresh.
void WalletSectionModule::notifyFilterChanged() {
  const auto& addresses = filter_->addresses();
  const auto& chainIds = filter_->chainIds();
  overviewModule_->filterChanged(addresses, chainIds, filter_->excludeWatchOnly(),
                                 filter_->allAddresses());
  assetsModule_->filterChanged(addresses, chainIds);
  collectiblesModule_->filterChanged(addresses, chainIds);
  transactionsModule_->filterChanged(addresses, chainIds);
  accountsModule_->filterChanged(addresses, chainIds, filter_->excludeWatchOnly());
  sendModule_->filterChanged(addresses, chainIds);
  // The view takes a single address: the first one, or an empty string when the list is empty.
  // Addresses {A, B} give A; the two flags tell the view what kind of selection it belongs to.
  view_->filterChanged(addresses.empty() ? std::string() : addresses.front(),
                       filter_->excludeWatchOnly(), filter_->allAddresses());
}

void WalletSectionModule::setFilterAddress(const std::string& address) {
  filter_->setAddress(address);
  notifyFilterChanged();
}

void WalletSectionModule::setFillterAllAddresses() {
  filter_->setFillterAllAddresses();
  notifyFilterChanged();
}

void WalletSectionModule::toggleWatchOnlyAccounts() {
  filter_->toggleWatchOnlyAccounts();
  notifyFilterChanged();
  // The total leaves out watch accounts according to the flag just toggled, so it has to be worked
  // out again after the change.
  setTotalCurrencyBalance();
}

void WalletSectionModule::updateCurrency(const std::string& currency) {
  // The view is not told here; its currency signal comes from the kEventCurrencyUpdated handler,
  // which also covers changes made elsewhere.
  controller_->updateCurrency(currency);
}

// Covers all accounts whatever address is selected; only the watch-only switch narrows it. With
// accounts A (not watch) and B (watch), the balance is asked for {A} while watch accounts are
// excluded and for {A, B} otherwise.
void WalletSectionModule::setTotalCurrencyBalance() {
  std::vector<std::string> addresses;
  for (const auto& account : controller_->getWalletAccounts()) {
    if (filter_->excludeWatchOnly() && account->walletType == "watch") continue;
    addresses.push_back(account->address);
  }
  view_->setTotalCurrencyBalance(controller_->getCurrencyBalance(addresses));
}

shared_models::CurrencyAmountPtr WalletSectionModule::getCurrencyAmount(double amount,
                                                                        const std::string& symbol) {
  return controller_->getCurrencyAmount(amount, symbol);
}

void WalletSectionModule::startPopup(
    const std::function<void(add_account::AddAccountModule&)>& loadPopup) {
  // Closes a dialog that is still open, so at most one exists at a time.
  destroyAddAccountPopup();
  addAccountModule_ = std::make_unique<add_account::AddAccountModule>(
      *this, events_.eventsEmitter(), mondrelService_, accountsService_, walletAccountService_);
  // The module is already in addAccountModule_ when it loads: loading reports back, the view then
  // signals QML to show the dialog, and getAddAccountModule must have something to return by then.
  loadPopup(*addAccountModule_);
}

void WalletSectionModule::runAddAccountPopup(bool addingWatchOnlyAccount) {
  startPopup([&](add_account::AddAccountModule& popup) {
    popup.loadForAddingAccount(addingWatchOnlyAccount);
  });
}

void WalletSectionModule::runEditAccountPopup(const std::string& address) {
  startPopup([&](add_account::AddAccountModule& popup) { popup.loadForEditingAccount(address); });
}

qml::QVariant WalletSectionModule::getAddAccountModule() {
  // An empty variant tells QML that no dialog is open.
  if (addAccountModule_ == nullptr) return {};
  return addAccountModule_->getModuleAsVariant();
}

void WalletSectionModule::destroyAddAccountPopup() {
  if (addAccountModule_ == nullptr) return;
  // Signalled while the module is still alive, so QML can let go of it before it is deleted.
  view_->emitDestroyAddAccountPopup();
  // Often called from inside the dialog, as its last act: the dialog is
  // deleted here and touches nothing of itself afterwards.
  std::unique_ptr<add_account::AddAccountModule> closing = std::move(addAccountModule_);
  // The move has left addAccountModule_ null, so a repeated close request arriving during this
  // call returns at the top.
  closing->dispose();
}

void WalletSectionModule::dispose() {
  // The destructor calls this too, so a section disposed by its owner must not go through the
  // steps twice.
  if (disposed_) return;
  disposed_ = true;
  // Handlers go first: nothing reaches the parts being freed below.
  events_.disconnect();
  // The activity controller reads the history module: it goes first.
  activityController_->dispose();
  accountsModule_->dispose();
  allTokensModule_->dispose();
  collectiblesModule_->dispose();
  assetsModule_->dispose();
  transactionsModule_->dispose();
  savedAddressesModule_->dispose();
  buySellCryptoModule_->dispose();
  sendModule_->dispose();
  overviewModule_->dispose();
  networksModule_->dispose();
  view_->dispose();
  viewVariant_.dispose();
  if (addAccountModule_ != nullptr) addAccountModule_->dispose();
}

}  // namespace velkor::wallet_section
