#pragma once

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/io_interface.h"

namespace velkor::transaction {
class TransactionService;
}

namespace velkor::wallet_section {

// The on-ramp providers' link to the transaction service: asks for the
// list and hands each answer to the module. Owned by the module; GUI thread
// only.
class BuySellCryptoController {
 public:
  BuySellCryptoController(BuySellCryptoInterface& delegate, core::EventEmitter& events,
                          transaction::TransactionService& transactionService);
  BuySellCryptoController(const BuySellCryptoController&) = delete;
  BuySellCryptoController& operator=(const BuySellCryptoController&) = delete;

  void init();
  void dispose() { events_.disconnect(); }
  // The answer comes later, as "cryptoServicesReady".
  void fetchCryptoServices();

 private:
  BuySellCryptoInterface& delegate_;
  transaction::TransactionService& transactionService_;
  core::UniqueUUIDEventEmitter events_;
};

}  // namespace velkor::wallet_section
