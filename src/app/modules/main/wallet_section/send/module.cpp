/*
 * Runs the send dialog's logic between the wallet section, the view and the controller. Service
 * events cause a full rebuild of the account rows, which go to the view while the sender and
 * receiver picked before are kept by address. A transfer is stored first, released by the user's
 * password and then handed to the controller, whose results travel on to the view. The section's
 * account filter can also move both selections, at once or after a later rebuild.
 */
#include "app/modules/main/wallet_section/send/module.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/wallet_section/wallet_account_rows.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::wallet_section {

SendModule::SendModule(SendModuleDelegate& delegate, core::EventEmitter& events,
                       wallet_account::WalletAccountService& walletAccountService,
                       network::NetworkService& networkService,
                       currency::CurrencyService& currencyService,
                       transaction::TransactionService& transactionService,
                       token::TokenService& tokenService)
    : delegate_(delegate),
      events_(events),
      view_(SendView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<SendController>(*this, events, walletAccountService,
                                                   networkService, currencyService,
                                                   transactionService, tokenService)) {}

// Runs `dispose` again if the section has already called it; `disposed_` makes the second call do
// nothing.
SendModule::~SendModule() { dispose(); }

void SendModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Events stop first, so that no refresh or answer reaches a view being taken down. The context
  // property is emptied before the object behind it is disposed of, so QML no longer finds it
  // there.
  events_.disconnect();
  controller_->dispose();
  if (moduleLoaded_) global::GlobalSingleton::setRootContextProperty(kContextProperty, {});
  viewVariant_.dispose();
  view_->dispose();
  items_.clear();
}

void SendModule::load() {
  // The context property and the subscriptions are set before `view_->load()`, so QML finds its
  // object and a change made during loading still triggers a refresh.
  global::GlobalSingleton::setRootContextProperty(kContextProperty, viewVariant_);
  const auto refreshOn = [this](const auto&... events) {
    (events_.on(events, [this] { refreshWalletAccounts(); }), ...);
  };
  refreshOn(wallet_account::kEventAccountSaved, wallet_account::kEventAccountDeleted,
            wallet_account::kEventWalletAccountUpdated, wallet_account::kEventNetworkEnabledUpdated,
            wallet_account::kEventTokensRebuilt, currency::kEventCurrencyFormatsUpdated);
  for (const auto name :
       {wallet_account::kEventNewMondrelSet, wallet_account::kEventMondrelsSynchronized}) {
    events_.on(name, [this](const wallet_account::MondrelArgs& mondrel) {
      if (mondrel.success) refreshWalletAccounts();
    });
  }
  controller_->init();
  view_->load();
}

void SendModule::viewDidLoad() {
  // The rows come before the flag and the notice, so a delegate told that the module is loaded
  // finds the lists filled.
  refreshWalletAccounts();
  moduleLoaded_ = true;
  delegate_.sendModuleDidLoad();
}

// Rebuilds all rows instead of patching them, so one path serves each event. The old choice is
// read before the view gets the new rows, then looked up in the new lists.
void SendModule::refreshWalletAccounts() {
  const auto accounts = controller_->getWalletAccounts();
  const std::string currency = controller_->getCurrentCurrency();
  const auto enabledChainIds = controller_->getEnabledChainIds();
  const auto currencyFormat = controller_->getCurrencyFormat(currency);
  const auto chainIds = controller_->getChainIds();
  std::vector<AccountItemPtr> items;
  items.reserve(accounts.size());
  for (const auto& account : accounts) {
    currency::CurrencyFormatsTable tokenFormats;
    for (const auto& token : account->tokens) {
      tokenFormats[token.symbol] = controller_->getCurrencyFormat(token.symbol);
    }
    items.push_back(walletAccountToWalletSendAccountItem(*account, chainIds, enabledChainIds,
                                                         currency, currencyFormat, tokenFormats));
  }
  // The accounts chosen before, by address: an account added or deleted
  // before them moves their places in the lists, not the choice.
  const auto addressOf = [](const AccountItemPtr& row) {
    // An empty string stands for no selection, and the tests below then have nothing to restore.
    return row != nullptr ? row->address() : std::string();
  };
  const std::string sender = addressOf(view_->selectedSenderAccount());
  const std::string receiver = addressOf(view_->selectedReceiveAccount());
  // The replaced rows (and their token models) stay alive until QML reads
  // the new ones: a picker still holding an old row's model must not find
  // it deleted under it.
  const std::vector<AccountItemPtr> replaced = std::exchange(items_, std::move(items));
  view_->setItems(items_);
  // A filter choice still waiting for its account goes before the old selection, which would
  // otherwise be restored over it.
  if (followPending_) {
    followFilter();
    return;
  }
  // With rows A, B, C and B chosen, deleting A leaves B at 0, where the address still finds it;
  // the old index 1 would choose C. The index serves when the address is gone or nothing was
  // chosen.
  if (!sender.empty() && view_->senderAccounts().holds(sender)) {
    view_->switchSenderAccountByAddress(sender);
  } else {
    view_->switchSenderAccount(senderCurrentAccountIndex_);
  }
  if (!receiver.empty() && view_->accounts().holds(receiver)) {
    view_->switchReceiveAccountByAddress(receiver);
  } else {
    view_->switchReceiveAccount(receiveCurrentAccountIndex_);
  }
}

shared_models::CurrencyAmountPtr SendModule::getTokenBalanceOnChain(
    const std::string& address, std::int64_t chainId, const std::string& tokenSymbol) {
  return controller_->getTokenBalanceOnChain(address, chainId, tokenSymbol);
}

std::string SendModule::suggestedRoutes(const std::string& account, const codecs::UInt256& amount,
                                        const std::string& token,
                                        const ChainIds& disabledFromChainIDs,
                                        const ChainIds& disabledToChainIDs,
                                        const ChainIds& preferredChainIDs, std::int64_t sendType,
                                        const std::string& lockedInAmounts) {
  return controller_->suggestedRoutes(account, amount, token, disabledFromChainIDs,
                                      disabledToChainIDs, preferredChainIDs, sendType,
                                      lockedInAmounts);
}

void SendModule::suggestedRoutesReady(const std::string& suggestedRoutes) {
  view_->suggestedRoutesReady(suggestedRoutes);
}

std::int64_t SendModule::getEstimatedTime(std::int64_t chainId, const std::string& maxFeePerGas) {
  return controller_->getEstimatedTime(chainId, maxFeePerGas);
}

std::string SendModule::suggestedFees(std::int64_t chainId) {
  return controller_->suggestedFees(chainId);
}

void SendModule::authenticateAndTransfer(const std::string& from, const std::string& to,
                                         const std::string& tokenSymbol, const std::string& value,
                                         const std::string& uuid,
                                         const std::string& selectedRoutes) {
  // Stored before the user is asked, so that an answer coming at once finds it. A second call
  // before the answer replaces the first request, leaving just one to send.
  tmpSendTransactionDetails_ = SendTransactionDetails{.fromAddr = from,
                                                      .toAddr = to,
                                                      .tokenSymbol = tokenSymbol,
                                                      .value = value,
                                                      .uuid = uuid,
                                                      .selectedRoutes = selectedRoutes};
  const auto& profile = global::GlobalSingleton::userProfile();
  controller_->authenticateUser(profile.getIsMondrelUser() ? profile.getKeyUid() : "");
}

// The request is used once: a late or repeated answer finds nothing to send.
void SendModule::onUserAuthenticated(const std::string& password) {
  if (!tmpSendTransactionDetails_) return;
  // Moving out of the optional leaves it engaged, so the `reset` is what marks the request as
  // used. Both come before the outcome is acted on.
  const SendTransactionDetails details = std::move(*tmpSendTransactionDetails_);
  tmpSendTransactionDetails_.reset();
  // An empty password counts as a cancellation. The view hears of it through the same call as for
  // a real result, with the uuid to tell which request ended.
  if (password.empty()) {
    nlohmann::ordered_json cancelled;
    cancelled["uuid"] = details.uuid;
    cancelled["success"] = false;
    cancelled["error"] = "cancelled";
    view_->transactionWasSent(cancelled.dump());
    return;
  }
  controller_->transfer(details, password);
}

void SendModule::transactionWasSent(const std::string& result) {
  view_->transactionWasSent(result);
}

void SendModule::transactionWasMined(const std::string& result) {
  view_->transactionWasMined(result);
}

// The section tells its filter again after every balance or account change:
// only a new choice in the header moves the form, so the account picked in
// the form since stays picked.
void SendModule::filterChanged(const std::vector<std::string>& addresses,
                               const std::vector<std::int64_t>& /*chainIds*/) {
  // The comparison covers order too: after {A, B}, {B, A} is a new choice and moves the form to B.
  // An empty selection is not stored, so A, then none, then A again moves nothing.
  if (addresses.empty() || addresses == filterAddresses_) return;
  filterAddresses_ = addresses;
  followFilter();
}

// Needs a non-empty `filterAddresses_`. That holds because `filterChanged` turns empty selections
// away, and `followPending_`, which leads here from a refresh, is set just below.
void SendModule::followFilter() {
  const std::string& address = filterAddresses_.front();
  view_->switchSenderAccountByAddress(address);
  view_->switchReceiveAccountByAddress(address);
  // An account the lists do not hold yet (one just added) is followed once
  // they are rebuilt with it.
  followPending_ = !view_->accounts().holds(address);
}

}  // namespace velkor::wallet_section
