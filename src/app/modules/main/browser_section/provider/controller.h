#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/browser_section/provider/io_interface.h"
#include "app/modules/main/browser_section/provider/transaction_summary.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::dapp_permissions {
class DappPermissionsService;
}
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::browser_section {

// The identifier under which the browser asks the main module to have the
// user authenticated; answers for any other requester are not ours.
inline constexpr std::string_view kBrowserAuthenticationId = "BrowserSection-TransactionModule";

// The provider bridge's road to the services and the event bus;
// `dispose` drops its subscriptions.
class ProviderController {
 public:
  ProviderController(ProviderInterface& delegate, core::EventEmitter& events,
                     settings::SettingsService& settingsService,
                     network::NetworkService& networkService,
                     provider::ProviderService& providerService,
                     dapp_permissions::DappPermissionsService& dappPermissionsService,
                     token::TokenService& tokenService,
                     transaction::TransactionService& transactionService);

  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::string getDappsAddress() const;
  void setDappsAddress(const std::string& value);
  [[nodiscard]] network::NetworkDtoPtr getNetwork();
  void postMessage(const std::string& payloadMethod, const std::string& requestType,
                   const std::string& message);
  [[nodiscard]] provider::EnsResourceUrl ensResourceURL(const std::string& ens,
                                                        const std::string& url) const;
  void authenticateUser(const std::string& keyUid);
  // Whether the origin holds "web3" for the address.
  [[nodiscard]] bool hasWeb3Permission(const std::string& origin, const std::string& address);
  // Grants "web3" to the origin for the address; false when it was not stored.
  [[nodiscard]] bool grantWeb3(const std::string& origin, const std::string& address);
  // Takes "web3" from the origin for every address; false when a removal was
  // not stored.
  [[nodiscard]] bool revokeWeb3(const std::string& origin);
  // The name of a chain the wallet knows; empty for another.
  [[nodiscard]] std::string chainName(std::int64_t chainId);
  [[nodiscard]] std::optional<KnownToken> token(std::int64_t chainId, const std::string& contract);
  // The price of one ETH in the user's currency (0 when unknown), and that
  // currency.
  [[nodiscard]] double ethPrice();
  // Follows a sent transaction to its receipt, announced as a wallet
  // transfer's.
  void watchTransfer(const std::string& hash, const std::string& from, const std::string& to,
                     std::int64_t chainId);
  [[nodiscard]] std::string currency();

 private:
  ProviderInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  network::NetworkService& networkService_;
  provider::ProviderService& providerService_;
  dapp_permissions::DappPermissionsService& dappPermissionsService_;
  token::TokenService& tokenService_;
  transaction::TransactionService& transactionService_;
  bool permissionsRead_ = false;

  void readPermissions();
};

}  // namespace velkor::browser_section
