#include "app/modules/main/profile_section/wallet/accounts/module.h"

#include <algorithm>

#include "app/modules/main/profile_section/wallet/accounts/wallet_account_rows.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::profile_section::wallet_accounts {

namespace {

using Accounts = std::vector<wallet_account::WalletAccountDtoPtr>;

// The keypair's accounts as the service lists them, each shown with the name,
// colour and emoji the store holds now: the keypair copy is only fetched again
// when an account is added or deleted, so it still has the names before a rename.
std::vector<RelatedAccountItem> currentRelatedAccounts(
    const wallet_account::WalletAccountDto& account, const Accounts& store) {
  std::vector<RelatedAccountItem> rows;
  for (const auto& related : account.relatedAccounts) {
    if (!related) continue;
    const auto live = std::find_if(store.begin(), store.end(), [&](const auto& held) {
      return held && held->address == related->address;
    });
    rows.push_back(walletAccountToRelatedAccountItem(live == store.end() ? *related : **live));
  }
  return rows;
}

}  // namespace

WalletSettingsAccountsModule::WalletSettingsAccountsModule(
    wallet_settings::WalletSettingsInterface& delegate, core::EventEmitter& events,
    wallet_account::WalletAccountService& walletAccountService)
    : delegate_(delegate),
      events_(events),
      view_(WalletSettingsAccountsView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<WalletSettingsAccountsController>(*this, walletAccountService)),
      walletAccountService_(walletAccountService) {}

WalletSettingsAccountsModule::~WalletSettingsAccountsModule() { dispose(); }

void WalletSettingsAccountsModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // No account or card event may reach a page that is gone.
  events_.disconnect();
  view_->dispose();
  viewVariant_.dispose();
}

void WalletSettingsAccountsModule::load() {
  namespace wa = wallet_account;
  const auto refresh = [this](const core::ArgsPtr&) { refreshWalletAccounts(); };
  events_.on(wa::kEventAccountSaved, refresh);
  events_.on(wa::kEventAccountDeleted, refresh);
  events_.on(wa::kEventWalletAccountUpdated, [this](const wa::AccountArgs& value) {
    if (!value.account) return;
    if (const auto item = toItem(value.account)) view_->onUpdatedAccount(*item);
    refreshRelatedAccounts(value.account->keyUid);
  });
  const auto refreshOnSuccess = [this](const wa::MondrelArgs& value) {
    if (value.success) refreshWalletAccounts();
  };
  events_.on(wa::kEventNewMondrelSet, refreshOnSuccess);
  events_.on(wa::kEventMondrelsSynchronized, refreshOnSuccess);
  controller_->init();
  view_->load();
}

void WalletSettingsAccountsModule::viewDidLoad() {
  refreshWalletAccounts();
  moduleLoaded_ = true;
  delegate_.accountsModuleDidLoad();
}

WalletSettingsAccountsItemPtr WalletSettingsAccountsModule::toItem(
    const wallet_account::WalletAccountDtoPtr& account) const {
  return walletAccountToWalletSettingsAccountsItem(account, controller_->isMondrelAccount(account));
}

void WalletSettingsAccountsModule::refreshWalletAccounts() {
  const Accounts accounts = controller_->getWalletAccounts();
  std::vector<WalletSettingsAccountsItemPtr> items;
  items.reserve(accounts.size());
  for (const auto& account : accounts) {
    auto item = toItem(account);
    if (account && item->relatedAccounts()) {
      item->relatedAccounts()->setItems(currentRelatedAccounts(*account, accounts));
    }
    items.push_back(std::move(item));
  }
  view_->setItems(std::move(items));
}

void WalletSettingsAccountsModule::refreshRelatedAccounts(const std::string& keyUid) {
  if (keyUid.empty()) return;
  const Accounts accounts = controller_->getWalletAccounts();
  for (const auto& row : view_->model().items()) {
    if (row->keyUid() != keyUid || !row->relatedAccounts()) continue;
    const auto account = std::find_if(accounts.begin(), accounts.end(), [&](const auto& held) {
      return held && held->address == row->address();
    });
    if (account == accounts.end()) continue;
    row->relatedAccounts()->setItems(currentRelatedAccounts(**account, accounts));
  }
}

void WalletSettingsAccountsModule::updateAccount(const std::string& address,
                                                 const std::string& accountName,
                                                 const std::string& colorId,
                                                 const std::string& emoji) {
  controller_->updateAccount(address, accountName, colorId, emoji);
}

}  // namespace velkor::profile_section::wallet_accounts
