/*
 * Declares the controller that stands between the ENS page's delegate and five services. The owner
 * constructs it, calls `init` to start receiving events and `dispose` to stop. Estimates, balances
 * and lists are returned directly, while availability, details, transaction outcomes and the
 * authentication password reach the delegate through events.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/ens_usernames/io_interface.h"
#include "app_service/service/ens/dto/ens_username_dto.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::settings {
// Forward declarations are enough for the services, since the class only holds references to them.
// The source file includes the full headers, which keeps them out of everything that includes this
// one.
class SettingsService;
}
namespace velkor::ens {
class EnsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::profile_section::ens_usernames {

// The request id of the page's authentication requests and answers.
inline constexpr std::string_view kAuthenticationId = "EnsSection-TransactionModule";

// The ENS page's road to its services and its event subscriptions, which
// `dispose` drops. Keeps no state.
class EnsUsernamesController {
 public:
  // Takes everything by reference and owns none of it, so the delegate, the emitter and the
  // services must outlive the controller.
  EnsUsernamesController(EnsUsernamesInterface& delegate, core::EventEmitter& events,
                         settings::SettingsService& settingsService, ens::EnsService& ensService,
                         wallet_account::WalletAccountService& walletAccountService,
                         network::NetworkService& networkService,
                         token::TokenService& tokenService);

  void init();
  // Call it before the delegate goes away, because the subscribed handlers use both the controller
  // and the delegate.
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::int64_t getChainId() const;
  // The returned pointer can be null, as `fixPreferredName` allows for; check it before use.
  [[nodiscard]] network::NetworkDtoPtr getNetwork() const;
  [[nodiscard]] std::string getSigningPhrase() const;
  [[nodiscard]] std::vector<ens::EnsUsernameDto> getAllMyEnsUsernames(bool includePending) const;
  [[nodiscard]] std::vector<ens::EnsUsernameDto> getMyPendingEnsUsernames() const;
  void checkEnsUsernameAvailability(const std::string& desiredEnsUsername, bool velkorDomain);
  void fetchDetailsForEnsUsername(std::int64_t chainId, const std::string& ensUsername);
  // The three estimates take the same arguments as the transactions they belong to, without the
  // gas, fee and password values, and can thus be asked for before the user authenticates.
  [[nodiscard]] std::int64_t setPubKeyGasEstimate(std::int64_t chainId,
                                                  const std::string& ensUsername,
                                                  const std::string& address) const;
  [[nodiscard]] std::int64_t releaseEnsEstimate(std::int64_t chainId,
                                                const std::string& ensUsername,
                                                const std::string& address) const;
  [[nodiscard]] std::int64_t registerEnsGasEstimate(std::int64_t chainId,
                                                    const std::string& ensUsername,
                                                    const std::string& address) const;
  // Both calls report success as a bool that must not be dropped, hence nodiscard.
  [[nodiscard]] bool removeEnsUsername(std::int64_t chainId, const std::string& ensUsername);
  [[nodiscard]] bool addEnsUsername(std::int64_t chainId, const std::string& ensUsername);
  [[nodiscard]] std::string getPreferredEnsUsername() const;
  void setPreferredName(const std::string& preferredName);
  // Meant for use after the set of names or the chain has changed; it does nothing if the current
  // choice still holds.
  void fixPreferredName(bool ignoreCurrentValue);
  [[nodiscard]] std::string getEnsRegisteredAddress() const;
  [[nodiscard]] std::string getVLKBalance() const;
  [[nodiscard]] std::string getWalletDefaultAddress() const;
  [[nodiscard]] std::string getCurrentCurrency() const;
  [[nodiscard]] double getPrice(const std::string& crypto, const std::string& fiat);
  [[nodiscard]] std::string getVelkorToken() const;
  // The password goes to the signing call only.
  std::string registerEns(std::int64_t chainId, const std::string& ensUsername,
                          const std::string& address, const std::string& gas,
                          const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
                          const std::string& maxFeePerGas, const std::string& password,
                          bool eip1559Enabled);
  // The three transaction calls share one parameter list. Their returned text is the service's
  // own, unaltered and without nodiscard, so a caller may ignore it.
  std::string release(std::int64_t chainId, const std::string& ensUsername,
                      const std::string& address, const std::string& gas,
                      const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
                      const std::string& maxFeePerGas, const std::string& password,
                      bool eip1559Enabled);
  std::string setPubKey(std::int64_t chainId, const std::string& ensUsername,
                        const std::string& address, const std::string& gas,
                        const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
                        const std::string& maxFeePerGas, const std::string& password,
                        bool eip1559Enabled);
  void authenticateUser(const std::string& keyUid);

 private:
  EnsUsernamesInterface& delegate_;
  // Held by value, unlike the other members: the subscriptions made through it belong to this
  // controller, and disconnecting it is all that `dispose` has to do.
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  ens::EnsService& ensService_;
  network::NetworkService& networkService_;
  wallet_account::WalletAccountService& walletAccountService_;
  token::TokenService& tokenService_;
};

}  // namespace velkor::profile_section::ens_usernames
