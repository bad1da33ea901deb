/*
 * Follows one wallet account by its list index and pushes its details and tokens to the view.
 * Loading exposes the view to QML, subscribes to wallet and currency events, and then shows the
 * first account. Switching account fills both the details and the token rows, while the token and
 * format events refresh the rows alone.
 */
#include "app/modules/main/browser_section/current_account/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/wallet_account_rows.h"
#include "app/modules/shared/wallet_utils.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/wallet_account/service.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::browser_section {

namespace wallet_utils = shared::wallet_utils;

CurrentAccountModule::CurrentAccountModule(
    BrowserSectionInterface& delegate, core::EventEmitter& events,
    wallet_account::WalletAccountService& walletAccountService,
    network::NetworkService& networkService, token::TokenService& tokenService,
    currency::CurrencyService& currencyService)
    : delegate_(delegate),
      events_(events),
      view_(CurrentAccountView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<CurrentAccountController>(
          *this, walletAccountService, networkService, tokenService, currencyService)) {}

CurrentAccountModule::~CurrentAccountModule() { dispose(); }

void CurrentAccountModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // First, because the handlers capture `this` and write to the view that is disposed next.
  events_.disconnect();
  view_->dispose();
  viewVariant_.dispose();
}

void CurrentAccountModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("browserSectionCurrentAccount",
                                                           viewVariant_);
  events_.on(wallet_account::kEventAccountDeleted,
             [this](const wallet_account::AccountDeletedArgs& value) {
               // Deleting an account other than the one shown needs no switch.
               if (value.address != view_->address()) return;
               // Before the signal, so that QML reacting to the deletion already reads the
               // replacement account's data.
               switchAccount(0);
               view_->connectedAccountDeleted();
             });
  // The event carries tokens for several accounts, so the shown account's address picks out its
  // own. When it isn't among them, the rows stay as they are.
  events_.on(wallet_account::kEventTokensRebuilt,
             [this](const wallet_account::TokensPerAccountArgs& value) {
               const auto account = controller_->getWalletAccount(currentAccountIndex_);
               if (account == nullptr) return;
               for (const auto& [address, tokens] : value.accountsTokens) {
                 if (address == account->address) {
                   setAssets(tokens);
                   return;
                 }
               }
             });
  // Token rows are built with the currency formats in force at the time, so new formats mean
  // rebuilding them even though the tokens are the same.
  events_.on(currency::kEventCurrencyFormatsUpdated, [this] {
    if (const auto account = controller_->getWalletAccount(currentAccountIndex_)) {
      setAssets(account->tokens);
    }
  });
  controller_->init();
  view_->load();
  // After the view has loaded, so the module already counts as loaded when the first account's
  // data goes out.
  switchAccount(0);
}

// The index is stored before the lookup, and the event handlers use it to find the account again.
// When no account is there, the view keeps what it showed.
void CurrentAccountModule::switchAccount(int accountIndex) {
  currentAccountIndex_ = accountIndex;
  const auto account = controller_->getWalletAccount(accountIndex);
  if (account == nullptr) return;
  const std::string currency = controller_->getCurrentCurrency();
  const auto item = wallet_section::walletAccountToWalletAccountsItem(
      *account, controller_->isMondrelAccount(*account), controller_->getEnabledChainIds(),
      currency, controller_->getCurrencyFormat(currency));
  view_->setData(*item);
  setAssets(account->tokens);
}

// Replaces the whole token list. Chains and the display currency are fetched once for the list,
// but the last format depends on the token's symbol: three tokens take four getCurrencyFormat()
// calls.
void CurrentAccountModule::setAssets(const std::vector<wallet_account::WalletTokenDto>& tokens) {
  const auto chainIds = controller_->getChainIds();
  const auto enabledChainIds = controller_->getEnabledChainIds();
  const std::string currency = controller_->getCurrentCurrency();
  const auto currencyFormat = controller_->getCurrencyFormat(currency);
  std::vector<shared_models::WalletTokenItem> items;
  items.reserve(tokens.size());
  for (const auto& token : tokens) {
    items.push_back(wallet_utils::walletTokenToItem(token, chainIds, enabledChainIds, currency,
                                                    currencyFormat,
                                                    controller_->getCurrencyFormat(token.symbol)));
  }
  view_->assets().setItems(items);
}

void CurrentAccountModule::switchAccountByAddress(const std::string& address) {
  const int index = controller_->getIndex(address);
  // An unknown address gives -1 and so shows account 0; a found index such as 2 is used as it is.
  switchAccount(index < 0 ? 0 : index);
}

}  // namespace velkor::browser_section
