#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::wallet_accounts {

using shared::unimplemented;

// The accounts sub-page's access interface. GUI thread only.
class WalletSettingsAccountsInterface {
 public:
  WalletSettingsAccountsInterface() = default;
  WalletSettingsAccountsInterface(const WalletSettingsAccountsInterface&) = delete;
  WalletSettingsAccountsInterface& operator=(const WalletSettingsAccountsInterface&) = delete;
  virtual ~WalletSettingsAccountsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void deleteAccount(const std::string& /*address*/) { unimplemented(); }
  virtual void refreshWalletAccounts() { unimplemented(); }
  virtual void updateAccount(const std::string& /*address*/, const std::string& /*accountName*/,
                             const std::string& /*colorId*/, const std::string& /*emoji*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
};

}  // namespace velkor::profile_section::wallet_accounts
