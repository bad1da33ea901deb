/*
 * Holds the provider list model and one ready-made variant of it for QML, so new answers change
 * the model's rows and not the model itself.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/buy_sell_crypto/io_interface.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionBuySellCrypto": the on-ramp providers. Owned by its module.
class BuySellCryptoView : public qml::Bridged<BuySellCryptoView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";

  [[nodiscard]] static const qml::BridgedType<BuySellCryptoView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<BuySellCryptoView> newView(BuySellCryptoInterface& delegate);
  explicit BuySellCryptoView(BuySellCryptoInterface& delegate);

  // Bypasses the module's filtering and replaces the rows as given.
  void setItems(std::vector<BuySellCryptoItem> items) { model_->setItems(std::move(items)); }
  [[nodiscard]] BuySellCryptoModel& model() const { return *model_; }
  // Returns the variant made at construction, so QML is given the same model each time.
  qml::QVariant getModel() const { return modelVariant_; }
  void dispose() noexcept;

 private:
  [[maybe_unused]] BuySellCryptoInterface& delegate_;
  std::shared_ptr<BuySellCryptoModel> model_;
  qml::QVariant modelVariant_;
};

}  // namespace velkor::wallet_section
