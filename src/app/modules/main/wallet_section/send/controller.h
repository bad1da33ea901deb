/*
 * Declares the send flow's controller, which sits between the module's interface and five
 * services. Some calls from the module return their result directly, while later results arrive as
 * events and are passed to the delegate. `init` must run before such a result is expected, and
 * `dispose` ends the deliveries.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/send/io_interface.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "app_service/service/transaction/dto/send_transaction_details.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::transaction {
// Forward declarations are enough because the services are held by reference; the file that makes
// the calls includes their headers.
class TransactionService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::currency {
class CurrencyService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::wallet_section {

// The send module's road to the services, and its three subscriptions
// (transfer outcome, authentication answer, routes, which it prices),
// dropped by `dispose`.
class SendController {
 public:
  // Sent with each authentication request and compared with the answer, so it must differ from the
  // identifiers other askers use on the same events.
  static constexpr std::string_view kAuthenticationIdentifier = "WalletSection-SendModule";

  // The delegate and the services are held by reference and must outlive the controller.
  SendController(SendInterface& delegate, core::EventEmitter& events,
                 wallet_account::WalletAccountService& walletAccountService,
                 network::NetworkService& networkService,
                 currency::CurrencyService& currencyService,
                 transaction::TransactionService& transactionService,
                 token::TokenService& tokenService);

  void init();
  // SendModule calls this before it disposes of its view, since the handlers lead there through
  // the delegate.
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  [[nodiscard]] std::string getCurrentCurrency() const;
  [[nodiscard]] std::vector<std::int64_t> getChainIds() const;
  [[nodiscard]] std::vector<std::int64_t> getEnabledChainIds() const;
  [[nodiscard]] currency::CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const;
  [[nodiscard]] shared_models::CurrencyAmountPtr getTokenBalanceOnChain(
      const std::string& address, std::int64_t chainId, const std::string& symbol) const;
  // The module gives a key uid when the profile is a mondrel user's, and an empty one otherwise.
  void authenticateUser(const std::string& keyUid = "");
  void transfer(const transaction::SendTransactionDetails& details, const std::string& password);
  [[nodiscard]] std::string suggestedFees(std::int64_t chainId);
  [[nodiscard]] std::string suggestedRoutes(const std::string& account,
                                            const codecs::UInt256& amount, const std::string& token,
                                            const SendInterface::ChainIds& disabledFromChainIDs,
                                            const SendInterface::ChainIds& disabledToChainIDs,
                                            const SendInterface::ChainIds& preferredChainIDs,
                                            std::int64_t sendType,
                                            const std::string& lockedInAmounts);
  [[nodiscard]] std::int64_t getEstimatedTime(std::int64_t chainId,
                                              const std::string& maxFeePerGas);

 private:
  SendInterface& delegate_;
  // Separate from the module's own emitter of this type, so each has its own subscriptions to
  // drop.
  core::UniqueUUIDEventEmitter events_;
  wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  currency::CurrencyService& currencyService_;
  transaction::TransactionService& transactionService_;
  token::TokenService& tokenService_;
};

}  // namespace velkor::wallet_section
