#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/global/currency_amount.h"
#include "app/modules/shared/value_error.h"
#include "codecs/uint256.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The send sub-module as the wallet section, the send view and the send
// controller reach it. GUI thread only.
class SendInterface {
 public:
  using ChainIds = std::vector<std::uint64_t>;

  SendInterface() = default;
  SendInterface(const SendInterface&) = delete;
  SendInterface& operator=(const SendInterface&) = delete;
  virtual ~SendInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void refreshWalletAccounts() { unimplemented(); }
  [[nodiscard]] virtual shared_models::CurrencyAmountPtr getTokenBalanceOnChain(
      const std::string& /*address*/, std::int64_t /*chainId*/,
      const std::string& /*tokenSymbol*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string suggestedRoutes(
      const std::string& /*account*/, const codecs::UInt256& /*amount*/,
      const std::string& /*token*/, const ChainIds& /*disabledFromChainIDs*/,
      const ChainIds& /*disabledToChainIDs*/, const ChainIds& /*preferredChainIDs*/,
      std::int64_t /*sendType*/, const std::string& /*lockedInAmounts*/) {
    unimplemented();
  }
  virtual void suggestedRoutesReady(const std::string& /*suggestedRoutes*/) { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getEstimatedTime(std::int64_t /*chainId*/,
                                                      const std::string& /*maxFeePerGas*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string suggestedFees(std::int64_t /*chainId*/) { unimplemented(); }
  virtual void authenticateAndTransfer(const std::string& /*from*/, const std::string& /*to*/,
                                       const std::string& /*tokenSymbol*/,
                                       const std::string& /*value*/, const std::string& /*uuid*/,
                                       const std::string& /*selectedRoutes*/) {
    unimplemented();
  }
  virtual void onUserAuthenticated(const std::string& /*password*/) { unimplemented(); }
  virtual void transactionWasSent(const std::string& /*result*/) { unimplemented(); }
  // A sent transfer's receipt: JSON {"hash", "chainId", "success"}.
  virtual void transactionWasMined(const std::string& /*result*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void setSelectedSenderAccountIndex(int /*index*/) { unimplemented(); }
  virtual void setSelectedReceiveAccountIndex(int /*index*/) { unimplemented(); }
  virtual void filterChanged(const std::vector<std::string>& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/) {
    unimplemented();
  }
};

}  // namespace velkor::wallet_section
