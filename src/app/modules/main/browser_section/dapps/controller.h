/*
 * Declares a thin layer between the dapps module and two services, to which it holds only
 * references. Its changes return nothing, so a caller that needs the new state has to read it
 * again.
 */
#pragma once

#include <string>
#include <vector>

#include "app_service/service/dapp_permissions/dto/dapp.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::dapp_permissions {
// Forward declarations are enough because the class keeps only references; the .cpp includes the
// full service headers.
class DappPermissionsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::browser_section {

class DappsInterface;

// The dapps module's road to the dapp permissions and wallet account
// services, neither of which it owns.
class DappsController {
 public:
  DappsController(DappsInterface& delegate,
                  dapp_permissions::DappPermissionsService& dappPermissionsService,
                  wallet_account::WalletAccountService& walletAccountService)
      : delegate_(delegate),
        dappPermissionsService_(dappPermissionsService),
        walletAccountService_(walletAccountService) {}

  // Returned by value: a list already fetched does not gain or lose entries when a later change
  // goes through.
  [[nodiscard]] std::vector<dapp_permissions::DappDto> getDapps();
  [[nodiscard]] wallet_account::WalletAccountDtoPtr getAccountForAddress(
      const std::string& address) const;
  [[nodiscard]] bool hasPermission(const std::string& dapp, const std::string& address,
                                   dapp_permissions::DappPermission permission) const;
  void addPermission(const std::string& dapp, const std::string& address,
                     dapp_permissions::DappPermission permission);
  void removePermission(const std::string& dapp, const std::string& address,
                        dapp_permissions::DappPermission permission);
  void disconnectAddress(const std::string& dapp, const std::string& address);
  void disconnect(const std::string& dapp);

  [[nodiscard]] DappsInterface& delegate() const { return delegate_; }

 private:
  // DappsModule passes itself while still under construction, so the constructor may only store
  // this reference, not call through it.
  DappsInterface& delegate_;
  // Both services must outlive the controller, since a reference does not extend their lifetime.
  dapp_permissions::DappPermissionsService& dappPermissionsService_;
  wallet_account::WalletAccountService& walletAccountService_;
};

}  // namespace velkor::browser_section
