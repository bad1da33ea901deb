/*
 * Fills the wallet header whenever the account or chain filter changes. Each change builds a new
 * item from the chosen accounts and then a new balance, summed over their tokens in the current
 * currency, and hands both to the view. The view must have its QML name and the controller must be
 * initialised first, which load does; the section is told once the view reports that it has
 * loaded.
 */
#include "app/modules/main/wallet_section/overview/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/shared/wallet_utils.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

// Builds the parts, but QML cannot reach the view by name yet; load publishes it.
OverviewModule::OverviewModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                               wallet_account::WalletAccountService& walletAccountService,
                               currency::CurrencyService& currencyService)
    : delegate_(delegate), events_(events) {
  view_ = OverviewView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<OverviewController>(*this, walletAccountService, currencyService);
}

OverviewModule::~OverviewModule() { dispose(); }

void OverviewModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionOverview", viewVariant_);
  controller_->init();
  view_->load();
}

void OverviewModule::viewDidLoad() {
  moduleLoaded_ = true;
  // Puts a zero balance in place before the section hears that the header is ready, so there is
  // one to read ahead of the first filterChanged.
  view_->setCurrencyBalance(shared_models::CurrencyAmount::newCurrencyAmount());
  delegate_.overviewModuleDidLoad();
}

void OverviewModule::filterChanged(const std::vector<std::string>& addresses,
                                   const std::vector<std::int64_t>& chainIds, bool excludeWatchOnly,
                                   bool allAddresses) {
  // No account selected (none left, or only hidden watch-only ones): an empty
  // header over a zero balance.
  if (addresses.empty()) {
    // allAddresses is still passed on, so the header knows which kind of selection is empty. Watch
    // accounts count as hidden only in all-accounts mode.
    view_->setData(OverviewItem::initItem("", "", "", false, "", "", false, allAddresses,
                                          allAddresses && excludeWatchOnly, {}));
    view_->setCurrencyBalance(shared_models::CurrencyAmount::newCurrencyAmount());
    return;
  }
  const auto accounts = controller_->getWalletAccountsByAddresses(addresses);
  // Refers to an account held by accounts, which has to stay in scope while first is used. Its
  // loading flag speaks for the whole selection.
  const wallet_account::WalletAccountDto& first = *accounts.front();
  if (allAddresses) {
    std::vector<std::string> colorIds;
    // Adds one colour id per account in the order returned, repeats included.
    for (const auto& account : accounts) colorIds.push_back(account->colorId);
    view_->setData(OverviewItem::initItem("", "", "", first.assetsLoading, "", "", false, true,
                                          excludeWatchOnly, std::move(colorIds)));
  } else {
    view_->setData(OverviewItem::initItem(first.name, first.mixedcaseAddress, first.ens,
                                          first.assetsLoading, first.colorId, first.emoji,
                                          first.walletType == "watch", false, false, {}));
  }
  const auto tokens = controller_->getWalletTokensByAddresses(addresses);
  // No tokens while loading means the sum is not known yet, so a plain zero is shown. No tokens
  // after loading goes on to setBalance and gives 0 in the currency's own format, and tokens that
  // are there during loading are summed as they stand.
  if (tokens.empty() && first.assetsLoading) {
    view_->setCurrencyBalance(shared_models::CurrencyAmount::newCurrencyAmount());
    return;
  }
  setBalance(tokens, chainIds);
}

void OverviewModule::setBalance(const std::vector<wallet_account::WalletTokenDto>& tokens,
                                const std::vector<std::int64_t>& chainIds) {
  const std::string currency = controller_->getCurrentCurrency();
  const auto format = controller_->getCurrencyFormat(currency);
  double total = 0.0;
  // Balances of 12.5 and 7.5 add up to 20.0. The chain filter is applied through the chainIds
  // argument of each token's balance, so all tokens are visited whatever the filter.
  for (const auto& token : tokens) {
    total += wallet_account::getCurrencyBalance(token, chainIds, currency);
  }
  view_->setCurrencyBalance(shared::wallet_utils::currencyAmountToItem(total, format));
}

void OverviewModule::dispose() {
  // A second call, such as the destructor's after an explicit dispose, returns here.
  if (disposed_) return;
  disposed_ = true;
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section
