/*
 * Lets the accounts view and its slots call the module without knowing its concrete class. The
 * methods have bodies that call unimplemented() instead of being pure, so an implementer may leave
 * some out and still be created; WalletSectionAccountsModule does so with refreshWalletAccounts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The wallet account list's access interface. GUI thread only.
class WalletSectionAccountsInterface {
 public:
  WalletSectionAccountsInterface() = default;
  // The view and the controller hold a reference to one particular object, and a copy would leave
  // them tied to the first.
  WalletSectionAccountsInterface(const WalletSectionAccountsInterface&) = delete;
  WalletSectionAccountsInterface& operator=(const WalletSectionAccountsInterface&) = delete;
  virtual ~WalletSectionAccountsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // There is no return statement, so this body relies on unimplemented() not coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void deleteAccount(const std::string& /*address*/) { unimplemented(); }
  virtual void refreshWalletAccounts() { unimplemented(); }
  virtual void filterChanged(const std::vector<std::string>& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/,
                             bool /*excludeWatchOnly*/) {
    unimplemented();
  }
  virtual void updateAccount(const std::string& /*address*/, const std::string& /*accountName*/,
                             const std::string& /*colorId*/, const std::string& /*emoji*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::wallet_section
