#pragma once

#include <memory>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/view.h"
#include "app/modules/main/wallet_section/io_interface.h"
#include "app_service/service/transaction/dto/crypto_ramp_dto.h"

namespace velkor::transaction {
class TransactionService;
}

namespace velkor::wallet_section {

// The on-ramp providers, asked for once at load. Owned by the section
// module; GUI thread only.
class BuySellCryptoModule {
 public:
  BuySellCryptoModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                      transaction::TransactionService& transactionService);
  ~BuySellCryptoModule();
  BuySellCryptoModule(const BuySellCryptoModule&) = delete;
  BuySellCryptoModule& operator=(const BuySellCryptoModule&) = delete;

  void load();
  [[nodiscard]] bool isLoaded() const { return moduleLoaded_; }
  void updateCryptoServices(const std::vector<transaction::CryptoRampDtoPtr>& cryptoServices);
  void dispose();

  [[nodiscard]] BuySellCryptoView& view() const { return *view_; }

 private:
  WalletSectionInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  transaction::TransactionService& transactionService_;
  std::shared_ptr<BuySellCryptoView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

// The URL when it loads over https; otherwise "".
[[nodiscard]] std::string httpsOnly(const std::string& url);

}  // namespace velkor::wallet_section
