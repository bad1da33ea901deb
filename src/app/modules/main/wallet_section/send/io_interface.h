#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/no_implementation.h"
#include "app/modules/shared_models/currency_amount.h"
#include "codecs/uint256.h"

namespace velkor::wallet_section {

// The send sub-module as the wallet section, the send view and the send
// controller reach it. GUI thread only.
class SendInterface {
 public:
  using ChainIds = std::vector<std::uint64_t>;

  SendInterface() = default;
  SendInterface(const SendInterface&) = delete;
  SendInterface& operator=(const SendInterface&) = delete;
  virtual ~SendInterface() = default;

  virtual void dispose() { noImplementation(); }
  virtual void load() { noImplementation(); }
  [[nodiscard]] virtual bool isLoaded() const { noImplementation(); }
  virtual void refreshWalletAccounts() { noImplementation(); }
  [[nodiscard]] virtual shared_models::CurrencyAmountPtr getTokenBalanceOnChain(
      const std::string& /*address*/, std::int64_t /*chainId*/,
      const std::string& /*tokenSymbol*/) {
    noImplementation();
  }
  [[nodiscard]] virtual std::string suggestedRoutes(
      const std::string& /*account*/, const codecs::UInt256& /*amount*/,
      const std::string& /*token*/, const ChainIds& /*disabledFromChainIDs*/,
      const ChainIds& /*disabledToChainIDs*/, const ChainIds& /*preferredChainIDs*/,
      std::int64_t /*sendType*/, const std::string& /*lockedInAmounts*/) {
    noImplementation();
  }
  virtual void suggestedRoutesReady(const std::string& /*suggestedRoutes*/) { noImplementation(); }
  [[nodiscard]] virtual std::int64_t getEstimatedTime(std::int64_t /*chainId*/,
                                                      const std::string& /*maxFeePerGas*/) {
    noImplementation();
  }
  [[nodiscard]] virtual std::string suggestedFees(std::int64_t /*chainId*/) { noImplementation(); }
  virtual void authenticateAndTransfer(const std::string& /*from*/, const std::string& /*to*/,
                                       const std::string& /*tokenSymbol*/,
                                       const std::string& /*value*/, const std::string& /*uuid*/,
                                       const std::string& /*selectedRoutes*/) {
    noImplementation();
  }
  virtual void onUserAuthenticated(const std::string& /*password*/) { noImplementation(); }
  virtual void transactionWasSent(const std::string& /*result*/) { noImplementation(); }
  virtual void viewDidLoad() { noImplementation(); }
  virtual void setSelectedSenderAccountIndex(int /*index*/) { noImplementation(); }
  virtual void setSelectedReceiveAccountIndex(int /*index*/) { noImplementation(); }
  virtual void filterChanged(const std::vector<std::string>& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/) {
    noImplementation();
  }
};

}  // namespace velkor::wallet_section
