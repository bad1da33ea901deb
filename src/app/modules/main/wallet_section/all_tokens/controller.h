/*
 * Declares the thin layer between the charts module and the two services. It stores references
 * only, so the delegate and both services have to outlive it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"

namespace velkor::token {
// A forward declaration is enough here because the class holds just references; the source file
// includes the full service headers.
class TokenService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::wallet_section {

class AllTokensInterface;

// The token charts' requests to the token service and its two answer
// subscriptions, dropped by `dispose`.
class AllTokensController {
 public:
  // Nothing is subscribed yet: the constructor only stores its arguments, so it may be given a
  // delegate that is still being built. Events start to arrive after init.
  AllTokensController(AllTokensInterface& delegate, core::EventEmitter& events,
                      token::TokenService& tokens, wallet_account::WalletAccountService& accounts)
      : delegate_(delegate),
        events_(events),
        tokenService_(tokens),
        walletAccountService_(accounts) {}

  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) const;
  void getHistoricalDataForToken(const std::string& symbol, const std::string& currency,
                                 std::int64_t range);
  // False, asking nothing, for an interval outside 0..4.
  bool fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                            const std::string& tokenSymbol,
                                            const std::string& currencySymbol,
                                            std::int64_t timeIntervalEnum);

 private:
  AllTokensInterface& delegate_;
  // The controller's own emitter, built on the shared one passed in. Disconnecting through it is
  // meant to end this controller's subscriptions and leave other listeners on the shared emitter
  // alone.
  core::UniqueUUIDEventEmitter events_;
  token::TokenService& tokenService_;
  wallet_account::WalletAccountService& walletAccountService_;
};

}  // namespace velkor::wallet_section
