#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/ens/dto/ens_username_dto.h"
#include "app_service/service/ens/ens_events.h"
#include "app_service/service/token/dto/token_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::ens {

// Fallback gas limits when an estimate fails.
inline constexpr std::int64_t kRegisterGasFallback = 380000;
inline constexpr std::int64_t kReleaseGasFallback = 100000;
inline constexpr std::int64_t kSetPubKeyGasFallback = 80000;

// The user's ENS usernames: the backend's list, the names whose register or
// set-key transaction is not mined yet, availability and details checks on
// the pool, and the register, release and set-key transactions with their
// confirmation. Created by the app controller; GUI thread only except the
// two task procedures.
class EnsService : public qml::Bridged<EnsService> {
 public:
  EnsService(core::EventEmitter& events, core::ThreadPool& threadpool,
             settings::SettingsService& settingsService,
             wallet_account::WalletAccountService& walletAccountService,
             transaction::TransactionService& transactionService,
             network::NetworkService& networkService, token::TokenService& tokenService);

  [[nodiscard]] static const qml::BridgedType<EnsService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "ens-service"; }

  // Subscribes to the register and set-key outcomes, then restores the
  // pending names from the pending transactions.
  void init();
  // Releases the Qt object; a second call does nothing.
  void dispose() noexcept;
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // ---- names ----
  [[nodiscard]] std::int64_t getChainId() const;
  [[nodiscard]] static std::string formatUsername(const std::string& username, bool isVelkor);
  [[nodiscard]] std::vector<EnsUsernameDto> getMyPendingEnsUsernames() const;
  // The backend's list, then the pending names when asked; empty on failure.
  [[nodiscard]] std::vector<EnsUsernameDto> getAllMyEnsUsernames(bool includePending) const;
  bool add(std::int64_t chainId, const std::string& username);
  bool remove(std::int64_t chainId, const std::string& username);
  // Scheme, host and path of the content a name points to; logs and
  // rethrows a failure.
  [[nodiscard]] std::array<std::string, 3> resourceUrl(const std::string& username) const;
  // The same for the provider: three empty texts on failure.
  [[nodiscard]] std::array<std::string, 3> getResourceUrl(const std::string& username) const;

  // ---- checks on the pool ----
  void checkEnsUsernameAvailability(const std::string& username, bool isVelkor);
  void fetchDetailsForEnsUsername(std::int64_t chainId, const std::string& username);
  void onEnsUsernameAvailabilityChecked(const std::string& response);
  void onEnsUsernameDetailsFetched(const std::string& response);

  // ---- transactions ----
  [[nodiscard]] std::int64_t registerENSGasEstimate(std::int64_t chainId,
                                                    const std::string& username,
                                                    const std::string& address) const;
  [[nodiscard]] std::int64_t releaseEnsEstimate(std::int64_t chainId, const std::string& username,
                                                const std::string& address) const;
  [[nodiscard]] std::int64_t setPubKeyGasEstimate(std::int64_t chainId, const std::string& username,
                                                  const std::string& address) const;
  [[nodiscard]] std::string getEnsRegisteredAddress() const;
  // The maker's token on the ENS chain; null when the token list lacks it.
  [[nodiscard]] token::TokenDtoPtr getVelkorToken() const;
  // The first wallet account's balance of that token, exact; "0" without
  // the token or the account. A backend failure throws.
  [[nodiscard]] std::string getVLKBalance() const;

  // Each answers {"result": hash or error, "success": bool}.
  std::string registerEns(std::int64_t chainId, const std::string& username,
                          const std::string& address, const std::string& gas,
                          const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
                          const std::string& maxFeePerGas, const std::string& password,
                          bool eip1559Enabled);
  std::string release(std::int64_t chainId, const std::string& username, const std::string& address,
                      const std::string& gas, const std::string& gasPrice,
                      const std::string& maxPriorityFeePerGas, const std::string& maxFeePerGas,
                      const std::string& password, bool eip1559Enabled);
  std::string setPubKey(std::int64_t chainId, const std::string& username,
                        const std::string& address, const std::string& gas,
                        const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
                        const std::string& maxFeePerGas, const std::string& password,
                        bool eip1559Enabled);

  // The outcome of a watched transaction on `chainId`, the chain it was
  // mined on.
  void confirmTransaction(const std::string& trxType, std::int64_t chainId,
                          const std::string& ensUsername, const std::string& transactionHash);
  void revertTransaction(const std::string& trxType, std::int64_t chainId,
                         const std::string& ensUsername, const std::string& transactionHash);

 private:
  void doConnect();
  void settle(const core::Event<EnsTransactionArgs>& event, const std::string& trxType,
              std::int64_t chainId, const std::string& ensUsername,
              const std::string& transactionHash);
  [[nodiscard]] std::string myWalletAddress() const;
  [[nodiscard]] std::string chatKey() const;

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  std::unordered_set<EnsUsernameDto> pendingEnsUsernames_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  transaction::TransactionService& transactionService_;
  network::NetworkService& networkService_;
  token::TokenService& tokenService_;
  core::UniqueUUIDEventEmitter subscriptions_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::ens
