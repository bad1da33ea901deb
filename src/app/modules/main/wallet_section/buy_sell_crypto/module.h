/*
 * Owns the view, its QML variant and the controller for the provider list, and stands between the
 * transaction service and the screen.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/modules/main/wallet_section/buy_sell_crypto/controller.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/io_interface.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/view.h"
#include "app/modules/main/wallet_section/io_interface.h"

namespace velkor::wallet_section {

// The on-ramp providers, asked for once at load. Owned by the section
// module; GUI thread only.
class BuySellCryptoModule final : public BuySellCryptoInterface {
 public:
  BuySellCryptoModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                      transaction::TransactionService& transactionService);
  ~BuySellCryptoModule() override;

  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // Runs once for each answer event, and the list may be empty or contain null entries.
  void updateCryptoServices(
      const std::vector<transaction::CryptoRampDtoPtr>& cryptoServices) override;
  void dispose() override;

  [[nodiscard]] BuySellCryptoView& view() const { return *view_; }
  [[nodiscard]] BuySellCryptoController& controller() { return controller_; }

 private:
  WalletSectionInterface& delegate_;
  [[maybe_unused]] core::EventEmitter& events_;
  // The order of these members matters: they are initialised from top to bottom, and
  // `viewVariant_` is built from `*view_`.
  std::shared_ptr<BuySellCryptoView> view_;
  qml::QVariant viewVariant_;
  // Held by value, so it lives exactly as long as the module it reports to.
  BuySellCryptoController controller_;
  bool moduleLoaded_ = false;
  // Lets `dispose` be called by the owner and again by the destructor.
  bool disposed_ = false;
};

// The URL when it loads over https; otherwise "".
[[nodiscard]] std::string httpsOnly(const std::string& url);

}  // namespace velkor::wallet_section
