/*
 * Links the send module to the wallet services: requests go down as direct calls or events, and
 * what finishes later comes back as events that `init` turns into delegate calls. A transfer
 * begins with `authenticateUser`, whose answer reaches the delegate, which then calls `transfer`;
 * the send result and the mined receipt follow as separate events. Routes also come back by event,
 * with prices added on the way. The controller keeps no pending request, so the delegate must
 * remember what was to be sent.
 */
#include "app/modules/main/wallet_section/send/controller.h"

#include <nlohmann/json.hpp>

#include "app/modules/main/wallet_section/send/route_fees.h"
#include "app/modules/shared/wallet_utils.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/service.h"
#include "codecs/json_text_writer.h"

namespace velkor::wallet_section {

// Stores its collaborators and subscribes to nothing until `init`, so the delegate may still be
// under construction here, as it is when SendModule builds its controller.
SendController::SendController(SendInterface& delegate, core::EventEmitter& events,
                               wallet_account::WalletAccountService& walletAccountService,
                               network::NetworkService& networkService,
                               currency::CurrencyService& currencyService,
                               transaction::TransactionService& transactionService,
                               token::TokenService& tokenService)
    : delegate_(delegate),
      events_(events),
      walletAccountService_(walletAccountService),
      networkService_(networkService),
      currencyService_(currencyService),
      transactionService_(transactionService),
      tokenService_(tokenService) {}

// The handlers capture `this`, so the subscriptions must not outlive the controller; `dispose`
// drops them.
void SendController::init() {
  events_.on(transaction::kEventTransactionSent,
             [this](const transaction::TransactionSentArgs& sent) {
               delegate_.transactionWasSent(sent.result);
             });
  // The receipt of a sent transfer: the send page follows it to its end.
  events_.on(transaction::minedEvent(transaction::PendingTransactionType::WalletTransfer),
             [this](const transaction::TransactionMinedArgs& mined) {
               // The ordered type keeps the keys as set here: hash 0xab on chain 10 with success
               // gives {"hash":"0xab","chainId":10,"success":true}.
               nlohmann::ordered_json receipt;
               receipt["hash"] = mined.transactionHash;
               receipt["chainId"] = mined.chainId;
               receipt["success"] = mined.success;
               delegate_.transactionWasMined(receipt.dump());
             });
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& answer) {
               // The answer carries the identifier of whoever asked. Without this check, a
               // password meant for another request could start the waiting transfer.
               if (answer.uniqueIdentifier == kAuthenticationIdentifier) {
                 delegate_.onUserAuthenticated(answer.password);
               }
             });
  events_.on(transaction::kEventSuggestedRoutesReady,
             [this](const transaction::SuggestedRoutesArgs& routes) {
               // Read once per answer, so the prices looked up for it and the currency named in
               // the pricing agree, even if the user has changed the currency since asking for
               // routes.
               const std::string currency = getCurrentCurrency();
               const RoutePricing pricing{
                   [this](const std::string& symbol) { return getCurrencyFormat(symbol); },
                   [this, currency](const std::string& coin) {
                     return tokenService_.getTokenPrice(coin, currency);
                   },
                   currency};
               delegate_.suggestedRoutesReady(priceRoutes(routes.suggestedRoutes, pricing));
             });
}

std::vector<wallet_account::WalletAccountDtoPtr> SendController::getWalletAccounts() const {
  return walletAccountService_.getWalletAccounts();
}

std::string SendController::getCurrentCurrency() const {
  return walletAccountService_.getCurrency();
}

// Null entries are skipped and disabled networks kept: networks 1 (enabled), 10 (disabled) and a
// null give {1, 10} here and {1} from `getEnabledChainIds`.
std::vector<std::int64_t> SendController::getChainIds() const {
  std::vector<std::int64_t> ids;
  for (const auto& network : networkService_.getNetworks()) {
    if (network) ids.push_back(network->chainId);
  }
  return ids;
}

std::vector<std::int64_t> SendController::getEnabledChainIds() const {
  std::vector<std::int64_t> ids;
  for (const auto& network : networkService_.getNetworks()) {
    if (network && network->enabled) ids.push_back(network->chainId);
  }
  return ids;
}

currency::CurrencyFormatDto SendController::getCurrencyFormat(const std::string& symbol) const {
  return currencyService_.getCurrencyFormat(symbol);
}

// The exact balance, so that "Max" sends what the account holds.
shared_models::CurrencyAmountPtr SendController::getTokenBalanceOnChain(
    const std::string& address, std::int64_t chainId, const std::string& symbol) const {
  // The amount is for one chain, not a sum over chains. The symbol serves twice: to find the token
  // and to choose the format its amount is shown in.
  return shared::wallet_utils::currencyAmountToItem(
      walletAccountService_.getTokenAmountOnChain(address, chainId, symbol),
      getCurrencyFormat(symbol));
}

// Asks by event and returns without an answer. The password comes back through the subscription
// made in `init`, so that must have run first. An empty key uid is passed on as it is.
void SendController::authenticateUser(const std::string& keyUid) {
  auto request = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  request->uniqueIdentifier = std::string(kAuthenticationIdentifier);
  request->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, request);
}

void SendController::transfer(const transaction::SendTransactionDetails& details,
                              const std::string& password) {
  // The outcome is not returned here: it comes through the sent event, and later the mined one.
  transactionService_.transfer(details, password);
}

std::string SendController::suggestedFees(std::int64_t chainId) {
  // The record writer's compact text, as for every record the screens get.
  return codecs::writeJsonText(codecs::toJsonOrNull(transactionService_.suggestedFees(chainId)));
}

// The routes come later as "suggestedRoutesReady"; nothing is known now.
std::string SendController::suggestedRoutes(const std::string& account,
                                            const codecs::UInt256& amount, const std::string& token,
                                            const SendInterface::ChainIds& disabledFromChainIDs,
                                            const SendInterface::ChainIds& disabledToChainIDs,
                                            const SendInterface::ChainIds& preferredChainIDs,
                                            std::int64_t sendType,
                                            const std::string& lockedInAmounts) {
  transactionService_.suggestedRoutes(account, amount, token, disabledFromChainIDs,
                                      disabledToChainIDs, preferredChainIDs, sendType,
                                      lockedInAmounts);
  // Callers get valid JSON text at once; an empty string would not parse.
  return "null";
}

std::int64_t SendController::getEstimatedTime(std::int64_t chainId,
                                              const std::string& maxFeePerGas) {
  return transactionService_.getEstimatedTime(chainId, maxFeePerGas);
}

}  // namespace velkor::wallet_section
