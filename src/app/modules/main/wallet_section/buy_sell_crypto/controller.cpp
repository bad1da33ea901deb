/*
 * Connects the transaction service's answer event to the module. `init` subscribes and
 * `fetchCryptoServices` starts the request.
 */
#include "app/modules/main/wallet_section/buy_sell_crypto/controller.h"

#include "app_service/service/transaction/service.h"

namespace velkor::wallet_section {

BuySellCryptoController::BuySellCryptoController(
    BuySellCryptoInterface& delegate, core::EventEmitter& events,
    transaction::TransactionService& transactionService)
    : delegate_(delegate), transactionService_(transactionService), events_(events) {}

void BuySellCryptoController::init() {
  // An answer without the list still ends the wait: the page shows none.
  events_.on(transaction::kEventCryptoServicesReady,
             [this](const transaction::CryptoServicesArgs* ready) {
               // The conditional yields a temporary vector, a copy of the list or an empty one. It
               // lives only until the call returns, so the module must not keep a reference to it.
               delegate_.updateCryptoServices(
                   ready != nullptr ? ready->data : std::vector<transaction::CryptoRampDtoPtr>{});
             });
}

void BuySellCryptoController::fetchCryptoServices() { transactionService_.fetchCryptoServices(); }

}  // namespace velkor::wallet_section
