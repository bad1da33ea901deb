#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event_emitter.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_account {

inline constexpr const char* kEventMondrelUidUpdated = "mondrelUidUpdated";
inline constexpr const char* kEventMondrelUnlocked = "mondrelUnlocked";
inline constexpr const char* kEventAccountDeleted = "walletAccount/accountDeleted";

// Payload of "walletAccount/accountDeleted": the address that left the store.
struct AccountDeletedArgs : core::Args {
  std::string address;
};

// Payload of both smart-card events.
struct MondrelArgs : core::Args {
  std::string keyUid;
  std::string oldMondrelUid;
  std::string mondrelUid;
};

// Keeps the wallet's accounts, keypairs and smart cards with their balances. For now it is the
// least the app controller needs: built once, initialised after login and released at shutdown; the
// service proper replaces it and takes the references it uses. GUI thread only.
class WalletAccountService {
 public:
  explicit WalletAccountService(core::EventEmitter& events);
  WalletAccountService(const WalletAccountService&) = delete;
  WalletAccountService& operator=(const WalletAccountService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // Replaces the card's uid in the wallet and announces "mondrelUidUpdated".
  void updateMondrelUid(const std::string& oldMondrelUid, const std::string& newMondrelUid);
  // Marks the card unlocked and announces "mondrelUnlocked".
  void setMondrelUnlocked(const std::string& keyUid, const std::string& mondrelUid);
  // Rebuilds the accounts' token balances; nothing to rebuild yet.
  void reloadAccountTokens() {}
  // Every wallet account, in table order; none are held yet.
  [[nodiscard]] std::vector<WalletAccountDtoPtr> getWalletAccounts() const { return {}; }

  // The smart-card calls received so far, oldest first.
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& mondrelUidUpdates() const {
    return mondrelUidUpdates_;
  }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& mondrelsUnlocked() const {
    return mondrelsUnlocked_;
  }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  std::vector<std::pair<std::string, std::string>> mondrelUidUpdates_;
  std::vector<std::pair<std::string, std::string>> mondrelsUnlocked_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_account
