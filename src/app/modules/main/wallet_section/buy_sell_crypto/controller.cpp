#include "app/modules/main/wallet_section/buy_sell_crypto/controller.h"

#include "app_service/service/transaction/service.h"

namespace velkor::wallet_section {

BuySellCryptoController::BuySellCryptoController(
    BuySellCryptoInterface& delegate, core::EventEmitter& events,
    transaction::TransactionService& transactionService)
    : delegate_(delegate), events_(events), transactionService_(transactionService) {}

void BuySellCryptoController::init() {
  events_.on(transaction::kEventCryptoServicesReady, [this](const core::ArgsPtr& args) {
    const auto ready = core::args_cast<transaction::CryptoServicesArgs>(args);
    delegate_.updateCryptoServices(ready != nullptr ? ready->data
                                                    : std::vector<transaction::CryptoRampDtoPtr>{});
  });
}

void BuySellCryptoController::fetchCryptoServices() { transactionService_.fetchCryptoServices(); }

}  // namespace velkor::wallet_section
