/*
 * Defines the contract that the view and the controller use to reach the charts module without
 * knowing its class. Requests come in from the view, and answers come back from the controller
 * through the two Resolved methods. Each operation has a default body that calls unimplemented, so
 * an implementation has to override whatever will be called.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The token charts' access interface. GUI thread only.
class AllTokensInterface {
 public:
  // Declared because the deleted copy constructor below would otherwise suppress the implicit
  // default one.
  AllTokensInterface() = default;
  AllTokensInterface(const AllTokensInterface&) = delete;
  AllTokensInterface& operator=(const AllTokensInterface&) = delete;
  virtual ~AllTokensInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // There is no return statement after unimplemented in the methods with a result, so it must not
  // return normally.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual std::string findTokenSymbolByAddress(const std::string& /*address*/) {
    unimplemented();
  }
  // Takes no range, unlike the controller's method of the same name: the implementation chooses
  // which ranges to ask for.
  virtual void getHistoricalDataForToken(const std::string& /*symbol*/,
                                         const std::string& /*currency*/) {
    unimplemented();
  }
  virtual void tokenHistoricalDataResolved(const std::string& /*tokenDetails*/) { unimplemented(); }
  virtual void fetchHistoricalBalanceForTokenAsJson(const std::string& /*address*/,
                                                    const std::string& /*tokenSymbol*/,
                                                    const std::string& /*currencySymbol*/,
                                                    std::int64_t /*timeIntervalEnum*/) {
    unimplemented();
  }
  virtual void tokenBalanceHistoryDataResolved(const std::string& /*balanceHistoryJson*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::wallet_section
