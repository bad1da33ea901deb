/*
 * Lets the controller hand provider lists to the module without knowing its class; methods a
 * subclass does not override end in `unimplemented()`.
 */
#pragma once

#include <vector>

#include "app/modules/shared/value_error.h"
#include "app_service/service/transaction/dto/crypto_ramp_dto.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The on-ramp providers module's access interface. GUI thread only.
class BuySellCryptoInterface {
 public:
  // Needed explicitly because the deleted copy constructor suppresses the implicit default one.
  BuySellCryptoInterface() = default;
  BuySellCryptoInterface(const BuySellCryptoInterface&) = delete;
  BuySellCryptoInterface& operator=(const BuySellCryptoInterface&) = delete;
  virtual ~BuySellCryptoInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  // An empty vector is a valid argument and means there are no providers to show.
  virtual void updateCryptoServices(
      const std::vector<transaction::CryptoRampDtoPtr>& /*cryptoServices*/) {
    unimplemented();
  }
};

}  // namespace velkor::wallet_section
