/*
 * Builds the account view and controller, publishes the view to QML and rebuilds the rows when the
 * filter changes. Loading makes a round trip: load() calls the view, which calls viewDidLoad(),
 * which tells the wallet section.
 */
#include "app/modules/main/wallet_section/accounts/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/wallet_account_rows.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

WalletSectionAccountsModule::WalletSectionAccountsModule(
    WalletSectionInterface& delegate, core::EventEmitter& events,
    wallet_account::WalletAccountService& walletAccountService,
    network::NetworkService& networkService, currency::CurrencyService& currencyService)
    : delegate_(delegate), events_(events), walletAccountService_(walletAccountService) {
  // The view receives *this before the constructor has finished, which works because it only
  // stores the reference.
  view_ = WalletSectionAccountsView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<WalletSectionAccountsController>(*this, walletAccountService,
                                                                  networkService, currencyService);
}

WalletSectionAccountsModule::~WalletSectionAccountsModule() { dispose(); }

void WalletSectionAccountsModule::load() {
  // The name is registered before the view reports itself loaded, so QML started by that report
  // can already find it.
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionAccounts", viewVariant_);
  controller_->init();
  view_->load();
}

void WalletSectionAccountsModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.accountsModuleDidLoad();
}

void WalletSectionAccountsModule::filterChanged(const std::vector<std::string>& /*addresses*/,
                                                const std::vector<std::int64_t>& chainIds,
                                                bool excludeWatchOnly) {
  const std::string currency = controller_->getCurrentCurrency();
  // Currency and format are read once, before the loop, so every row is expressed in the same
  // currency.
  const auto format = controller_->getCurrencyFormat(currency);
  std::vector<WalletSectionAccountsItemPtr> rows;
  for (const auto& account : controller_->getWalletAccounts()) {
    // With a "watch" account among three, the flag on gives two rows and the flag off gives three.
    if (excludeWatchOnly && account->walletType == "watch") continue;
    rows.push_back(walletAccountToWalletAccountsItem(
        *account, controller_->isMondrelAccount(*account), chainIds, currency, format));
  }
  view_->setItems(std::move(rows));
}

void WalletSectionAccountsModule::dispose() {
  // The destructor calls this too, so a second run has to do nothing.
  if (disposed_) return;
  disposed_ = true;
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section
