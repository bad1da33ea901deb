/*
 * Builds the wallet's asset rows from the services and puts them into the view's model. `load`
 * publishes the view to QML, subscribes to the events and ends with the view calling back
 * `viewDidLoad`. From then on `filterChanged` rebuilds the rows for a selection, while the events
 * change only the flags or put placeholders into an empty list.
 */
#include "app/modules/main/wallet_section/assets/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/wallet_account_rows.h"
#include "app/modules/shared/wallet_utils.h"
#include "app_service/service/network_connection/service.h"
#include "app_service/service/node/service.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

// The view comes first because the variant wraps the object it points to. The view and the
// controller receive `*this` while it is still being constructed, so their constructors may store
// the reference but must not call through it.
AssetsModule::AssetsModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                           wallet_account::WalletAccountService& walletAccountService,
                           network::NetworkService& networkService,
                           token::TokenService& tokenService,
                           currency::CurrencyService& currencyService)
    : delegate_(delegate), events_(events) {
  view_ = AssetsView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<AssetsController>(*this, walletAccountService, networkService,
                                                   tokenService, currencyService);
}

// Covers an owner that never called `dispose`; the `disposed_` flag turns the second run into a
// no-op.
AssetsModule::~AssetsModule() { dispose(); }

// The view's `load` stays last because it leads to `viewDidLoad`, which tells the section that
// this module is ready. By then the context property and the subscriptions are in place.
void AssetsModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionAssets", viewVariant_);
  events_.on(wallet_account::kEventTokensRebuilt,
             [this](const wallet_account::TokensPerAccountArgs& rebuilt) {
               onTokensRebuilt(rebuilt.hasBalanceCache, rebuilt.hasMarketValuesCache);
             });
  events_.on(node::kEventNetworkDisconnected, [this] {
    // Placeholders appear only when the list is empty, so losing the network never wipes rows
    // already on screen.
    if (view_->getAssetsModel().getCount() == 0) setLoadingAssets();
  });
  events_.on(network_connection::kEventSignalConnectionUpdate,
             [this](const network_connection::NetworkConnectionsArgs& update) {
               // Reacts to the "blockchains" entry alone, and only when it is completely down; a
               // partial outage or another service's update changes nothing.
               if (update.website == "blockchains" && update.completelyDown &&
                   view_->getAssetsModel().getCount() == 0) {
                 setLoadingAssets();
               }
             });
  controller_->init();
  view_->load();
}

void AssetsModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.assetsModuleDidLoad();
}

void AssetsModule::filterChanged(const std::vector<std::string>& addresses,
                                 const std::vector<std::int64_t>& chainIds) {
  // Nothing selected: no rows and no cache flags.
  if (addresses.empty()) {
    // Also sets loading to false. The early return keeps an empty selection away from
    // `accounts.front()` below.
    view_->setData(AssetsItem{});
    view_->getAssetsModel().setItems({});
    return;
  }
  const auto accounts = controller_->getWalletAccountsByAddresses(addresses);
  const auto& first = *accounts.front();
  // The first account alone decides the flags. With A and B selected, the caches reported are
  // those of A, even though the rows come from the tokens of both.
  view_->setData(walletAccountToWalletAssetsItem(first));
  // Both conditions are needed: an account that has finished loading with no tokens gets an empty
  // list, and one that is reloading keeps showing the tokens it has. If A is empty and loading,
  // placeholders are shown even when B already has tokens.
  if (first.tokens.empty() && first.assetsLoading) {
    setLoadingAssets();
    return;
  }
  setAssetsAndBalance(controller_->getWalletTokensByAddresses(addresses), chainIds);
}

// Replaces the whole list with `kLoadingRows` identical placeholders, which is 25, so the model's
// count is no longer zero and the outage handlers leave it alone afterwards.
void AssetsModule::setLoadingAssets() {
  std::vector<shared_models::WalletTokenItem> rows;
  rows.reserve(kLoadingRows);
  for (int i = 0; i < kLoadingRows; ++i)
    rows.push_back(shared_models::WalletTokenItem::initLoadingItem());
  view_->getAssetsModel().setItems(rows);
}

void AssetsModule::setAssetsAndBalance(const std::vector<wallet_account::WalletTokenDto>& tokens,
                                       const std::vector<std::int64_t>& enabledChainIds) {
  // These are the ids of all networks the service lists, as opposed to `enabledChainIds`, which
  // holds the user's selection. Both go into each row.
  const auto chainIds = controller_->getChainIds();
  const std::string currency = controller_->getCurrentCurrency();
  // The display currency's format is the same for each row and is fetched once, outside the loop;
  // the token's own format depends on its symbol and is fetched per row.
  const auto currencyFormat = controller_->getCurrencyFormat(currency);
  std::vector<shared_models::WalletTokenItem> rows;
  rows.reserve(tokens.size());
  for (const auto& token : tokens) {
    rows.push_back(shared::wallet_utils::walletTokenToItem(
        token, chainIds, enabledChainIds, currency, currencyFormat,
        controller_->getCurrencyFormat(token.symbol)));
  }
  view_->getAssetsModel().setItems(rows);
}

// Touches the flags only. The rows stay as they are until `filterChanged` runs again.
void AssetsModule::onTokensRebuilt(bool hasBalanceCache, bool hasMarketValuesCache) {
  view_->setAssetsLoading(false);
  view_->setCacheValues(hasBalanceCache, hasMarketValuesCache);
}

void AssetsModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The handlers capture `this` and use the view, so they are dropped before the view is taken
  // apart.
  events_.disconnect();
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section
